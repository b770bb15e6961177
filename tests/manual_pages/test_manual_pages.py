"""The manual pages as a Debian user reads them: no warning from mandoc, the options and keys of
each program exactly as its --help lists them, and the version of the build on every page and at
the top of debian/changelog."""

import os
import re
import shlex
import subprocess
import unittest

TIMEOUT_SECONDS = 60
PAGES = {"chess.6": "CHESS_PROGRAM", "chess-replay.6": "CHESS_REPLAY_PROGRAM",
         "chess-pgn.6": "CHESS_PGN_PROGRAM"}
# A line of the usage that lists one option: the option with its argument, then what it does.
USAGE_OPTION = re.compile(r"^  (--[a-z-]+(?: [A-Z]+)?)  +\S")
# The heading of the keys in the usage, and a line below it: a key or keys, then what they do.
USAGE_KEYS_HEADING = "Keys in the window:"
USAGE_KEY = re.compile(r"^  (\S+(?:, \S+)*)  +\S")
# The font macros that alternate two fonts and join their words without a blank.
ALTERNATING_FONTS = {".BR", ".RB", ".BI", ".IB", ".IR", ".RI"}
VERSION = os.environ["CHESS_VERSION"]


def page_path(name):
    return os.path.join(os.environ["CHESS_SOURCE_DIR"], "packaging", name)


def page_lines(name):
    with open(page_path(name)) as page:
        return page.read().splitlines()


def section(lines, title):
    """The lines of the section headed `.SH title`, up to the next heading."""
    start = lines.index(f".SH {title}") + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith(".SH ")), len(lines))
    return lines[start:end]


def tag_text(tag):
    """A tag line as the reader sees it: `.BI \\-\\-record " FILE"` is "--record FILE"."""
    macro, *words = shlex.split(tag)
    return ("".join(words) if macro in ALTERNATING_FONTS else " ".join(words)).replace("\\-", "-")


def listed_in_page(name, title):
    """Each tag of the section headed `title`, as text; none where the page has no such section."""
    lines = page_lines(name)
    if f".SH {title}" not in lines:
        return []
    lines = section(lines, title)
    return [tag_text(lines[i + 1]) for i, line in enumerate(lines) if line == ".TP"]


def usage_lines(variable):
    return subprocess.run([os.environ[variable], "--help"], capture_output=True, text=True,
                          timeout=TIMEOUT_SECONDS, check=True).stdout.splitlines()


def options_in_usage(variable):
    return [match.group(1) for match in map(USAGE_OPTION.match, usage_lines(variable)) if match]


def keys_in_usage(variable):
    lines = usage_lines(variable)
    if USAGE_KEYS_HEADING not in lines:
        return []
    below = lines[lines.index(USAGE_KEYS_HEADING) + 1:]
    return [match.group(1) for match in map(USAGE_KEY.match, below) if match]


class ManualPagesTest(unittest.TestCase):
    def test_mandoc_warns_of_nothing(self):
        for name in PAGES:
            with self.subTest(page=name):
                lint = subprocess.run([os.environ["CHESS_MANDOC"], "-Tlint", "-W", "warning",
                                       page_path(name)], capture_output=True, text=True,
                                      timeout=TIMEOUT_SECONDS)
                self.assertEqual((lint.returncode, lint.stdout + lint.stderr), (0, ""))

    def test_each_page_lists_exactly_the_options_of_its_program(self):
        for name, variable in PAGES.items():
            with self.subTest(page=name):
                self.assertEqual(listed_in_page(name, "OPTIONS"), options_in_usage(variable))

    def test_each_page_lists_exactly_the_keys_its_usage_names(self):
        for name, variable in PAGES.items():
            with self.subTest(page=name):
                self.assertEqual(listed_in_page(name, "KEYS"), keys_in_usage(variable))

    def test_the_pages_and_the_changelog_carry_the_version_of_the_build(self):
        for name in PAGES:
            with self.subTest(page=name):
                heading = shlex.split(page_lines(name)[0])
                self.assertEqual(heading[4], f"chess {VERSION}", heading)
        changelog = os.path.join(os.environ["CHESS_SOURCE_DIR"], "debian", "changelog")
        with open(changelog) as entries:
            newest = re.match(r"chess \(([^)-]+)(-[^)]*)?\) ", entries.readline())
        self.assertIsNotNone(newest)
        self.assertEqual(newest.group(1), VERSION)


if __name__ == "__main__":
    unittest.main()
