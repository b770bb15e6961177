"""The installed game under a fresh prefix: its files, a valid menu entry, and the command on the
path, which starts the game from any folder and passes its output and exit status through."""

import filecmp
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from unittest import mock

import installed_files
import menu_start
import test_startup_failures as startup_failures
from game_session import (OBSERVE_TIMEOUT_SECONDS, GameSession, keep, program_path,
                          repository_root)
from game_test_case import DRAW_KEY, GAME_KEY, GameTestCase, shows_board
from square_pictures import shows
from starting_position import STARTING_POSITION
from test_game_endings import shows_banner
from test_text_fits import assert_title_fits
from test_title_screen import shows_title

INSTALL_TIMEOUT_SECONDS = 120
LAUNCHER = os.path.join("bin", "chess")
REPLAY = os.path.join("bin", "chess-replay")
RECORDER = os.path.join("bin", "chess-pgn")
GAME = os.path.join("libexec", "chess", "chess")
DATA_FOLDER = os.path.join("share", "games", "chess")
# Where the player's games are kept under the prefix ~/.local: nothing installed may lie there.
KEPT_GAMES_FOLDER = os.path.join("share", "chess")
INSTALLED_ASSETS = os.path.join(DATA_FOLDER, "assets")
INSTALLED_ICON = os.path.join(INSTALLED_ASSETS, "icon.png")
MANUAL_PAGES = [os.path.join("share", "man", "man6", name)
                for name in ("chess.6", "chess-replay.6", "chess-pgn.6")]
# Notes for whoever renders the pictures; the game does not read them.
ASSETS_NOT_INSTALLED = ["README.md"]
FAILURE_STATUS = 1
VERSION = os.environ["CHESS_VERSION"]


def build_directory():
    """The build tree of the game under test, which puts the game at its top."""
    return os.path.dirname(program_path())


def cmake_of(build):
    """The cmake that configured the build tree."""
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_COMMAND:"):
                return line.split("=", 1)[1].strip()
    raise AssertionError(f"{build} has no CMAKE_COMMAND in its cache")


def readme_command(mentioning):
    """The one command line of the README's shell examples that mentions the text."""
    with open(os.path.join(repository_root(), "README.md")) as readme:
        examples = re.findall(r"^```sh\n(.*?)^```", readme.read(), re.MULTILINE | re.DOTALL)
    [line] = [line for example in examples for line in example.splitlines() if mentioning in line]
    return line


def files_under(folder):
    """Every file below the folder, as paths relative to it."""
    return sorted(os.path.relpath(os.path.join(parent, name), folder)
                  for parent, _, names in os.walk(folder) for name in names)


def play_title_board_and_draw(test, session, capture_prefix):
    """Title screen, whose lines fit the window, G, the starting position, D: the game ends with
    status 0 and no error. The title fits only in the face the game finds installed beside it."""
    session.wait_for_window()
    session.wait_for_frame(shows_title, "the title texts")
    assert_title_fits(test, session.capture(save_as=f"{capture_prefix}_title_screen"))
    session.focus_window()
    frame = test.press_until(session, GAME_KEY, shows_board, "the board")
    session.capture(save_as=f"{capture_prefix}_board")
    for row, codes in enumerate(STARTING_POSITION):
        for column, code in enumerate(codes):
            test.assertTrue(shows(frame, code, column, row), (code, column, row))
    keep(test.press_until(session, DRAW_KEY, shows_banner, "the Draw banner"),
         f"{capture_prefix}_draw_banner")
    test.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
    test.assertEqual(session.stderr.lines, [])


class InstallTest(GameTestCase):
    # The start-up failure tests' own check of a stop with one line on stderr.
    assert_failed_start = startup_failures.StartupFailureTest.assert_failed_start

    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="chess prefix ")
        self.addCleanup(shutil.rmtree, self.prefix)
        build = build_directory()
        result = subprocess.run([cmake_of(build), "--install", build, "--prefix", self.prefix],
                                capture_output=True, text=True, timeout=INSTALL_TIMEOUT_SECONDS)
        self.assertEqual(result.returncode, 0, result.stderr)

    def installed(self, relative):
        return os.path.join(self.prefix, relative)

    def empty_folder(self):
        folder = tempfile.mkdtemp(prefix="chess elsewhere ")
        self.addCleanup(shutil.rmtree, folder)
        return folder

    def start_command(self, command, **options):
        """Starts the command as a user does who types it in a fresh, empty folder."""
        with mock.patch.dict(os.environ, CHESS_PROGRAM=command):
            return self.start_game(working_directory=self.empty_folder(), **options)

    def test_programs_data_icons_and_pages_land_under_the_prefix(self):
        for program in (LAUNCHER, REPLAY, RECORDER, GAME):
            self.assertTrue(os.access(self.installed(program), os.X_OK), program)
        source_assets = os.path.join(repository_root(), "assets")
        names = [name for name in files_under(source_assets) if name not in ASSETS_NOT_INSTALLED]
        self.assertEqual(files_under(self.installed(INSTALLED_ASSETS)), names)
        _, differing, unreadable = filecmp.cmpfiles(
            source_assets, self.installed(INSTALLED_ASSETS), names, shallow=False)
        self.assertEqual(differing + unreadable, [])
        installed_files.check_icons(self, self.installed("share"))
        self.assertTrue(filecmp.cmp(installed_files.theme_icon(self.installed("share"), 64),
                                    os.path.join(source_assets, "icon.png"), shallow=False))
        for page in MANUAL_PAGES:
            self.assertTrue(os.path.isfile(self.installed(page)), page)
        self.assertFalse(os.path.exists(self.installed(KEPT_GAMES_FOLDER)))
        installed_files.check_metainfo(self, self.installed("share"), repository_root())

    def test_the_readmes_command_takes_every_installed_file_away_again(self):
        # The README speaks of the build folder as build/, from the top of the tree; the prefix's
        # name holds a blank, as a home's may.
        folder = self.empty_folder()
        os.symlink(build_directory(), os.path.join(folder, "build"))
        removal = subprocess.run(["sh", "-c", readme_command("install_manifest.txt")], cwd=folder,
                                 capture_output=True, text=True, timeout=INSTALL_TIMEOUT_SECONDS)
        self.assertEqual((removal.returncode, removal.stderr), (0, ""))
        self.assertEqual(files_under(self.prefix), [])

    def test_menu_entry_is_whole_and_its_game_writes_nothing(self):
        share = self.installed("share")
        installed_files.check_menu_entry(self, share, self.installed(LAUNCHER))
        session = self.start_command(menu_start.write_menu_start(share, self.empty_folder()))
        menu_start.play_from_the_menu(self, session, share, "installed_menu")

    def test_menu_action_resumes_the_game_left_unfinished(self):
        share = self.installed("share")
        data_home = tempfile.mkdtemp(prefix="chess data ")
        self.addCleanup(shutil.rmtree, data_home)
        menu_start.resume_from_the_menu(
            self, lambda script: self.start_command(script, data_home=data_home), share,
            self.empty_folder(), "installed_menu")

    def test_command_plays_from_an_empty_folder_and_ends_with_status_0(self):
        session = self.start_command(self.installed(LAUNCHER))
        play_title_board_and_draw(self, session, "installed")

    def test_command_hands_the_game_its_options_and_the_folder_typed_in(self):
        folder = self.empty_folder()
        version = subprocess.run([self.installed(LAUNCHER), "--version"], cwd=folder,
                                 capture_output=True, text=True, timeout=OBSERVE_TIMEOUT_SECONDS)
        self.assertEqual((version.returncode, version.stdout, version.stderr),
                         (0, f"chess {VERSION}\n", ""))
        with mock.patch.dict(os.environ, CHESS_PROGRAM=self.installed(LAUNCHER)):
            session = GameSession(folder, arguments=["--no-trace"])
        self.addCleanup(session.close)
        session.wait_for_window()
        # The game has replaced the launcher, and a relative record file is taken from here.
        with open(f"/proc/{session.pid}/environ", "rb") as environment:
            variables = environment.read().split(b"\0")
        self.assertIn(f"CHESS_CALLER_DIRECTORY={folder}".encode(), variables)
        self.close_and_expect_success(session)
        self.assertEqual(session.stdout.lines, [])

    def test_command_passes_the_error_line_and_status_1_through(self):
        os.remove(self.installed(INSTALLED_ICON))
        session = self.start_command(self.installed(LAUNCHER))
        self.assert_failed_start(session, "icon.png")
        self.assertEqual(session.wait_for_exit(), FAILURE_STATUS)

    def test_command_without_its_data_folder_stops_with_one_line_and_status_1(self):
        os.rename(self.installed(DATA_FOLDER), self.installed(DATA_FOLDER) + ".moved")
        session = self.start_command(self.installed(LAUNCHER))
        self.assert_failed_start(session, DATA_FOLDER)
        self.assertEqual(session.wait_for_exit(), FAILURE_STATUS)


if __name__ == "__main__":
    unittest.main()
