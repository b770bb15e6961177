"""The window itself: its caption, its size and its icon."""

import os
import re
import subprocess
import unittest

from board_geometry import WINDOW_SIZE
from game_session import repository_root
from game_test_case import GameTestCase

ICON_PATH = os.path.join("assets", "icon.png")


def icon_file_pixels():
    """(width, height, [(alpha, red, green, blue), ...]) of the icon file the game loads."""
    path = os.path.join(repository_root(), ICON_PATH)
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                          check=True).stdout
    width, height = (int(value) for value in size.split())
    rgba = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return width, height, [(rgba[i + 3], rgba[i], rgba[i + 1], rgba[i + 2])
                           for i in range(0, len(rgba), 4)]


def window_icon_pixels(report):
    """The same, read from xprop's listing of _NET_WM_ICON as 32-bit ARGB cardinals."""
    if "=" not in report:
        raise AssertionError(f"the window has no icon: {report.strip()}")
    values = [int(value) for value in re.findall(r"\d+", report.split("=", 1)[1])]
    width, height = values[0], values[1]
    return width, height, [(value >> 24, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)
                           for value in values[2:2 + width * height]]


def visible(pixels):
    """Colours of fully transparent pixels carry no meaning, so they are blanked."""
    return [pixel if pixel[0] else (0, 0, 0, 0) for pixel in pixels]


class WindowTest(GameTestCase):
    def test_caption_is_chess_and_size_is_600_by_600(self):
        session = self.start_game()
        session.wait_for_window()
        self.assertIn('WM_NAME(STRING) = "Chess"', session.window_property("WM_NAME"))
        geometry = session.window_geometry()
        self.assertEqual((geometry.width, geometry.height), (WINDOW_SIZE, WINDOW_SIZE))
        self.close_and_expect_success(session)

    def test_icon_file_is_the_window_icon(self):
        session = self.start_game()
        session.wait_for_window()
        shown_width, shown_height, shown = window_icon_pixels(
            session.window_property("_NET_WM_ICON", "32c"))
        width, height, expected = icon_file_pixels()
        self.assertEqual((shown_width, shown_height), (width, height))
        self.assertEqual(visible(shown), visible(expected))
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
