"""The installed package in the throw-away root: its icons, its menu entry and its metadata as
installed, and the game as the menu starts it, in an empty folder. Set by install_and_purge.sh:
CHESS_ROOT, the root, and CHESS_IN_ROOT, a command that runs its arguments there as the player in
an empty folder."""

import os
import shlex
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import installed_files  # noqa: E402
from board_geometry import is_pure_red, square_centre  # noqa: E402
from game_session import repository_root  # noqa: E402
from game_test_case import GAME_KEY, GameTestCase, shows_board  # noqa: E402
from square_pictures import shows  # noqa: E402
from test_game_endings import shows_banner  # noqa: E402
from test_install import DRAW_KEY  # noqa: E402
from test_text_fits import TITLE_LINES, ink_at_the_sides, lines_of  # noqa: E402
from test_title_screen import shows_title  # noqa: E402

LAUNCHER = "/usr/games/chess"
# The pawn before the king, from e2 to e4, as (column, row) with row 0 at the top.
PAWN = "wpawn"
PAWN_FROM, PAWN_TO = (4, 6), (4, 4)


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
    def start_from_the_menu(self):
        """The entry's command, run in the root as the player, as a menu runs it."""
        folder = tempfile.mkdtemp(prefix="chess-menu-start-")
        self.addCleanup(lambda: (os.remove(start), os.rmdir(folder)))
        start = os.path.join(folder, "start")
        command = [os.environ["CHESS_IN_ROOT"]] + installed_files.menu_command(share())
        with open(start, "w") as script:
            script.write(f"#!/bin/sh\nexec {shlex.join(command)}\n")
        os.chmod(start, 0o755)
        with mock.patch.dict(os.environ, CHESS_PROGRAM=start):
            return self.start_game()

    def test_title_fits_a_drop_plays_and_d_ends_with_status_0_and_no_trace(self):
        session = self.start_from_the_menu()
        session.wait_for_window()
        installed_files.check_window_class(self, session, share())
        session.wait_for_frame(shows_title, "the title texts")
        title = session.capture(save_as="package_title")
        self.assertEqual(ink_at_the_sides(title, is_pure_red), 0, "a title line is cut off")
        self.assertEqual(len(lines_of(title, is_pure_red)), TITLE_LINES,
                         lines_of(title, is_pure_red))
        session.focus_window()
        self.press_until(session, GAME_KEY, shows_board, "the board")
        self.drag_the_pawn(session)
        session.capture(save_as="package_board")
        self.press_until(session, DRAW_KEY, shows_banner, "the Draw banner")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        # What a desktop's log would have taken: nothing, though a piece was dropped.
        self.assertEqual(session.stdout.lines, [])

    def drag_the_pawn(self, session):
        start, end = square_centre(*PAWN_FROM), square_centre(*PAWN_TO)
        session.drag_piece(start, end)
        # The drop counts at the first motion after the release.
        session.move_pointer(end[0] + 2, end[1] + 2)
        session.wait_for_frame(lambda frame: shows(frame, PAWN, *PAWN_TO)
                               and shows(frame, None, *PAWN_FROM), "the pawn on e4")


if __name__ == "__main__":
    unittest.main()
