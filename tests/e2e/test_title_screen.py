"""The title screen: three red lines of text on an otherwise blank window."""

import sys
import time
import unittest

from board_geometry import BLACK, RED, WINDOW_CENTRE, is_pure_red
from game_test_case import GAME_KEY, GameTestCase, shows_board

TITLE_LINES = 3
# Ink is not exactly centred in a text's box, so centres may stray a few pixels.
CENTRE_TOLERANCE = 10
MIDDLE_LINE_TOLERANCE = 20
# The keys that end a game with a banner, but only once it has started.
ENDING_KEYS = ("d", "c")


def shows_title(frame):
    return frame.count(is_pure_red) > 0


def bands(rows):
    """Groups sorted row numbers into runs of consecutive rows: [(first, last + 1), ...]."""
    runs = []
    for row in rows:
        if runs and row == runs[-1][1]:
            runs[-1][1] = row + 1
        else:
            runs.append([row, row + 1])
    return [tuple(run) for run in runs]


def assert_three_title_lines(test, frame):
    """The title screen as it is when nothing waits to be resumed: red text on black, three
    lines centred across the window, the middle one on its centre, each longer than the last."""
    test.assertEqual(frame.count(lambda colour: colour not in (RED, BLACK)), 0,
                     "the title screen holds something besides red text on black")
    lines = bands(frame.rows_with(is_pure_red))
    test.assertEqual(len(lines), TITLE_LINES, lines)
    widths = []
    for top, bottom in lines:
        left, _, right, _ = frame.bounds(is_pure_red, (0, top, frame.width, bottom))
        test.assertAlmostEqual((left + right) / 2, WINDOW_CENTRE, delta=CENTRE_TOLERANCE)
        widths.append(right - left)
    middle_top, middle_bottom = lines[1]
    test.assertAlmostEqual((middle_top + middle_bottom) / 2, WINDOW_CENTRE,
                           delta=MIDDLE_LINE_TOLERANCE)
    # "Press "G" to start" is the shortest text, "Press "C" if in checkmate" the longest.
    test.assertEqual(widths, sorted(widths), widths)


class TitleScreenTest(GameTestCase):
    def test_three_red_lines_centred_on_the_window(self):
        session = self.start_game()
        session.wait_for_window()
        window_time = time.monotonic()
        session.wait_for_frame(shows_title, "the title texts")
        title_time = time.monotonic()
        print(f"start-up: window after {window_time - session.start_time:.2f} s, "
              f"title texts after {title_time - session.start_time:.2f} s", file=sys.stderr)
        assert_three_title_lines(self, session.capture(save_as="title_screen"))
        self.close_and_expect_success(session)

    def test_draw_and_checkmate_keys_do_nothing_before_the_game(self):
        session = self.start_title_screen()
        title = session.wait_for_frame(shows_title, "the title texts")
        for key in ENDING_KEYS:
            session.key_down(key)
        try:
            session.wait_for_redraw("a title frame with D and C down")
        finally:
            for key in ENDING_KEYS:
                session.key_up(key)
        # A later frame, after the whole pass of the one that saw the keys, which would have
        # drawn the board had they started the game.
        frame = session.wait_for_redraw("a frame after the keys were seen")
        session.capture(save_as="title_after_draw_and_checkmate_keys")
        self.assertTrue(frame.same_picture(title), "D or C changed the title screen")
        self.press_until(session, GAME_KEY, shows_board, "the board")
        self.assertTrue(session.running())
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
