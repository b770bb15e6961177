"""The real game under its own Xvfb server: start it, drive it, watch it, end it."""

import math
import os
import subprocess
import tempfile
import threading
import time

import window_capture
import x11_client
from board_geometry import SQUARE, WINDOW_SIZE
from covering_window import covered, shows_cover
from virtual_display import VirtualDisplay

WINDOW_NAME_PATTERN = "^Chess( .*)?$"
# Generous, so that a loaded machine or the sanitizer build never makes a test fail.
OBSERVE_TIMEOUT_SECONDS = 60
# Under a frame of the 60 fps loop: a look costs a few milliseconds.
POLL_SECONDS = 0.01
# A held key or button stays down at least this long, so a 60 fps loop sees it.
HOLD_SECONDS = 0.15
DRAG_STEPS = 6
# Pixels the first held motion of a drag moves the pointer along each axis.
LIFT_NUDGE = 2
# The button a player drags with, as X numbers the pointer's buttons.
LEFT_BUTTON = 1
# Variables that would point the program at another display than the private one.
FOREIGN_DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SDL_VIDEODRIVER")


def program_path():
    """The game binary under test, handed in by CTest."""
    return os.environ["CHESS_PROGRAM"]


def repository_root():
    """The folder holding the real assets/, the game's usual working directory."""
    return os.environ["CHESS_SOURCE_DIR"]


def captures_directory():
    """Where captured PNG files are kept for a person to look at."""
    path = os.environ.get("CHESS_CAPTURES", os.path.join(os.getcwd(), "captures"))
    os.makedirs(path, exist_ok=True)
    return path


class _LineCollector:
    """Reads a pipe on a thread of its own and keeps every line, without its line ending."""

    def __init__(self, pipe):
        self.lines = []
        self._changed = threading.Condition()
        self._finished = False
        self._thread = threading.Thread(target=self._read, args=(pipe,), daemon=True)
        self._thread.start()

    def _read(self, pipe):
        for line in pipe:
            with self._changed:
                self.lines.append(line.rstrip("\n"))
                self._changed.notify_all()
        with self._changed:
            self._finished = True
            self._changed.notify_all()

    def wait_until(self, predicate, timeout=OBSERVE_TIMEOUT_SECONDS):
        """Returns the lines once predicate(lines) holds, or whatever came at end of file."""
        with self._changed:
            self._changed.wait_for(lambda: predicate(self.lines) or self._finished, timeout)
            return list(self.lines)

    def wait_closed(self, timeout=OBSERVE_TIMEOUT_SECONDS):
        self._thread.join(timeout)


class GameSession:
    """One run of the game on a private display. `display` is None to run it without one.

    The trace is collected from a pipe unless `stdout` names another file for it, in which case
    `stdout` (the collector) is None. `arguments` follow the program on its command line.

    The game keeps its games under `data_home`, a private folder of its own unless one is named,
    so that no test writes into the user's collection. `variables` adds variables of its own;
    `wrapper` is a command line the program runs under (a tracer).
    """

    # The connection that finds, watches and drives the window, opened at its first use; also
    # for sessions made another way.
    _connection = None

    def __init__(self, working_directory=None, with_display=True, stdout=subprocess.PIPE,
                 data_home=None, arguments=(), variables=None, wrapper=()):
        if data_home is None:
            self._data_home_folder = tempfile.TemporaryDirectory(prefix="chess-data-")
            data_home = self._data_home_folder.name
        self.data_home = data_home
        self.display = VirtualDisplay() if with_display else None
        self.window_id = None
        self.origin = (0, 0)
        self.exit_time = None
        environment = {key: value for key, value in os.environ.items()
                       if key not in FOREIGN_DISPLAY_VARIABLES}
        # Only the X11 driver, so a missing display cannot fall back to another video system.
        environment["SDL_VIDEODRIVER"] = "x11"
        environment["XDG_DATA_HOME"] = data_home
        environment.update(variables or {})
        if self.display:
            environment["DISPLAY"] = self.display.name
        self.start_time = time.monotonic()
        try:
            self._program = subprocess.Popen(
                [*wrapper, program_path(), *arguments], cwd=working_directory or repository_root(),
                env=environment, stdin=subprocess.DEVNULL, stdout=stdout, stderr=subprocess.PIPE,
                text=True)
        except Exception:
            self._stop_display()
            raise
        self.stdout = _LineCollector(self._program.stdout) if self._program.stdout else None
        self.stderr = _LineCollector(self._program.stderr)
        self._exit_watch = threading.Thread(target=self._note_exit, daemon=True)
        self._exit_watch.start()

    def _note_exit(self):
        self._program.wait()
        self.exit_time = time.monotonic()

    # --- the program -------------------------------------------------------------------------

    @property
    def pid(self):
        return self._program.pid

    def running(self):
        return self._program.poll() is None

    def wait_for_exit(self, timeout=OBSERVE_TIMEOUT_SECONDS):
        """Returns the exit status once the program has ended and both pipes are drained."""
        status = self._program.wait(timeout)
        self._exit_watch.join(timeout)
        self._wait_pipes_closed()
        return status

    def send_signal(self, number):
        self._program.send_signal(number)

    def close(self):
        """Ends whatever is still running: the program first, then its display."""
        if self.running():
            if self.window_id is not None:
                self.request_close()
                try:
                    self._program.wait(OBSERVE_TIMEOUT_SECONDS)
                except subprocess.TimeoutExpired:
                    pass
            if self.running():
                self._program.kill()
            self._program.wait()
        self._wait_pipes_closed()
        for pipe in (self._program.stdout, self._program.stderr):
            if pipe:
                pipe.close()
        self._stop_display()

    def _wait_pipes_closed(self):
        for collector in (self.stdout, self.stderr):
            if collector:
                collector.wait_closed()

    def _client(self):
        if not self._connection:
            self._connection = x11_client.Connection(self.display.name)
        return self._connection

    def _stop_display(self):
        if self._connection:
            self._connection.close()
            self._connection = None
        if self.display:
            self.display.stop()

    # --- the window --------------------------------------------------------------------------

    def wait_for_window(self, timeout=OBSERVE_TIMEOUT_SECONDS):
        """Waits until the window is mapped, remembers it and returns its id."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.running():
            found = self._client().viewable_windows_named(WINDOW_NAME_PATTERN)
            if found:
                self.window_id = found[0]
                geometry = self.window_geometry()
                self.origin = (geometry.left, geometry.top)
                self._client().watch_drawing(self.window_id)
                return self.window_id
            time.sleep(POLL_SECONDS)
        if self.running():
            raise AssertionError(f"no window named Chess appeared in {timeout} s; "
                                 f"stderr: {self.stderr.lines}")
        # Everything the game said before it ended, not only what was read so far.
        self.stderr.wait_closed()
        raise AssertionError(f"the game ended with status {self._program.returncode} before its "
                             f"window appeared; stderr: {self.stderr.lines}")

    def window_shown(self):
        """True while a window named Chess is mapped on the display."""
        return bool(self._client().viewable_windows_named(WINDOW_NAME_PATTERN))

    def window_geometry(self):
        """The window's x11_client.Geometry: its first pixel's place on the screen, its size."""
        return self._client().window_geometry(self.window_id)

    def window_property(self, name, xprop_format=None):
        """The window property as xprop prints it, in the given xprop format if one is named."""
        format_option = ["-f", name, xprop_format] if xprop_format else []
        return self._tool(["xprop", "-id", str(self.window_id), *format_option, name])

    def capture(self, save_as=None):
        """The window's current picture; kept as captures/<save_as>.png when named."""
        frame = window_capture.capture(self._client(), self.window_id)
        if save_as:
            keep(frame, save_as)
        return frame

    def wait_for_frame(self, predicate, description, timeout=OBSERVE_TIMEOUT_SECONDS):
        """Captures until predicate(frame) holds and returns that frame: at once, then each time
        the server says the window was drawn on, which is when its picture may have changed.

        The first capture is made whatever the server says: another window laid over this one
        changes what a capture shows without drawing on it.
        """
        deadline = time.monotonic() + timeout
        client = self._client()
        while True:
            client.forget_drawing()
            frame = self.capture()
            if predicate(frame):
                return frame
            while True:
                if time.monotonic() > deadline or not self.running():
                    raise AssertionError(f"the window never showed {description}")
                if client.drawn_within(POLL_SECONDS):
                    break

    def wait_for_redraw(self, description):
        """Lays another window over the game's and takes it away, then waits until the game has
        drawn its window again, and returns that frame.

        The X server sends the request to redraw after every event that came before it, and the
        game fetches all pending events of a frame at once; so once the window is drawn again,
        the game has fetched every key and pointer event sent before this call, and handles them
        in that frame against the button, key and pointer state fetched with them. That is how a
        test knows that an event which changes nothing on the screen was seen.
        """
        with self.cover(*self.origin, WINDOW_SIZE, WINDOW_SIZE):
            pass
        return self.wait_for_frame(lambda frame: not shows_cover(frame), description)

    def cover(self, left, top, width, height):
        """A block during which another window lies over that box of the screen."""
        return covered(self._client().display, left, top, width, height)

    def window_caption(self, name):
        """The text of the window's caption property `name` (WM_NAME, _NET_WM_NAME), or None."""
        return self._client().window_caption(self.window_id, name)

    def request_close(self):
        """Asks the window to close, as a window manager's close button does."""
        self._client().request_close(self.window_id)

    # --- pointer and keyboard ----------------------------------------------------------------

    def move_pointer(self, x, y):
        """Moves the pointer to window pixel (x, y); the server has the motion on return."""
        self._client().move_pointer(self.origin[0] + x, self.origin[1] + y)

    def pointer_location(self):
        """The pointer position in window pixels."""
        x, y = self._client().pointer_location()
        return x - self.origin[0], y - self.origin[1]

    def wait_for_pointer(self, expected, timeout=OBSERVE_TIMEOUT_SECONDS):
        """Waits until the pointer stands at `expected`, returning where it last stood."""
        deadline = time.monotonic() + timeout
        location = self.pointer_location()
        while location != expected and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
            location = self.pointer_location()
        return location

    def press_button(self):
        self._client().press_button(LEFT_BUTTON)
        time.sleep(HOLD_SECONDS)

    def release_button(self):
        self._client().release_button(LEFT_BUTTON)
        time.sleep(HOLD_SECONDS)

    def move_through(self, points):
        """Moves the pointer along the points, each motion sent as soon as the server has the
        one before: a game that reads several of the motions at once tests only the position it
        reads then."""
        for x, y in points:
            self.move_pointer(x, y)

    def drag_piece(self, start, end, steps=DRAG_STEPS):
        """Presses at `start`, carries the piece lifted there to `end` in steps and lets go.

        A program that stalls may read several pointer events at once and then sees the button
        as it is after the last of them; so each step that moves the drawn piece waits until the
        window shows it moved, and the release follows the last step. The press lifts nothing,
        the first motion with the button held does: that motion is a short nudge inside the
        piece, long enough to move it on screen whether it was lifted then or already by the
        motion before the press.

        The press needs no pause of its own: the button is held until the window shows the nudge.
        Before it the window is drawn again, so that what the nudge is compared with is not a
        picture the game had yet to bring up to date, as after a drop whose dump has come.
        """
        self.move_pointer(*start)
        self.wait_for_redraw("the window brought up to date before the press")
        self._client().press_button(LEFT_BUTTON)
        nudge = (start[0] + LIFT_NUDGE, start[1] + LIFT_NUDGE)
        previous = None
        for point in [nudge] + steps_between(nudge, end, steps):
            if point == previous:
                continue
            before = self.capture()
            self.move_pointer(*point)
            if previous is None or dragged_corner(point) != dragged_corner(previous):
                self.wait_for_frame(lambda frame: not frame.same_picture(before),
                                    f"the dragged piece following the pointer to {point}")
            else:
                self.wait_for_redraw(f"a frame after the pointer moved to {point}")
            previous = point
        # Held up long enough for a frame to see it before any press that may follow: nothing on
        # the screen shows a release until the next motion drops the piece.
        self.release_button()

    def key_down(self, key):
        """Presses the key named as X names its keysym ("g", "Left", "Escape"); the server has
        the press on return."""
        self._client().press_key(key)

    def key_up(self, key):
        """Releases the key and leaves it up long enough for a frame to see it: a press that
        followed at once could reach the game in the same fetch, which it handles against the
        keys as they are after both."""
        self._client().release_key(key)
        time.sleep(HOLD_SECONDS)

    def tap_key(self, key):
        """Presses and releases the key, held long enough for a frame to see it."""
        self.key_down(key)
        time.sleep(HOLD_SECONDS)
        self.key_up(key)

    def focus_window(self):
        """Puts the pointer over the window and gives it the keyboard, as a player would."""
        self.move_pointer(1, 1)
        self._client().focus(self.window_id)

    def _tool(self, arguments):
        environment = dict(os.environ, DISPLAY=self.display.name)
        result = subprocess.run(arguments, env=environment, capture_output=True, text=True,
                                timeout=OBSERVE_TIMEOUT_SECONDS)
        if result.returncode != 0:
            raise RuntimeError(f"{arguments[0]} failed: {result.stderr.strip()}")
        return result.stdout


def keep(frame, name):
    """Keeps a frame as captures/<name>.png, for a person to look at. A frame already seen is
    kept rather than a new capture where the window is about to close, as after a banner."""
    frame.save_png(os.path.join(captures_directory(), f"{name}.png"))


def dragged_corner(pointer):
    """Where a dragged piece is drawn: centred on the pointer, fractions dropped toward zero."""
    return tuple(math.trunc(value - SQUARE / 2) for value in pointer)


def steps_between(start, end, count):
    """`count` evenly spaced whole-pixel points after `start`, the last one being `end`."""
    return [(round(start[0] + (end[0] - start[0]) * i / count),
             round(start[1] + (end[1] - start[1]) * i / count)) for i in range(1, count + 1)]
