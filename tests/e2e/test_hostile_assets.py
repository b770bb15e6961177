"""Hostile assets: each either starts the game fully or stops it with one line on stderr."""

import os
import shlex
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib
from unittest import mock

import test_startup_failures as startup_failures
from board_geometry import SQUARE, SQUARES_PER_SIDE, square_box
from game_session import program_path
from game_test_case import GAME_KEY, GameTestCase, shows_board
from test_title_screen import shows_title
from test_window import window_icon_pixels

ICON = startup_failures.ICON
BLACK_FOLDER = startup_failures.BLACK_FOLDER
WHITE_FOLDER = startup_failures.WHITE_FOLDER

HUGE_EDGE = 10_000
GREEN = (0, 255, 0)
OPAQUE_GREEN_ARGB = (255, 0, 255, 0)
BLACK_PAWN_ROW = 1
# The game keeps the decoded picture and, while converting it for the window, a second copy.
# A third would mean a copy kept per piece or per frame.
HUGE_IMAGE_COPIES_ALLOWED = 3
BYTES_PER_PIXEL = 4
ICON_LARGEST_EDGE = 128
# What root is denied once these are gone: reading and searching folders regardless of modes.
ROOT_FILE_CAPABILITIES = "-dac_override,-dac_read_search"


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data)))


def write_solid_png(path, edge, colour):
    """An opaque square PNG of one colour; it compresses to almost nothing however large."""
    header = struct.pack(">IIBBBBB", edge, edge, 8, 6, 0, 0, 0)  # 8-bit RGBA, no interlace
    row = b"\0" + bytes(colour + (255,)) * edge  # filter byte "none", then the pixels
    packer = zlib.compressobj()
    pixels = b"".join(packer.compress(row) for _ in range(edge)) + packer.flush()
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", pixels)
                  + png_chunk(b"IEND", b""))


def cut_in_half(path):
    with open(path, "rb") as original:
        data = original.read()
    with open(path, "wb") as shortened:
        shortened.write(data[:len(data) // 2])


def cut_black_pawn(assets_root):
    cut_in_half(os.path.join(assets_root, BLACK_FOLDER, "pawn.png"))


def cut_icon(assets_root):
    cut_in_half(os.path.join(assets_root, ICON))


def noise_as_white_queen(assets_root):
    with open(os.path.join(assets_root, WHITE_FOLDER, "queen.png"), "wb") as queen:
        queen.write(bytes(range(256)) * 16)


def subfolder_among_black_pieces(assets_root):
    os.mkdir(os.path.join(assets_root, BLACK_FOLDER, "extra"))


def pipe_among_white_pieces(assets_root):
    os.mkfifo(os.path.join(assets_root, WHITE_FOLDER, "zz_pipe.png"))


def icon_as_folder(assets_root):
    os.remove(os.path.join(assets_root, ICON))
    os.mkdir(os.path.join(assets_root, ICON))


def black_folder_linking_to_itself(assets_root):
    folder = os.path.join(assets_root, BLACK_FOLDER)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    os.rmdir(folder)
    os.symlink(os.path.basename(folder), folder)


# Each case: how to spoil a copy of the assets, and a piece of the path the error line names.
BROKEN_ASSETS = {
    "piece image cut short": (cut_black_pawn, "black_pieces/pawn.png"),
    "icon cut short": (cut_icon, "icon.png"),
    "other bytes under a PNG name": (noise_as_white_queen, "white_pieces/queen.png"),
    "subfolder among the piece images": (subfolder_among_black_pieces, "black_pieces/extra"),
    "named pipe among the piece images": (pipe_among_white_pieces, "zz_pipe.png"),
    "icon that is a folder": (icon_as_folder, "icon.png"),
    "piece folder that links to itself": (black_folder_linking_to_itself, "black_pieces"),
}

# Each case: an asset, relative to the working directory, the mode that locks it, and a piece
# of the path the error line names.
UNREADABLE_ASSETS = {
    "piece folder that cannot be listed": (BLACK_FOLDER, 0, "black_pieces"),
    "piece folder whose entries cannot be opened": (WHITE_FOLDER, stat.S_IRUSR,
                                                    "white_pieces/bishop.png"),
    "piece image that cannot be read": (os.path.join(BLACK_FOLDER, "king.png"), 0, "king.png"),
}


def resident_memory(pid):
    """(peak, current) resident memory of the process, in bytes."""
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    return tuple(int(fields[name].split()[0]) * 1024 for name in ("VmHWM", "VmRSS"))


class HostileAssetsTest(GameTestCase):
    # The start-up failure tests' own steps: a spoilt copy of the assets, and the one-line stop.
    assets_copy = startup_failures.StartupFailureTest.assets_copy
    assert_failed_start = startup_failures.StartupFailureTest.assert_failed_start

    def reference_title(self):
        """The title screen as the game draws it with its own assets."""
        session = self.start_game()
        session.wait_for_window()
        session.wait_for_frame(shows_title, "the title texts")
        frame = session.capture()
        self.close_and_expect_success(session)
        return frame

    def wait_for_full_title(self, session, reference):
        session.wait_for_window()
        return session.wait_for_frame(lambda frame: frame.same_picture(reference),
                                      "the whole title screen")

    def program_pid(self, session):
        return int(session.window_property("_NET_WM_PID").split("=")[1])

    def test_broken_assets_stop_with_one_line(self):
        for case, (change, named_in_error) in BROKEN_ASSETS.items():
            with self.subTest(case=case):
                session = self.start_game(working_directory=self.assets_copy(change))
                self.assert_failed_start(session, named_in_error)

    def test_unreadable_assets_stop_with_one_line(self):
        with mock.patch.dict(os.environ, CHESS_PROGRAM=self.program_bound_by_modes()):
            for case, (asset, mode, named_in_error) in UNREADABLE_ASSETS.items():
                with self.subTest(case=case):
                    directory = self.assets_copy(lambda assets_root: None)
                    locked = os.path.join(directory, asset)
                    original_mode = stat.S_IMODE(os.stat(locked).st_mode)
                    os.chmod(locked, mode)
                    # Cleanups run last first: the copy is unlocked before it is removed.
                    self.addCleanup(os.chmod, locked, original_mode)
                    session = self.start_game(working_directory=directory)
                    self.assert_failed_start(session, named_in_error)

    def program_bound_by_modes(self):
        """The game as a program that file modes apply to, as they do to any user but root."""
        if os.geteuid() != 0:
            return program_path()
        drop = ["setpriv", "--inh-caps=-all", "--ambient-caps=-all",
                f"--bounding-set={ROOT_FILE_CAPABILITIES}", "--"]
        if subprocess.run(drop + ["true"], capture_output=True).returncode != 0:
            self.skipTest("running as root, and setpriv cannot drop the capabilities that let "
                          "root read every file, so no file mode can make an asset unreadable")
        folder = tempfile.mkdtemp(prefix="chess-bound-")
        self.addCleanup(shutil.rmtree, folder)
        wrapper = os.path.join(folder, "chess")
        with open(wrapper, "w") as script:
            script.write(f"#!/bin/sh\nexec {shlex.join(drop + [program_path()])}\n")
        os.chmod(wrapper, stat.S_IRWXU)
        return wrapper

    def test_huge_piece_image_is_scaled_when_drawn(self):
        reference = self.reference_title()
        directory = self.assets_copy(lambda assets_root: write_solid_png(
            os.path.join(assets_root, BLACK_FOLDER, "pawn.png"), HUGE_EDGE, GREEN))
        session = self.start_game(working_directory=directory)
        self.wait_for_full_title(session, reference)
        title_seconds = time.monotonic() - session.start_time
        session.focus_window()
        self.press_until(session, GAME_KEY, shows_board, "the board")
        frame = session.capture(save_as="huge_piece_image_board")
        for column in range(SQUARES_PER_SIDE):
            box = square_box(column, BLACK_PAWN_ROW)
            self.assertEqual(frame.count(lambda colour: colour == GREEN, box), SQUARE * SQUARE,
                             f"the black pawn on column {column} is not the green picture")
        peak, on_board = resident_memory(self.program_pid(session))
        print(f"{HUGE_EDGE} x {HUGE_EDGE} piece image: title after {title_seconds:.2f} s, "
              f"peak resident {peak >> 20} MB, resident on the board {on_board >> 20} MB",
              file=sys.stderr)
        decoded = HUGE_EDGE * HUGE_EDGE * BYTES_PER_PIXEL
        self.assertLess(peak, HUGE_IMAGE_COPIES_ALLOWED * decoded)
        self.close_and_expect_success(session)

    def test_huge_icon_is_shrunk_to_a_window_icon(self):
        reference = self.reference_title()
        directory = self.assets_copy(lambda assets_root: write_solid_png(
            os.path.join(assets_root, ICON), HUGE_EDGE, GREEN))
        session = self.start_game(working_directory=directory)
        self.wait_for_full_title(session, reference)
        session.capture(save_as="huge_icon_title")
        width, height, pixels = window_icon_pixels(
            session.window_property("_NET_WM_ICON", "32c"))
        self.assertEqual((width, height), (ICON_LARGEST_EDGE, ICON_LARGEST_EDGE))
        self.assertEqual(set(pixels), {OPAQUE_GREEN_ARGB})
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
