"""Every text the game shows fits its window: no red reaches the outermost columns on either
side, the title's three lines stay apart, and each banner is one line."""

import unittest

from board_geometry import is_pure_red, is_reddish
from game_session import keep
from game_test_case import GameTestCase
from test_game_endings import BANNERS, shows_banner
from test_title_screen import bands, shows_title

# A text wider than the window is cut at both sides, and its ink then runs into these.
EDGE_COLUMNS = 2
TITLE_LINES = 3


def ink_at_the_sides(frame, is_ink):
    """How many ink pixels lie in the outermost columns, left and right together."""
    sides = [(0, 0, EDGE_COLUMNS, frame.height),
             (frame.width - EDGE_COLUMNS, 0, frame.width, frame.height)]
    return sum(frame.count(is_ink, box) for box in sides)


def lines_of(frame, is_ink):
    """The runs of pixel rows holding ink, as (first row, row after the last)."""
    return bands(frame.rows_with(is_ink))


def assert_title_fits(test, frame):
    """The title's lines, in the frame of the title screen, are whole and apart."""
    test.assertEqual(ink_at_the_sides(frame, is_pure_red), 0, "a title line is cut off")
    test.assertEqual(len(lines_of(frame, is_pure_red)), TITLE_LINES, lines_of(frame, is_pure_red))


class TextFitsTest(GameTestCase):
    def test_the_title_lines_fit_and_stay_apart(self):
        session = self.start_title_screen()
        session.wait_for_frame(shows_title, "the title texts")
        assert_title_fits(self, session.capture(save_as="title_fits"))
        self.close_and_expect_success(session)

    def test_each_banner_fits_on_one_line(self):
        for key, text in BANNERS.items():
            with self.subTest(banner=text):
                session = self.start_board()
                frame = self.press_until(session, key, shows_banner, f"the {text} banner")
                keep(frame, f"banner_fits_{text.lower()}")
                self.assertEqual(ink_at_the_sides(frame, is_reddish), 0, f"{text} is cut off")
                self.assertEqual(len(lines_of(frame, is_reddish)), 1, lines_of(frame, is_reddish))
                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)


if __name__ == "__main__":
    unittest.main()
