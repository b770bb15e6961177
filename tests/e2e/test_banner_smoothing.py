"""The banner is drawn with smoothed edges: over the empty middle rows of the starting position,
its box holds shades between its red and the white and black squares, which text drawn without
smoothing never leaves."""

import unittest

from board_geometry import BLACK, RED, WHITE, is_reddish
from game_session import keep
from game_test_case import GameTestCase
from trace_output_case import shows_banner

# A smoothed "Draw" at its size leaves well over a thousand blended pixels on its edges.
FEWEST_BLENDED_PIXELS = 200


def blended(colour):
    return colour not in (RED, WHITE, BLACK)


class BannerSmoothingTest(GameTestCase):
    def test_the_draw_banner_has_smoothed_edges(self):
        session = self.start_board()
        frame = self.press_until(session, "d", shows_banner, "the Draw banner")
        keep(frame, "banner_smoothing")
        box = frame.bounds(is_reddish)
        self.assertGreater(frame.count(blended, box), FEWEST_BLENDED_PIXELS)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)


if __name__ == "__main__":
    unittest.main()
