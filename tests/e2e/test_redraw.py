"""A frame that changes nothing is not drawn or sent to the screen again, yet the window never
shows a stale picture: when another window has lain over it, it is drawn again at once, though
nothing but the window system's request to redraw has come."""

import time
import unittest

from board_geometry import WINDOW_SIZE, is_pure_red
from covering_window import shows_cover
from game_test_case import GAME_KEY, GameTestCase, shows_board

# Long enough for several frames of the game to pass while it is covered.
COVERED_SECONDS = 0.5
# Where the pointer waits, outside the window, so that covering it brings no pointer events.
AWAY_FROM_THE_WINDOW = (WINDOW_SIZE + 50, WINDOW_SIZE + 50)
# Long enough for the game to handle the pointer's leaving and come to rest.
SETTLE_SECONDS = 0.5


def shows_title(frame):
    return frame.count(is_pure_red) > 0


class RedrawTest(GameTestCase):
    def uncover_and_expect(self, session, predicate, description):
        """Covers the whole window of a game at rest for a while, then waits for the picture to
        come back."""
        session.move_pointer(*AWAY_FROM_THE_WINDOW)
        time.sleep(SETTLE_SECONDS)
        left, top = session.origin
        with session.cover(left, top, WINDOW_SIZE, WINDOW_SIZE):
            time.sleep(COVERED_SECONDS)
        return session.wait_for_frame(lambda frame: predicate(frame) and not shows_cover(frame),
                                      description)

    def test_title_and_board_come_back_after_being_covered(self):
        session = self.start_title_screen()
        before = session.wait_for_frame(shows_title, "the title texts")
        after = self.uncover_and_expect(session, shows_title, "the title texts again")
        self.assertTrue(after.same_picture(before))

        self.press_until(session, GAME_KEY, shows_board, "the board")
        time.sleep(COVERED_SECONDS)
        before = session.capture()
        after = self.uncover_and_expect(session, shows_board, "the board again")
        session.capture(save_as="board_after_covering")
        self.assertTrue(after.same_picture(before))
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
