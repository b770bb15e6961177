"""A private Xvfb server for one test, on a display number no other server holds."""

import os
import subprocess
import time

import x11_client

SCREEN_GEOMETRY = "1024x768x24"
START_TIMEOUT_SECONDS = 30
POLL_SECONDS = 0.02
# High numbers, away from desktops and from servers that pick the lowest free number.
FIRST_DISPLAY = 400
DISPLAY_RANGE = 500
# A key held while a test waits for the window to react must not repeat.
AUTOREPEAT_DELAY_MS = 60000


class VirtualDisplay:
    """An Xvfb server that runs until stop(); `name` is its DISPLAY value, e.g. ":412"."""

    def __init__(self):
        start = os.getpid() % DISPLAY_RANGE
        for offset in range(DISPLAY_RANGE):
            number = FIRST_DISPLAY + (start + offset) % DISPLAY_RANGE
            self._lock_file = f"/tmp/.X{number}-lock"
            if os.path.exists(self._lock_file):
                continue
            self.name = f":{number}"
            # Xvfb takes the display's lock file, so a server that loses a race exits at once.
            # It ends with the test process, even one killed at a time-out, and so does the
            # game, which loses its display.
            self._server = subprocess.Popen(
                ["setpriv", "--pdeathsig", "TERM", "Xvfb", self.name, "-screen", "0",
                 SCREEN_GEOMETRY, "-nolisten", "tcp", "-noreset",
                 "-ardelay", str(AUTOREPEAT_DELAY_MS)],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if self._wait_until_ready():
                return
            self.stop()
        raise RuntimeError("no free display number for Xvfb")

    def _wait_until_ready(self):
        deadline = time.monotonic() + START_TIMEOUT_SECONDS
        while time.monotonic() < deadline and self._server.poll() is None:
            # Another test's server may have taken the number first, and answer in its place
            # until this one gives up; the lock file names the server that holds the number.
            if self._holds_lock() and x11_client.can_connect(self.name):
                return True
            time.sleep(POLL_SECONDS)
        return False

    def _holds_lock(self):
        try:
            with open(self._lock_file) as lock:
                return lock.read().strip() == str(self._server.pid)
        except (OSError, ValueError):
            return False

    def stop(self):
        """Ends the server and waits for it."""
        if self._server.poll() is None:
            self._server.terminate()
            try:
                self._server.wait(timeout=START_TIMEOUT_SECONDS)
            except subprocess.TimeoutExpired:
                self._server.kill()
                self._server.wait()
