"""Start-up without a display or with broken assets: one line on stderr and a failure status."""

import os
import shutil
import tempfile
import unittest

from game_session import repository_root
from game_test_case import GAME_KEY, GameTestCase, shows_board
from square_pictures import differing_pixels

ICON = os.path.join("assets", "icon.png")
BLACK_FOLDER = os.path.join("assets", "pieces", "black_pieces")
WHITE_FOLDER = os.path.join("assets", "pieces", "white_pieces")
STRAY_ENTRY = "zz_notes.txt"
# The program's own exit status and words for a failed start; a loader that cannot even start
# it says something else and exits 127.
FAILURE_STATUS = 1
NO_DISPLAY_ERROR = "cannot initialise SDL on the X display: "
BLACK_BACK_RANK = 0
BLACK_ROOK_COLUMNS = (0, 7)


def remove_icon(assets_root):
    os.remove(os.path.join(assets_root, ICON))


def write_text_as_icon(assets_root):
    with open(os.path.join(assets_root, ICON), "w") as icon:
        icon.write("not a picture\n")


def remove_black_folder(assets_root):
    shutil.rmtree(os.path.join(assets_root, BLACK_FOLDER))


def remove_white_folder(assets_root):
    shutil.rmtree(os.path.join(assets_root, WHITE_FOLDER))


def add_text_entry(assets_root):
    with open(os.path.join(assets_root, WHITE_FOLDER, STRAY_ENTRY), "w") as stray:
        stray.write("not a picture\n")


def remove_last_black_image(assets_root):
    folder = os.path.join(assets_root, BLACK_FOLDER)
    os.remove(os.path.join(folder, sorted(os.listdir(folder))[-1]))


def add_seventh_image(assets_root):
    folder = os.path.join(assets_root, BLACK_FOLDER)
    shutil.copy(os.path.join(folder, "pawn.png"), os.path.join(folder, "zz_extra.png"))


# Each case: how to spoil a copy of the assets, and a piece of the path the error line names.
BROKEN_ASSETS = {
    "icon missing": (remove_icon, "icon.png"),
    "icon not an image": (write_text_as_icon, "icon.png"),
    "black piece folder missing": (remove_black_folder, "black_pieces"),
    "white piece folder missing": (remove_white_folder, "white_pieces"),
    "folder entry not an image": (add_text_entry, STRAY_ENTRY),
    "folder with five images": (remove_last_black_image, "black_pieces"),
}


class StartupFailureTest(GameTestCase):
    def assets_copy(self, change):
        """A working directory holding a copy of the real assets, changed by `change`."""
        directory = tempfile.mkdtemp(prefix="chess-assets-")
        self.addCleanup(shutil.rmtree, directory)
        shutil.copytree(os.path.join(repository_root(), "assets"),
                        os.path.join(directory, "assets"))
        change(directory)
        return directory

    def assert_failed_start(self, session, named_in_error=None):
        status = session.wait_for_exit()
        self.assertEqual(status, FAILURE_STATUS, session.stderr.lines)
        self.assertEqual(len(session.stderr.lines), 1, session.stderr.lines)
        self.assertTrue(session.stderr.lines[0].strip(), "the error line is blank")
        if named_in_error:
            self.assertIn(named_in_error, session.stderr.lines[0])
        self.assertEqual(session.stdout.lines, [])

    def test_without_a_display(self):
        session = self.start_game(with_display=False)
        self.assert_failed_start(session)
        self.assertTrue(session.stderr.lines[0].startswith(NO_DISPLAY_ERROR),
                        session.stderr.lines)

    def test_broken_assets(self):
        for case, (change, named_in_error) in BROKEN_ASSETS.items():
            with self.subTest(case=case):
                session = self.start_game(working_directory=self.assets_copy(change))
                self.assert_failed_start(session, named_in_error)

    def test_a_seventh_image_is_ignored(self):
        session = self.start_game(working_directory=self.assets_copy(add_seventh_image))
        session.wait_for_window()
        session.focus_window()
        frame = self.press_until(session, GAME_KEY, shows_board, "the board")
        session.capture(save_as="seventh_image_ignored")
        # The sixth image in name order is still rook.png; the seventh is a pawn's picture.
        for column in BLACK_ROOK_COLUMNS:
            with self.subTest(column=column):
                mismatches = differing_pixels(frame, "brook", column, BLACK_BACK_RANK)
                self.assertEqual(len(mismatches), 0, f"pixels differ from the rook at "
                                 f"{mismatches[:5]} and more")
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
