"""The installed game: its files under a fresh prefix, a valid menu entry, and a start the way
a menu starts it, from the installed data folder with the repository out of reach."""

import configparser
import filecmp
import os
import shlex
import shutil
import subprocess
import tempfile
import unittest
from unittest import mock

import test_startup_failures as startup_failures
from game_session import program_path, repository_root
from game_test_case import GAME_KEY, GameTestCase, shows_board
from square_pictures import shows
from starting_position import STARTING_POSITION
from test_title_screen import shows_title

INSTALL_TIMEOUT_SECONDS = 120
PROGRAM = os.path.join("bin", "chess")
DATA_FOLDER = os.path.join("share", "chess")
MENU_ENTRY = os.path.join("share", "applications", "chess.desktop")
THEME_ICON_SIZE = 64
THEME_ICON = os.path.join("share", "icons", "hicolor", f"{THEME_ICON_SIZE}x{THEME_ICON_SIZE}",
                          "apps", "chess.png")
ENTRY_GROUP = "Desktop Entry"
EXPECTED_ENTRY = {
    "Type": "Application",
    "Name": "Chess",
    "Icon": "chess",
    "Categories": "Game;BoardGame;",
}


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


def files_under(folder):
    """Every file below the folder, as paths relative to it."""
    return sorted(os.path.relpath(os.path.join(parent, name), folder)
                  for parent, _, names in os.walk(folder) for name in names)


def read_menu_entry(path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys of a menu entry are case-sensitive
    entry.read(path)
    return entry[ENTRY_GROUP]


class InstallTest(GameTestCase):
    # The start-up failure tests' own check of a stop with one line on stderr.
    assert_failed_start = startup_failures.StartupFailureTest.assert_failed_start

    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="chess-prefix-")
        self.addCleanup(shutil.rmtree, self.prefix)
        build = build_directory()
        result = subprocess.run([cmake_of(build), "--install", build, "--prefix", self.prefix],
                                capture_output=True, text=True, timeout=INSTALL_TIMEOUT_SECONDS)
        self.assertEqual(result.returncode, 0, result.stderr)

    def installed(self, relative):
        return os.path.join(self.prefix, relative)

    def start_from_menu_entry(self):
        """Starts the game as a menu does: the entry's command in the entry's folder."""
        entry = read_menu_entry(self.installed(MENU_ENTRY))
        command = shlex.split(entry["Exec"])
        with mock.patch.dict(os.environ, CHESS_PROGRAM=command[0]):
            return self.start_game(working_directory=entry["Path"])

    def test_game_assets_and_icon_land_under_the_prefix(self):
        self.assertTrue(os.access(self.installed(PROGRAM), os.X_OK))
        source_assets = os.path.join(repository_root(), "assets")
        installed_assets = os.path.join(self.installed(DATA_FOLDER), "assets")
        names = files_under(source_assets)
        self.assertEqual(files_under(installed_assets), names)
        _, differing, unreadable = filecmp.cmpfiles(source_assets, installed_assets, names,
                                                    shallow=False)
        self.assertEqual(differing + unreadable, [])
        icon = self.installed(THEME_ICON)
        self.assertTrue(filecmp.cmp(icon, os.path.join(source_assets, "icon.png"), shallow=False))
        size = subprocess.run(["identify", "-format", "%w %h", icon], capture_output=True,
                              text=True, check=True).stdout
        self.assertEqual(size, f"{THEME_ICON_SIZE} {THEME_ICON_SIZE}")

    def test_menu_entry_is_valid_and_names_the_installed_game(self):
        validator = shutil.which("desktop-file-validate")
        self.assertIsNotNone(validator, "desktop-file-validate (desktop-file-utils) is missing")
        result = subprocess.run([validator, self.installed(MENU_ENTRY)], capture_output=True,
                                text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        entry = read_menu_entry(self.installed(MENU_ENTRY))
        self.assertEqual({key: entry.get(key) for key in EXPECTED_ENTRY}, EXPECTED_ENTRY)
        self.assertEqual(shlex.split(entry["Exec"]), [self.installed(PROGRAM)])
        self.assertEqual(entry["Path"], self.installed(DATA_FOLDER))

    def test_menu_entry_starts_the_game_with_the_installed_assets(self):
        session = self.start_from_menu_entry()
        session.wait_for_window()
        session.wait_for_frame(shows_title, "the title texts")
        session.capture(save_as="installed_title_screen")
        session.focus_window()
        self.press_until(session, GAME_KEY, shows_board, "the board")
        frame = session.capture(save_as="installed_board")
        for row, codes in enumerate(STARTING_POSITION):
            for column, code in enumerate(codes):
                self.assertTrue(shows(frame, code, column, row), (code, column, row))
        self.close_and_expect_success(session)

    def test_without_the_installed_assets_the_game_stops(self):
        data = self.installed(DATA_FOLDER)
        os.rename(os.path.join(data, "assets"), os.path.join(data, "assets.moved"))
        session = self.start_from_menu_entry()
        self.assert_failed_start(session, "icon.png")


if __name__ == "__main__":
    unittest.main()
