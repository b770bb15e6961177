"""The installed package in the throw-away root: its icons, its menu entry and its metadata as
installed, and the game as the menu starts it, in an empty folder. Set by install_and_purge.sh:
CHESS_ROOT, the root, and CHESS_IN_ROOT, a command that runs its arguments there as the player in
an empty folder."""

import os
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import installed_files  # noqa: E402
import menu_start  # noqa: E402
from game_session import repository_root  # noqa: E402
from game_test_case import GameTestCase  # noqa: E402

LAUNCHER = "/usr/games/chess"


def share():
    return os.path.join(os.environ["CHESS_ROOT"], "usr", "share")


class InstalledFilesTest(unittest.TestCase):
    def test_icons_of_every_size_and_the_scalable_one(self):
        installed_files.check_icons(self, share())

    def test_menu_entry_is_whole(self):
        installed_files.check_menu_entry(self, share(), LAUNCHER)

    def test_metainfo(self):
        installed_files.check_metainfo(self, share(), repository_root())


class MenuStartTest(GameTestCase):
    def test_the_game_from_the_menu_plays_and_writes_nothing(self):
        folder = tempfile.mkdtemp(prefix="chess-menu-start-")
        start = menu_start.write_menu_start(share(), folder, [os.environ["CHESS_IN_ROOT"]])
        self.addCleanup(lambda: (os.remove(start), os.rmdir(folder)))
        with mock.patch.dict(os.environ, CHESS_PROGRAM=start):
            session = self.start_game()
        menu_start.play_from_the_menu(self, session, share(), "package")


if __name__ == "__main__":
    unittest.main()
