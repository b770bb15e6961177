"""The replay and the real window write the same trace for the pointer input that drags rarely
give: a press and a release without a motion between, a second press, a release where the
counting rule finds no square, a piece held through the edge margins and at their bounds."""

import unittest

from board_dump import find_dumps
import test_replay_matches_window as matching
from game_test_case import GameTestCase

# Every press that follows no motion of its own is made where the pointer already rests, after
# a drop the trace has shown, so that the game cannot read it with a motion still queued.
SCRIPT = """\
# the knight let go on its own pawn: taken back, and white is still to move
drag g1 e2
# a press and a release on that pawn without moving, then a motion: nothing is lifted
down 338 487
up 338 487
move 338 412
drag e2 e4
drag e7 e5
# two presses on the knight before it moves to f3
move 487 562
down 487 562
down 487 562
move 480 545
move 412 412
up 412 412
move 413 412
# the black knight held into the left and top margins, and at their bounds, then let go at
# the top edge, pixel 0, which lies on no square: pushed back, it is dropped on a8 and refused
down 112 37
move 115 40
move 11 40
move 12 60
move 60 11
move 60 12
up 60 0
move 0 0
# the other black knight held into the right margin and at its bound, then to f6
down 487 37
move 490 40
move 599 40
move 588 100
move 412 187
up 412 187
move 413 187
# the white knight held into the bottom margin and at its bound, then takes on e5
down 412 412
move 415 415
move 300 599
move 300 588
move 337 262
up 337 262
move 338 262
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
