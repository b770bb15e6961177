"""The window itself: its caption, its size and its icon."""

import os
import re
import subprocess
import unittest

from board_geometry import WINDOW_SIZE
from game_session import repository_root
from game_test_case import GameTestCase

ICON_PATH = os.path.join("assets", "icon.png")


def icon_size_on_disk():
    """(width, height) of the icon file the game loads."""
    report = subprocess.run(["identify", "-format", "%w %h",
                             os.path.join(repository_root(), ICON_PATH)],
                            capture_output=True, text=True, check=True).stdout
    width, height = report.split()
    return int(width), int(height)


class WindowTest(GameTestCase):
    def test_caption_is_chess_and_size_is_600_by_600(self):
        session = self.start_game()
        session.wait_for_window()
        self.assertIn('WM_NAME(STRING) = "Chess"', session.window_property("WM_NAME"))
        geometry = session.window_geometry()
        self.assertEqual((geometry["Width"], geometry["Height"]), (WINDOW_SIZE, WINDOW_SIZE))
        self.close_and_expect_success(session)

    def test_icon_file_is_the_window_icon(self):
        session = self.start_game()
        session.wait_for_window()
        report = session.window_property("_NET_WM_ICON", "32c")
        values = [int(value) for value in re.findall(r"\d+", report.split("=", 1)[-1])]
        self.assertGreaterEqual(len(values), 2, report[:200])
        width, height = values[0], values[1]
        self.assertEqual((width, height), icon_size_on_disk())
        argb = values[2:2 + width * height]
        self.assertEqual(len(argb), width * height)
        self.assertTrue(any(pixel >> 24 for pixel in argb), "the icon is fully transparent")
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
