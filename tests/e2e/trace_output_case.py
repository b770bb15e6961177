"""Games whose trace goes to a reader that leaves, stalls or fails, played through the window."""

import copy
import fcntl
import os
import subprocess
import time
from unittest import mock

from board_geometry import is_reddish, square_centre
from game_session import DRAG_STEPS, OBSERVE_TIMEOUT_SECONDS, POLL_SECONDS, GameSession
from game_test_case import GameTestCase
from square_pictures import shows
from starting_position import STARTING_POSITION

FILES = "abcdefgh"
BANNER_MIN_PIXELS = 500
# The Draw banner stays three seconds; SDL may deliver one key press as more than one event,
# each showing the banner again, so a few pauses in a row are allowed.
BANNER_PAUSE_SECONDS = 3
LATEST_CLOSE_SECONDS = 4 * BANNER_PAUSE_SECONDS
# A pipe of one page, which the trace of a few drops fills, so that the rest waits in the game.
SMALL_PIPE_BYTES = 4096
# The knights go out and back, so that any number of drops are legal moves.
KNIGHT_ROUND = (("b1", "c3"), ("b8", "c6"), ("c3", "b1"), ("c6", "b8"))


def square(name):
    """(column, row) of a square named like "e2"; rank 1 is the bottom row."""
    return FILES.index(name[0]), 8 - int(name[1])


def shows_banner(frame):
    return frame.count(is_reddish) >= BANNER_MIN_PIXELS


class Position:
    """The board the rules should reach, move by move, as the window must show it."""

    def __init__(self):
        self.board = copy.deepcopy(STARTING_POSITION)

    def move(self, origin, destination):
        (c, r), (c2, r2) = square(origin), square(destination)
        self.board[r2][c2] = self.board[r][c]
        self.board[r][c] = None
        return copy.deepcopy(self.board)

    def squares_shown_by(self, frame, *names):
        return all(shows(frame, self.board[r][c], c, r) for c, r in map(square, names))

    def shown_by(self, frame):
        return all(shows(frame, code, c, r) for r, row in enumerate(self.board)
                   for c, code in enumerate(row))


class TraceOutputCase(GameTestCase):
    """Games whose standard output goes where each test points it."""

    # Where start_game points the game's standard output.
    trace_output = subprocess.PIPE

    def start_game(self, working_directory=None, with_display=True):
        session = GameSession(working_directory, with_display, stdout=self.trace_output)
        self.addCleanup(session.close)
        return session

    def let_the_window_close_before_the_exit(self):
        """The sanitizer build keeps SDL's video, and so the window, up to the exit, so that the
        leak check finds SDL's own blocks still reachable. A test that needs the window to close
        before the game ends lets SDL shut video down and leaves leaks to the others."""
        if "SDL12COMPAT_NO_QUIT_VIDEO" in os.environ:
            patcher = mock.patch.dict(os.environ, {"ASAN_OPTIONS": "detect_leaks=0"})
            patcher.start()
            self.addCleanup(patcher.stop)
            del os.environ["SDL12COMPAT_NO_QUIT_VIDEO"]

    def start_board_with_idle_reader(self, pipe_bytes=None):
        """A game writing into a pipe that nobody reads yet; returns it and the reading end.
        `pipe_bytes` sets how much the pipe holds."""
        reading_end, writing_end = os.pipe()
        if pipe_bytes:
            fcntl.fcntl(writing_end, fcntl.F_SETPIPE_SZ, pipe_bytes)
        self.trace_output = writing_end
        session = self.start_board()
        os.close(writing_end)  # the game holds the only writing end now
        reader = os.fdopen(reading_end, "r")
        self.addCleanup(reader.close)
        return session, reader

    def drop(self, session, position, origin, destination, steps=DRAG_STEPS):
        """Drags a piece from one square to the other, lets go, and waits until the window
        shows it there: the game reads the button as it is when it handles the drop's motion,
        so a drag begun before that would carry the piece on."""
        start, end = square_centre(*square(origin)), square_centre(*square(destination))
        session.drag_piece(start, end, steps)
        # The drop happens at the first motion with the button up.
        session.move_pointer(end[0] + 2, end[1] + 2)
        board = position.move(origin, destination)
        session.wait_for_frame(lambda frame: position.squares_shown_by(frame, origin, destination),
                               f"the piece dropped on {destination}")
        return board

    def wait_for_position(self, session, position, save_as):
        session.wait_for_frame(position.shown_by, f"the position of {save_as}")
        session.capture(save_as=save_as)

    def end_with_draw(self, session):
        """Holds D until the banner shows; returns when the key went down."""
        pressed = time.monotonic()
        self.press_until(session, "d", shows_banner, "the Draw banner")
        return pressed

    def wait_until(self, predicate, description, timeout=OBSERVE_TIMEOUT_SECONDS):
        deadline = time.monotonic() + timeout
        while not predicate():
            if time.monotonic() > deadline:
                raise AssertionError(f"waited in vain for {description}")
            time.sleep(POLL_SECONDS)
