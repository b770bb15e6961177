"""The game of the installed package, as a user starts it: the command on the path, typed in an
empty folder. CHESS_PROGRAM is that start, made by install_and_purge.sh."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from game_test_case import GameTestCase  # noqa: E402
from test_install import play_title_board_and_draw  # noqa: E402


class InstalledGameTest(GameTestCase):
    def test_title_screen_then_g_and_d_end_the_game_with_status_0(self):
        play_title_board_and_draw(self, self.start_game(), "package")


if __name__ == "__main__":
    unittest.main()
