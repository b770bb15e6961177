"""A private Xvfb server for one test, on a display number the server finds free itself."""

import os
import select
import subprocess

SCREEN_GEOMETRY = "1024x768x24"
START_TIMEOUT_SECONDS = 30
# A key held while a test waits for the window to react must not repeat.
AUTOREPEAT_DELAY_MS = 60000
# Room for the display number and its line ending.
NUMBER_BYTES = 16


class VirtualDisplay:
    """An Xvfb server that runs until stop(); `name` is its DISPLAY value, e.g. ":12"."""

    def __init__(self):
        # The server tries each number until it can hold its lock file and every socket of its
        # own, the abstract ones that a container may share with the host's servers included, and
        # writes the number it holds once it answers. It ends with the test process, even one
        # killed at a time-out, and so does the game, which loses its display.
        number_read, number_written = os.pipe()
        try:
            self._server = subprocess.Popen(
                ["setpriv", "--pdeathsig", "TERM", "Xvfb", "-displayfd", str(number_written),
                 "-screen", "0", SCREEN_GEOMETRY, "-nolisten", "tcp", "-noreset",
                 "-ardelay", str(AUTOREPEAT_DELAY_MS)],
                pass_fds=(number_written,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.close(number_written)
        try:
            self.name = f":{self._number_written(number_read)}"
        except RuntimeError:
            self.stop()
            raise
        finally:
            os.close(number_read)

    def _number_written(self, pipe):
        """The display number the server writes on the pipe once it is ready."""
        written = b""
        while not written.endswith(b"\n"):
            ready, _, _ = select.select([pipe], [], [], START_TIMEOUT_SECONDS)
            piece = os.read(pipe, NUMBER_BYTES) if ready else b""
            if not piece:
                raise RuntimeError(f"Xvfb named no display within {START_TIMEOUT_SECONDS} s "
                                   f"(its status: {self._server.poll()})")
            written += piece
        return int(written)

    def stop(self):
        """Ends the server and waits for it."""
        if self._server.poll() is None:
            self._server.terminate()
            try:
                self._server.wait(timeout=START_TIMEOUT_SECONDS)
            except subprocess.TimeoutExpired:
                self._server.kill()
                self._server.wait()
