"""The real game under Xvfb against SDL alone (bare_window), both measured in the same run:
the time from the start of the process to its first frame on the screen, with where it goes step
by step, and over twenty seconds at rest, on the title and on the board, how often each thread
woke and the CPU time used. Every program runs with the same private home and XDG folders, and
start-ups are timed in pairs, the game and a reference started alternately, so that neither
runs in the wake of a program the other never follows.

    screen_bench.py --game build/chess --bare build/bench/bare_window \
        --steps build/bench/start_up_steps --assets-root .
"""

import argparse
import functools
import glob
import os
import statistics
import subprocess
import sys
import tempfile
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

START_UP_PAIRS = 9
START_UP_GOAL = 1.25  # start-up at most this many times the bare window's with the game's settings
REST_SECONDS = 20
SETTLE_SECONDS = 1  # after the last input, before the CPU clock is read
REST_GOAL = 0.1  # at rest at most this share of the bare loop's CPU with the game's settings
REST_CORE_GOAL = 0.002  # and at most this share of one core
REST_WAKE_UPS_GOAL = 0  # and no thread woken, so no clock tick charged
# The fields of /proc/PID/task/TID/stat after the name: user and system time, in clock ticks.
USER_TICKS_FIELD, SYSTEM_TICKS_FIELD = 11, 12
NANOSECONDS = 1e9
MILLISECONDS = 1000
OBSERVE_TIMEOUT_SECONDS = 60
# Only the X11 driver, as in the end-to-end tests, so no other video system is tried first.
X11_ONLY = {"SDL_VIDEODRIVER": "x11"}
# The settings the game makes for itself: a software surface shown without OpenGL.
GAME_SETTINGS = {"SDL_FRAMEBUFFER_ACCELERATION": "0", "SDL_RENDER_DRIVER": "software"}
# SDL alone, twice: as it comes, which on Linux shows the window through OpenGL; and with the
# game's settings, so that it differs from the game only by the game's own work. The goals hold
# against the second.
AS_IT_COMES = ("bare_window, SDL as it comes", {})
WITH_GAME_SETTINGS = ("bare_window, the game's settings", GAME_SETTINGS)
REFERENCES = (AS_IT_COMES, WITH_GAME_SETTINGS)
GOAL_REFERENCE = 1
# Where the game keeps the font lookup's answer for its next start, under XDG_CACHE_HOME.
KEPT_FONT_ANSWER = ("chess", "font-lookup")
# The folders a desktop program reads and writes, under the run's private home.
XDG_FOLDERS = {"XDG_DATA_HOME": ".local/share", "XDG_CONFIG_HOME": ".config",
               "XDG_CACHE_HOME": ".cache", "XDG_STATE_HOME": ".local/state",
               "XDG_RUNTIME_DIR": "runtime"}
# The steps that start_up_steps and bare_window print, in the order they take them.
STEP_NAMES = {"main": "loading the program, until main", "platform": "SDL, and SDL_ttf for the game",
              "font_lookup_started": "font lookup: the kept answer, or a thread started",
              "icon": "icon", "window": "window", "piece_images": "piece images",
              "starting_position": "starting position",
              "font_lookup": "font lookup, what is left of it by then",
              "font_open": "opening the font", "first_text": "first text rendered",
              "title_texts": "the title's three texts", "present": "shown"}


class Rest:
    """What a program did over REST_SECONDS at rest."""

    def __init__(self, share, threads):
        self.share = share
        self.threads = threads  # [(wake-ups, clock ticks)], one per thread

    def wake_ups(self):
        return sum(switches for switches, _ in self.threads)

    def ticks(self):
        return sum(ticks for _, ticks in self.threads)

    def figures(self):
        by_thread = ", ".join(str(switches) for switches, _ in self.threads)
        return (f"{self.wake_ups():6d} wake-ups ({len(self.threads)} threads: {by_thread}), "
                f"{self.ticks():4d} CPU ticks, {self.share * 100:7.3f} % of a core")


class Program:
    """A program started on the display, timed from just before it was started."""

    def __init__(self, command, display, working_directory, home, settings=None, steps=False):
        # A setting of the caller's own would change what "SDL as it comes" means.
        environment = {key: value for key, value in os.environ.items()
                       if key not in FOREIGN_DISPLAY_VARIABLES and key not in GAME_SETTINGS}
        environment.update(X11_ONLY, **home, **(settings or {}), DISPLAY=display.name)
        self.display = display
        self.window = None
        self.start_time = time.monotonic()
        self._process = subprocess.Popen(command, cwd=working_directory, env=environment,
                                         stdin=subprocess.DEVNULL,
                                         stdout=subprocess.PIPE if steps else subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL, text=True)

    def wait_until_shown(self, watch, caption, box, colour):
        """Seconds from the start until the window shows the colour in the box."""
        seen, self.window = watch.wait_for_pixel(caption, box, colour, OBSERVE_TIMEOUT_SECONDS)
        return seen - self.start_time

    def cpu_seconds(self):
        """CPU time the threads of the process have run so far, to the nanosecond: the kernel's
        user and system times count whole clock ticks, a twentieth of the goal over 20 s."""
        total = 0
        for path in glob.glob(f"/proc/{self._process.pid}/task/*/schedstat"):
            with open(path) as schedstat:
                total += int(schedstat.read().split()[0])
        return total / NANOSECONDS

    def thread_counts(self):
        """{thread id: (context switches, clock ticks charged)} of every thread so far: a thread
        is switched out each time it sleeps again after waking, or is made to wait."""
        counts = {}
        for task in glob.glob(f"/proc/{self._process.pid}/task/*"):
            with open(f"{task}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
            with open(f"{task}/stat") as stat:
                after_name = stat.read().rsplit(")", 1)[1].split()
            counts[os.path.basename(task)] = (
                int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"]),
                int(after_name[USER_TICKS_FIELD]) + int(after_name[SYSTEM_TICKS_FIELD]))
        return counts

    def steps(self):
        """The program's own timing lines once it has closed: {step: milliseconds}, with "main"
        turned into the time from the start of the process until main was entered."""
        found = {}
        for line in self._process.stdout:
            name, value = line.split()
            found[name] = float(value)
        if "main" in found:
            found["main"] -= self.start_time * MILLISECONDS
        return found

    def at_rest(self):
        """Over REST_SECONDS once input has settled: the share of one core used, and each
        thread's wake-ups, as [(wake-ups, clock ticks)]."""
        time.sleep(SETTLE_SECONDS)
        cpu_before, threads_before = self.cpu_seconds(), self.thread_counts()
        time.sleep(REST_SECONDS)
        cpu_after, threads_after = self.cpu_seconds(), self.thread_counts()
        threads = [(switches - threads_before.get(thread, (0, 0))[0],
                    ticks - threads_before.get(thread, (0, 0))[1])
                   for thread, (switches, ticks) in sorted(threads_after.items())]
        return Rest((cpu_after - cpu_before) / REST_SECONDS, threads)

    def close(self):
        """Asks the window to close as a window manager would; kills the process if it stays.
        Returns the steps it printed, if it was asked for them."""
        if self.window is not None and self._process.poll() is None:
            x11_client.request_close(self.display.name, self.window)
        try:
            self._process.wait(OBSERVE_TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        # The few lines wait in the pipe until the process has ended.
        return self.steps() if self._process.stdout else {}

    def tool(self, *arguments):
        subprocess.run(arguments, env=dict(os.environ, DISPLAY=self.display.name), check=True,
                       capture_output=True, timeout=OBSERVE_TIMEOUT_SECONDS)


class Bench:
    """What every program of the run shares: the display, the watcher, the binaries and the
    private home."""

    def __init__(self, arguments, display, watch, home):
        self.arguments = arguments
        self.display = display
        self.watch = watch
        self.home = home

    def start(self, command, settings=None, steps=False):
        return Program(command, self.display, self.arguments.assets_root, self.home, settings,
                       steps)

    def start_up(self, command, caption, settings=None):
        """Seconds until the window first shows its red middle band, and the steps the program
        printed, if any."""
        program = self.start(command, settings, steps=True)
        try:
            shown = program.wait_until_shown(self.watch, caption, MIDDLE_BAND, RED)
        finally:
            steps = program.close()
        return shown, steps

    def game(self):
        return self.start_up([self.arguments.game], GAME_CAPTION)

    def game_looking_up(self):
        """The game's start with no font answer kept from the last, as the first start makes."""
        kept = os.path.join(self.home["XDG_CACHE_HOME"], *KEPT_FONT_ANSWER)
        if os.path.exists(kept):
            os.remove(kept)
        return self.game()

    def steps(self):
        return self.start_up([self.arguments.steps], GAME_CAPTION)

    def bare(self, reference):
        _, settings = reference
        return self.start_up([self.arguments.bare, "once"], BARE_CAPTION, settings)


def pairs(first, second):
    """START_UP_PAIRS pairs of (first's, second's) (seconds, steps), the two started one after
    the other, alternately, each once the other's window has closed."""
    return [(first(), second()) for _ in range(START_UP_PAIRS)]


def game_at_rest(bench):
    """Shares of a core used at rest on the title screen and then on the board, with the pointer
    still over the window and no key down."""
    game = bench.start([bench.arguments.game])
    watch = bench.watch
    try:
        game.wait_until_shown(watch, GAME_CAPTION, MIDDLE_BAND, RED)
        game.tool("xdotool", "mousemove", "--window", str(game.window), "300", "300")
        game.tool("xdotool", "windowfocus", "--sync", str(game.window))
        title = game.at_rest()
        game.tool("xdotool", "keydown", GAME_KEY)
        try:
            game.wait_until_shown(watch, GAME_CAPTION, TOP_LEFT_PIXEL, WHITE)
            time.sleep(HOLD_SECONDS)
        finally:
            game.tool("xdotool", "keyup", GAME_KEY)
        return title, game.at_rest()
    finally:
        game.close()


def bare_at_rest(bench, settings):
    bare = bench.start([bench.arguments.bare, "loop"], settings)
    try:
        bare.wait_until_shown(bench.watch, BARE_CAPTION, MIDDLE_BAND, RED)
        return bare.at_rest()
    finally:
        bare.close()


def verdict(met):
    return "met" if met else "missed"


def runs(times):
    return ", ".join(f"{t * MILLISECONDS:.0f}" for t in times)


def pair_ratios(game_times, reference_times):
    """The game's time over the reference's, pair by pair."""
    return [game / reference for game, reference in zip(game_times, reference_times)]


def time_figures(label, times):
    return (f"  {label:52} {min(times) * MILLISECONDS:7.1f} "
            f"{statistics.median(times) * MILLISECONDS:7.1f}   runs {runs(times)}")


def report_pairs(game_label, reference, timed_pairs, goal):
    """Both programs' minimum and median, and the game's as a multiple of the reference's."""
    game_times = [game for (game, _), _ in timed_pairs]
    reference_times = [bare for _, (bare, _) in timed_pairs]
    print(time_figures(game_label, game_times))
    print(time_figures("reference/" + reference[0], reference_times))
    ratios = pair_ratios(game_times, reference_times)
    lowest, middle = min(ratios), statistics.median(ratios)
    verdict_text = f": {verdict(middle <= START_UP_GOAL)}" if goal else ""
    print(f"  {'  the game against it, pair by pair':52} {lowest:7.2f} {middle:7.2f} x"
          f"{verdict_text}")


def report_start_up(series):
    """Each series of pairs, the goal's first."""
    print(f"Start-up, from the start of the process to its first frame on the screen, in "
          f"{START_UP_PAIRS} pairs of runs each, the game and a reference started alternately; "
          f"min and median in ms (goal: at most {START_UP_GOAL:.2f} x the bare window with the "
          f"game's settings, pair by pair, min and median)")
    print(f"  {'':52} {'min':>7} {'median':>7}")
    for game_label, reference, timed_pairs, goal in series:
        report_pairs(game_label, reference, timed_pairs, goal)


def median_steps(runs_of_steps, shown_times):
    """{step: median milliseconds} over the runs, with "until shown on the screen" for what
    passes between the program's own last step and the watcher seeing its frame."""
    medians = {name: statistics.median(run[name] for run in runs_of_steps)
               for name in runs_of_steps[0]}
    rest = [shown * MILLISECONDS - sum(run.values())
            for run, shown in zip(runs_of_steps, shown_times)]
    medians["screen"] = statistics.median(rest)
    return medians


def report_breakdown(game_steps, game_shown, bare_steps, bare_shown):
    """The game's start-up step by step, beside the bare window's with the game's settings."""
    game = median_steps(game_steps, game_shown)
    bare = median_steps(bare_steps, bare_shown)
    print(f"Where start-up goes: medians in ms of {START_UP_PAIRS} pairs of runs of "
          f"start_up_steps, which takes the game's steps, and of the bare window with the game's "
          f"settings")
    print(f"  {'step':52} {'game':>7} {'bare':>7}")
    for name, label in list(STEP_NAMES.items()) + [("screen", "until the frame is on the screen")]:
        if name in game:
            bare_figure = f"{bare[name]:7.2f}" if name in bare else f"{'-':>7}"
            print(f"  {label:52} {game[name]:7.2f} {bare_figure}")
    print(f"  {'in all':52} {sum(game.values()):7.2f} {sum(bare.values()):7.2f}")


def report_at_rest(game_rests, reference_rests):
    """Each thread's wake-ups, the clock ticks and the share of a core, and the game's share as
    a fraction of each reference's."""
    print(f"At rest over {REST_SECONDS} s with no input: the context switches of every thread, "
          f"the clock ticks charged and the share of one core (goal: {REST_WAKE_UPS_GOAL} "
          f"wake-ups and ticks, at most {REST_CORE_GOAL * 100:.1f} % and at most "
          f"{REST_GOAL:.1f} of the second reference)")
    goal_share = reference_rests[GOAL_REFERENCE].share
    for screen, rest in game_rests.items():
        met = (rest.wake_ups() <= REST_WAKE_UPS_GOAL and rest.ticks() <= REST_WAKE_UPS_GOAL and
               rest.share <= REST_CORE_GOAL and rest.share <= REST_GOAL * goal_share)
        print(f"  {'game, ' + screen + ' shown':40} {rest.figures()}   "
              f"{rest.share / goal_share:.3f} of the second reference: {verdict(met)}")
    for (name, _), rest in zip(REFERENCES, reference_rests):
        print(f"  {'reference/' + name + ', 60 fps':40} {rest.figures()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the chess binary")
    parser.add_argument("--bare", required=True, help="the bare_window binary")
    parser.add_argument("--steps", required=True, help="the start_up_steps binary")
    parser.add_argument("--assets-root", required=True,
                        help="the working directory for the game, holding assets/")
    arguments = parser.parse_args()

    display = VirtualDisplay()
    watch = WindowWatch(display.name)
    try:
        with tempfile.TemporaryDirectory(prefix="screen_bench.") as home_folder:
            bench = Bench(arguments, display, watch, private_home(home_folder))
            measure(bench)
    finally:
        watch.close()
        display.stop()


def private_home(folder):
    """HOME and every XDG folder inside the folder, made."""
    home = {"HOME": folder}
    for variable, relative in XDG_FOLDERS.items():
        home[variable] = os.path.join(folder, relative)
        os.makedirs(home[variable], mode=0o700)
    return home


def measure(bench):
    # Not timed: each program once, so that every timed start finds the files it reads in the
    # page cache and the game its font answer kept, as on a desktop after the first start.
    bench.game()
    bench.steps()
    for reference in REFERENCES:
        bench.bare(reference)
    bare = functools.partial(bench.bare, WITH_GAME_SETTINGS)
    goal = pairs(bench.game, bare)
    looking_up = pairs(bench.game_looking_up, bare)
    as_it_comes = pairs(bench.game, functools.partial(bench.bare, AS_IT_COMES))
    steps = pairs(bench.steps, bare)
    report_start_up([("game, title texts shown", WITH_GAME_SETTINGS, goal, True),
                     ("game, no font answer kept from the last start", WITH_GAME_SETTINGS,
                      looking_up, False),
                     ("game, title texts shown", AS_IT_COMES, as_it_comes, False)])
    report_breakdown([game_steps for (_, game_steps), _ in steps],
                     [shown for (shown, _), _ in steps],
                     [bare_steps for _, (_, bare_steps) in steps],
                     [shown for _, (shown, _) in steps])
    title, board = game_at_rest(bench)
    reference_rests = [bare_at_rest(bench, settings) for _, settings in REFERENCES]
    report_at_rest({"title": title, "board": board}, reference_rests)


if __name__ == "__main__":
    main()
