"""Ways the game ends: the D and C banners, and the window's close request."""

import sys
import time
import unittest

from board_geometry import WINDOW_CENTRE, is_reddish
from game_session import keep
from game_test_case import GameTestCase

BANNERS = {"d": "Draw", "c": "Checkmate"}
BANNER_PAUSE_SECONDS = 3
# Every event handled while the key is down shows the banner again, and SDL may deliver one key
# press as more than one event; a few pauses in a row are fine, an endless banner is not.
LATEST_EXIT_SECONDS = 4 * BANNER_PAUSE_SECONDS
EARLIEST_EXIT_SECONDS = BANNER_PAUSE_SECONDS - 0.1
BANNER_MIN_PIXELS = 500
CENTRE_TOLERANCE = 10


def shows_banner(frame):
    return frame.count(is_reddish) >= BANNER_MIN_PIXELS


class GameEndingTest(GameTestCase):
    def test_each_banner_shows_in_the_middle_then_the_program_ends(self):
        widths = {}
        for key, text in BANNERS.items():
            with self.subTest(banner=text):
                session = self.start_board()
                pressed = time.monotonic()
                frame = self.press_until(session, key, shows_banner, f"the {text} banner")
                keep(frame, f"banner_{text.lower()}")
                left, top, right, bottom = frame.bounds(is_reddish)
                self.assertAlmostEqual((left + right) / 2, WINDOW_CENTRE, delta=CENTRE_TOLERANCE)
                self.assertAlmostEqual((top + bottom) / 2, WINDOW_CENTRE, delta=CENTRE_TOLERANCE)
                widths[text] = right - left

                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
                elapsed = session.exit_time - pressed
                print(f"{text}: ended {elapsed:.2f} s after the key press", file=sys.stderr)
                self.assertGreaterEqual(elapsed, EARLIEST_EXIT_SECONDS)
                self.assertLess(elapsed, LATEST_EXIT_SECONDS)
                self.assertEqual(session.stderr.lines, [])
        self.assertLess(widths["Draw"], widths["Checkmate"])

    def test_close_request_ends_the_program_on_either_screen(self):
        with self.subTest(screen="title"):
            self.close_and_expect_success(self.start_title_screen())
        with self.subTest(screen="game"):
            self.close_and_expect_success(self.start_board())


if __name__ == "__main__":
    unittest.main()
