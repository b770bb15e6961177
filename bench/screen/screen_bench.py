"""The real game under Xvfb against SDL alone (bare_window), both measured in the same run:
the time from the start of the process to its first frame on the screen, and the CPU time it
uses over ten seconds at rest.

    screen_bench.py --game build/chess --bare build/bench/bare_window --assets-root .
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))

import x11_client  # noqa: E402
from game_session import FOREIGN_DISPLAY_VARIABLES, HOLD_SECONDS  # noqa: E402
from virtual_display import VirtualDisplay  # noqa: E402
from window_watch import WindowWatch  # noqa: E402

GAME_CAPTION = "Chess"
BARE_CAPTION = "Bare window"
RED = (255, 0, 0)
WHITE = (255, 255, 255)
# Crosses the title's middle line of text, and lies inside the bare window's red fill.
MIDDLE_BAND = (0, 290, 600, 21)
# Inside the top-left square, which only the board paints white.
TOP_LEFT_PIXEL = (1, 1, 1, 1)
GAME_KEY = "g"

START_UP_ROUNDS = 5
START_UP_GOAL = 3.0  # start-up at most this many times the bare window's
REST_SECONDS = 10
SETTLE_SECONDS = 1  # after the last input, before the CPU clock is read
REST_GOAL = 0.2  # at rest at most this share of the bare loop's CPU
OBSERVE_TIMEOUT_SECONDS = 60
# Only the X11 driver, as in the end-to-end tests, so no other video system is tried first.
X11_ONLY = {"SDL_VIDEODRIVER": "x11"}
# The settings the game makes for itself: a software surface shown without OpenGL.
GAME_SETTINGS = {"SDL_FRAMEBUFFER_ACCELERATION": "0", "SDL_RENDER_DRIVER": "software"}
# SDL alone, twice: as it comes, which on Linux shows the window through OpenGL; and with the
# game's settings, so that it differs from the game only by the game's own work.
REFERENCES = (("bare_window, SDL as it comes", {}),
              ("bare_window, the game's settings", GAME_SETTINGS))


class Program:
    """A program started on the display, timed from just before it was started."""

    def __init__(self, command, display, working_directory, settings=None):
        # A setting of the caller's own would change what "SDL as it comes" means.
        environment = {key: value for key, value in os.environ.items()
                       if key not in FOREIGN_DISPLAY_VARIABLES and key not in GAME_SETTINGS}
        environment.update(X11_ONLY, **(settings or {}), DISPLAY=display.name)
        self.display = display
        self.window = None
        self.start_time = time.monotonic()
        self._process = subprocess.Popen(command, cwd=working_directory, env=environment,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)

    def wait_until_shown(self, watch, caption, box, colour):
        """Seconds from the start until the window shows the colour in the box."""
        seen, self.window = watch.wait_for_pixel(caption, box, colour, OBSERVE_TIMEOUT_SECONDS)
        return seen - self.start_time

    def cpu_seconds(self):
        """User plus system CPU time the process has used so far."""
        with open(f"/proc/{self._process.pid}/stat") as stat:
            # The fields after the parenthesised command name; utime and stime are 14 and 15.
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def cpu_share_at_rest(self):
        """Share of one core used over REST_SECONDS once input has settled."""
        time.sleep(SETTLE_SECONDS)
        before = self.cpu_seconds()
        time.sleep(REST_SECONDS)
        return (self.cpu_seconds() - before) / REST_SECONDS

    def close(self):
        """Asks the window to close as a window manager would; kills the process if it stays."""
        if self.window is not None and self._process.poll() is None:
            x11_client.request_close(self.display.name, self.window)
        try:
            self._process.wait(OBSERVE_TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()

    def tool(self, *arguments):
        subprocess.run(arguments, env=dict(os.environ, DISPLAY=self.display.name), check=True,
                       capture_output=True, timeout=OBSERVE_TIMEOUT_SECONDS)


def title_start_up(arguments, display, watch):
    game = Program([arguments.game], display, arguments.assets_root)
    try:
        return game.wait_until_shown(watch, GAME_CAPTION, MIDDLE_BAND, RED)
    finally:
        game.close()


def bare_start_up(arguments, display, watch, settings):
    bare = Program([arguments.bare, "once"], display, arguments.assets_root, settings)
    try:
        return bare.wait_until_shown(watch, BARE_CAPTION, MIDDLE_BAND, RED)
    finally:
        bare.close()


def game_at_rest(arguments, display, watch):
    """The game on its board with the pointer still over the window and no key down."""
    game = Program([arguments.game], display, arguments.assets_root)
    try:
        game.wait_until_shown(watch, GAME_CAPTION, MIDDLE_BAND, RED)
        game.tool("xdotool", "mousemove", "--window", str(game.window), "300", "300")
        game.tool("xdotool", "windowfocus", "--sync", str(game.window))
        game.tool("xdotool", "keydown", GAME_KEY)
        try:
            game.wait_until_shown(watch, GAME_CAPTION, TOP_LEFT_PIXEL, WHITE)
            time.sleep(HOLD_SECONDS)
        finally:
            game.tool("xdotool", "keyup", GAME_KEY)
        return game.cpu_share_at_rest()
    finally:
        game.close()


def bare_at_rest(arguments, display, watch, settings):
    bare = Program([arguments.bare, "loop"], display, arguments.assets_root, settings)
    try:
        bare.wait_until_shown(watch, BARE_CAPTION, MIDDLE_BAND, RED)
        return bare.cpu_share_at_rest()
    finally:
        bare.close()


def verdict(met):
    return "met" if met else "missed"


def runs(times):
    return ", ".join(f"{t * 1000:.0f}" for t in times)


def report_start_up(game_times, reference_times):
    """Medians in milliseconds, and the game's as a multiple of each reference's."""
    game = statistics.median(game_times)
    print(f"Start-up, from the start of the process to its first frame on the screen; "
          f"medians of {START_UP_ROUNDS} runs (goal: at most {START_UP_GOAL:.0f} x)")
    print(f"  {'game, title texts shown':52} {game * 1000:7.1f} ms   runs {runs(game_times)}")
    for (name, _), times in zip(REFERENCES, reference_times):
        reference = statistics.median(times)
        ratio = game / reference
        print(f"  {'reference/' + name:52} {reference * 1000:7.1f} ms   runs {runs(times)}"
              f"   game {ratio:.2f} x: {verdict(ratio <= START_UP_GOAL)}")


def report_at_rest(game_share, reference_shares):
    """Shares of a core, and the game's as a fraction of each reference's."""
    print(f"At rest, CPU time over {REST_SECONDS} s with no input, as a share of one core "
          f"(goal: at most {REST_GOAL:.1f} of the reference)")
    print(f"  {'game, board shown':52} {game_share * 100:7.2f} %")
    for (name, _), share in zip(REFERENCES, reference_shares):
        ratio = game_share / share
        print(f"  {'reference/' + name + ', 60 fps':52} {share * 100:7.2f} %"
              f"   game {ratio:.3f}: {verdict(ratio <= REST_GOAL)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the chess binary")
    parser.add_argument("--bare", required=True, help="the bare_window binary")
    parser.add_argument("--assets-root", required=True,
                        help="the working directory for the game, holding assets/")
    arguments = parser.parse_args()

    display = VirtualDisplay()
    watch = WindowWatch(display.name)
    try:
        game_times, reference_times = [], [[] for _ in REFERENCES]
        # Interleaved, so that a slow spell of the machine falls on every program alike.
        for _ in range(START_UP_ROUNDS):
            for (_, settings), times in zip(REFERENCES, reference_times):
                times.append(bare_start_up(arguments, display, watch, settings))
            game_times.append(title_start_up(arguments, display, watch))
        report_start_up(game_times, reference_times)
        game_share = game_at_rest(arguments, display, watch)
        reference_shares = [bare_at_rest(arguments, display, watch, settings)
                            for _, settings in REFERENCES]
        report_at_rest(game_share, reference_shares)
    finally:
        watch.close()
        display.stop()


if __name__ == "__main__":
    main()
