"""The replay and the real window write the same trace for the pointer input that drags rarely
give: a press and a release without a motion between, a second press, a release where the
counting rule finds no square, a piece held through the edge margins and at their bounds."""

import unittest

from board_dump import find_dumps
import test_replay_matches_window as matching
from board_geometry import FIRST_PIXEL, LAST_PIXEL, WINDOW_CENTRE, WINDOW_SIZE
from game_test_case import GameTestCase
from test_replay_matches_window import DROP_NUDGE, EDGE_MARGIN, ScriptPoint, centre

# A first motion of a held piece that keeps it on its square.
ON_THE_SQUARE = (3, 3)
# Pixels across an edge: the first inside the margin, and the margin's bound, which is not.
IN_THE_LEFT_OR_TOP_MARGIN = EDGE_MARGIN - 1
AT_THE_LEFT_OR_TOP_BOUND = EDGE_MARGIN
AT_THE_RIGHT_OR_BOTTOM_BOUND = WINDOW_SIZE - EDGE_MARGIN
# Pixels along an edge where the knights are held into its margin.
ALONG_THE_LEFT_OR_TOP = 60
ALONG_THE_RIGHT = 100

# Every press that follows no motion of its own is made where the pointer already rests, after
# a drop the trace has shown, so that the game cannot read it with a motion still queued.
SCRIPT = f"""\
# the knight let go on its own pawn: taken back, and white is still to move
drag g1 e2
# a press and a release on that pawn without moving, then a motion: nothing is lifted
down {centre("e2") + DROP_NUDGE}
up {centre("e2") + DROP_NUDGE}
move {centre("e3") + DROP_NUDGE}
drag e2 e4
drag e7 e5
# two presses on the knight before it moves to f3
move {centre("g1")}
down {centre("g1")}
down {centre("g1")}
move {centre("g1") + (-7, -17)}
move {centre("f3")}
up {centre("f3")}
move {centre("f3") + DROP_NUDGE}
# the black knight held into the left and top margins, and at their bounds, then let go at
# the top edge, pixel 0, which lies on no square: pushed back, it is dropped on a8 and refused
down {centre("b8")}
move {centre("b8") + ON_THE_SQUARE}
move {ScriptPoint(IN_THE_LEFT_OR_TOP_MARGIN, (centre("b8") + ON_THE_SQUARE).y)}
move {ScriptPoint(AT_THE_LEFT_OR_TOP_BOUND, ALONG_THE_LEFT_OR_TOP)}
move {ScriptPoint(ALONG_THE_LEFT_OR_TOP, IN_THE_LEFT_OR_TOP_MARGIN)}
move {ScriptPoint(ALONG_THE_LEFT_OR_TOP, AT_THE_LEFT_OR_TOP_BOUND)}
up {ScriptPoint(ALONG_THE_LEFT_OR_TOP, FIRST_PIXEL)}
move {ScriptPoint(FIRST_PIXEL, FIRST_PIXEL)}
# the other black knight held into the right margin and at its bound, then to f6
down {centre("g8")}
move {centre("g8") + ON_THE_SQUARE}
move {ScriptPoint(LAST_PIXEL, (centre("g8") + ON_THE_SQUARE).y)}
move {ScriptPoint(AT_THE_RIGHT_OR_BOTTOM_BOUND, ALONG_THE_RIGHT)}
move {centre("f6")}
up {centre("f6")}
move {centre("f6") + DROP_NUDGE}
# the white knight held into the bottom margin and at its bound, then takes on e5
down {centre("f3")}
move {centre("f3") + ON_THE_SQUARE}
move {ScriptPoint(WINDOW_CENTRE, LAST_PIXEL)}
move {ScriptPoint(WINDOW_CENTRE, AT_THE_RIGHT_OR_BOTTOM_BOUND)}
move {centre("e5")}
up {centre("e5")}
move {centre("e5") + DROP_NUDGE}
"""
DROPS = 7


class StillPointerPlayer(matching.WindowPlayer):
    """Like the replay, makes no motion to where the pointer already rests."""

    def __init__(self, session):
        super().__init__(session)
        self.resting_at = None

    def perform(self, action):
        if action[0] == "move":
            point = action[1:]
            if point == self.resting_at:
                return
            self.resting_at = matching.pushed_back(point) if self.held else point
        super().perform(action)


class ReplayRareInputTest(GameTestCase):
    def test_the_window_and_the_replay_agree_on_rare_pointer_input(self):
        session = self.start_board()
        player = StillPointerPlayer(session)
        script_lines = SCRIPT.splitlines(keepends=True)
        for number, line in enumerate(script_lines, start=1):
            expected = matching.replayed_trace("".join(script_lines[:number])).splitlines()
            for action in matching.window_actions(line):
                player.perform(action)
            shown = session.stdout.wait_until(lambda lines: len(lines) >= len(expected))
            self.assertEqual(shown, expected, f"after script line {number}: {line.strip()}")
        session.capture(save_as="replay_rare_input")
        self.close_and_expect_success(session)
        self.assertEqual(len(find_dumps(session.stdout.lines)), DROPS)


if __name__ == "__main__":
    unittest.main()
