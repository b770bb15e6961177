"""The headless replay writes the very trace that the real window writes for the same events."""

import os
import subprocess
import unittest
from collections import namedtuple

from board_dump import find_dumps
from board_geometry import FIRST_PIXEL, WINDOW_SIZE, named_square, square_centre
from game_session import OBSERVE_TIMEOUT_SECONDS
from game_test_case import GameTestCase

# How the replay walks a drag; the window must be given the same pointer path.
MIN_DRAG_STEPS = 4
MAX_DRAG_STEP = 25
DROP_NUDGE = (1, 0)
BUTTON_ACTIONS = {"down": ["press"], "move": [], "up": ["release"]}
# The game pushes a held pointer back from this band along the window's edges.
EDGE_MARGIN = 12
PUSH_BACK = 25


class ScriptPoint(namedtuple("ScriptPoint", "x y")):
    """A window pixel as a pointer script writes it ("337 487"); adding (dx, dy) moves it."""

    def __add__(self, offset):
        return ScriptPoint(self.x + offset[0], self.y + offset[1])

    def __str__(self):
        return f"{self.x} {self.y}"


def centre(name):
    """The middle of the named square, where a drag takes hold of what stands on it."""
    return ScriptPoint(*square_centre(*named_square(name)))


SCRIPT = f"""\
# White's pawn two squares forward
drag e2 e4
# Black's pawn three squares: refused, black is still to move
drag e7 e4
drag e7 e5
# White's knight let go on the left edge: by then the game has pushed the pointer back
# inward, and the warp's own motion was the last one read, so the knight lands on a3
down {centre("b1")}
move {centre("b1") + (-2, -2)}
move {ScriptPoint(FIRST_PIXEL, centre("a3").y + 8)}
up {ScriptPoint(FIRST_PIXEL, centre("a3").y + 18)}
move {centre("a3") + (3, 8)}
"""
DROPS = 4


def replay_program():
    """The chess-replay binary under test, handed in by CTest."""
    return os.environ["CHESS_REPLAY_PROGRAM"]


def replayed_trace(script):
    """The replay's standard output for the script, which must be well formed."""
    result = subprocess.run([replay_program()], input=script, capture_output=True, text=True,
                            timeout=OBSERVE_TIMEOUT_SECONDS, check=True)
    return result.stdout


def toward_zero(numerator, denominator):
    """Whole-number division as C++ does it, rounding toward zero."""
    quotient = abs(numerator) // denominator
    return quotient if numerator >= 0 else -quotient


def drag_path(start, end):
    """The pointer positions after the press, up to the release on `end`."""
    longest = max(abs(end[0] - start[0]), abs(end[1] - start[1]))
    steps = max(MIN_DRAG_STEPS, -(-longest // MAX_DRAG_STEP))
    return [(start[0] + toward_zero((end[0] - start[0]) * step, steps),
             start[1] + toward_zero((end[1] - start[1]) * step, steps))
            for step in range(1, steps + 1)]


def window_actions(line):
    """What one script line does to the pointer: ("move", x, y), ("press",) or ("release",)."""
    words = line.split("#")[0].split()
    if not words:
        return []
    name, first, second = words
    if name == "drag":
        start, end = (square_centre(*named_square(square)) for square in (first, second))
        return ([("move", *start), ("press",)]
                + [("move", *point) for point in drag_path(start, end)]
                + [("release",), ("move", end[0] + DROP_NUDGE[0], end[1] + DROP_NUDGE[1])])
    return [("move", int(first), int(second))] + [(action,) for action in BUTTON_ACTIONS[name]]


def pushed_back(point):
    """Where a held pointer comes to rest: the game warps it out of the edge margin, testing
    right, left, bottom and top, one warp per motion, each warp bringing a motion of its own."""
    x, y = point
    while True:
        if x > WINDOW_SIZE - EDGE_MARGIN:
            x -= PUSH_BACK
        elif x < EDGE_MARGIN:
            x += PUSH_BACK
        elif y > WINDOW_SIZE - EDGE_MARGIN:
            y -= PUSH_BACK
        elif y < EDGE_MARGIN:
            y += PUSH_BACK
        else:
            return x, y


class WindowPlayer:
    """Performs pointer actions on the window, each only once the game has handled the one
    before, since it reads the button and the pointer as they are when it gets to an event.
    Every held motion of the script moves the lifted piece, so the window shows when it has
    been handled; the trace shows the drop."""

    def __init__(self, session):
        self.session = session
        self.held = False

    def perform(self, action):
        if action[0] == "press":
            self.session.press_button()
            self.held = True
        elif action[0] == "release":
            self.session.release_button()
            self.held = False
        elif self.held:
            self.drag_to(action[1:])
        else:
            self.session.move_pointer(*action[1:])

    def drag_to(self, point):
        before = self.session.capture()
        self.session.move_pointer(*point)
        rest = pushed_back(point)
        if rest != point and self.session.wait_for_pointer(rest) != rest:
            raise AssertionError(f"the pointer at {point} was not pushed back to {rest}")
        self.session.wait_for_frame(lambda frame: not frame.same_picture(before),
                                    f"the lifted piece following the pointer to {rest}")


class ReplayMatchesWindowTest(GameTestCase):
    def test_the_window_and_the_replay_write_the_same_trace(self):
        session = self.start_board()
        player = WindowPlayer(session)
        script_lines = SCRIPT.splitlines(keepends=True)
        for number, line in enumerate(script_lines, start=1):
            expected = replayed_trace("".join(script_lines[:number])).splitlines()
            for action in window_actions(line):
                player.perform(action)
            # The rules write only while dropping, and the dump flushes it all.
            shown = session.stdout.wait_until(lambda lines: len(lines) >= len(expected))
            self.assertEqual(shown, expected, f"after script line {number}: {line.strip()}")
        session.capture(save_as="replay_compared")
        self.close_and_expect_success(session)

        replayed = replayed_trace(SCRIPT)
        self.assertTrue(replayed.endswith("\n"))
        self.assertEqual("\n".join(session.stdout.lines) + "\n", replayed)
        self.assertEqual(len(find_dumps(session.stdout.lines)), DROPS)


if __name__ == "__main__":
    unittest.main()
