"""The font lookup's answer kept from one start to the next: the title's texts look the same
whether the game looked the font up or took the answer kept, a start that takes it opens none of
fontconfig's configuration, and an answer that is junk, a link or kept under another
configuration is looked past and replaced."""

import os
import re
import stat
import tempfile
import time
import unittest

from game_test_case import GameTestCase
from test_title_screen import shows_title

# A configuration of its own that offers only the DejaVu faces, so the texts come out in
# another font than the game's.
DEJAVU_ONLY = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>{cache}</cachedir></fontconfig>
"""
JUNK = b"\x7fELF not an answer at all\n"
AN_HOUR = 3600
VICTIM_TEXT = "a file of the user's that the game must not write\n"
# A configuration file fontconfig opens, as strace shows it: 'openat(AT_FDCWD, "/etc/fonts/...'.
CONFIGURATION_OPENED = re.compile(r'open(at)?\(.*"[^"]*fonts\.conf"')


def age_all(folder):
    """Sets the folder and everything in it an hour back."""
    past = time.time() - AN_HOUR
    for path, _, files in os.walk(folder):
        for name in files:
            os.utime(os.path.join(path, name), (past, past))
        os.utime(path, (past, past))


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


class FontAnswerTest(GameTestCase):
    def setUp(self):
        self.answer = os.path.join(os.environ["XDG_CACHE_HOME"], "chess", "font-lookup")
        self.remove_answer()
        self.addCleanup(self.remove_answer)
        # One for every start of the test: fontconfig looks for fonts under it, so an answer
        # holds for the data folder it was kept under alone.
        data_home = tempfile.TemporaryDirectory(prefix="chess-data-")
        self.addCleanup(data_home.cleanup)
        self.data_home = data_home.name

    def remove_answer(self):
        if os.path.lexists(self.answer):
            os.remove(self.answer)

    def scratch_folder(self):
        """A folder of the test's own, removed after it."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        return folder.name

    def scratch_file(self, name, text, folder=None):
        """The path of a new file holding the text, in a scratch folder unless one is named."""
        path = os.path.join(folder or self.scratch_folder(), name)
        with open(path, "w") as written:
            written.write(text)
        return path

    def title(self, save_as, variables=None):
        """The first title frame of a game, and whether it opened fontconfig's configuration."""
        log = os.path.join(self.scratch_folder(), "calls")
        # The leak checker cannot run under a tracer; the other tests run it.
        sanitizer = ":".join(option for option in (os.environ.get("ASAN_OPTIONS"),
                                                   "detect_leaks=0") if option)
        session = self.start_game(data_home=self.data_home,
                                  variables={"ASAN_OPTIONS": sanitizer, **(variables or {})},
                                  wrapper=(os.environ["CHESS_STRACE"], "-f", "-qq",
                                           "--seccomp-bpf", "-o", log,
                                           "-e", "trace=open,openat"))
        session.wait_for_window()
        frame = session.wait_for_frame(shows_title, "the title texts")
        session.capture(save_as=save_as)
        self.close_and_expect_success(session)
        with open(log, encoding="utf-8", errors="replace") as calls:
            opened = CONFIGURATION_OPENED.search(calls.read()) is not None
        return frame, opened

    def assert_kept_for_the_user_alone(self):
        status = os.lstat(self.answer)
        self.assertTrue(stat.S_ISREG(status.st_mode))
        self.assertEqual(status.st_uid, os.geteuid())
        self.assertEqual(stat.S_IMODE(status.st_mode), 0o600)

    def test_the_title_looks_the_same_with_the_answer_kept_and_no_configuration_is_read(self):
        looked_up, read_then = self.title("title_font_looked_up")
        self.assertTrue(read_then, "the first start read no fontconfig configuration")
        self.assert_kept_for_the_user_alone()
        kept, read_again = self.title("title_font_answer_kept")
        self.assertTrue(kept.same_picture(looked_up), "the kept answer drew other texts")
        self.assertFalse(read_again, "a start with the answer kept still read fontconfig's "
                                     "configuration")

    def test_junk_a_link_or_another_configurations_answer_is_looked_past_and_replaced(self):
        reference, _ = self.title("title_font_reference")
        with self.subTest("junk"):
            with open(self.answer, "wb") as junk:
                junk.write(JUNK)
            frame, read = self.title("title_font_after_junk")
            self.assertTrue(frame.same_picture(reference))
            self.assertTrue(read)
            self.assertNotEqual(read_bytes(self.answer), JUNK)
            self.assert_kept_for_the_user_alone()
        with self.subTest("a link"):
            victim = self.scratch_file("victim", VICTIM_TEXT)
            os.remove(self.answer)
            os.symlink(victim, self.answer)
            frame, read = self.title("title_font_after_a_link")
            self.assertTrue(frame.same_picture(reference))
            self.assertTrue(read)
            with open(victim) as untouched:
                self.assertEqual(untouched.read(), VICTIM_TEXT)
            self.assert_kept_for_the_user_alone()
        with self.subTest("kept under another configuration"):
            folder = self.scratch_folder()
            configuration = self.scratch_file("fonts.conf", DEJAVU_ONLY.format(cache=folder),
                                              folder)
            other_configuration = {"FONTCONFIG_FILE": configuration}
            # The first start writes fontconfig's cache there; an answer that rests on files
            # changed as it was looked up is not kept, so they are set back before the second.
            self.title("title_font_dejavu_only", other_configuration)
            age_all(folder)
            before = read_bytes(self.answer)
            other, _ = self.title("title_font_dejavu_only", other_configuration)
            self.assertFalse(other.same_picture(reference),
                             "the other configuration's font drew the same texts")
            self.assertNotEqual(read_bytes(self.answer), before,
                                "no answer kept under the other configuration")
            frame, read = self.title("title_font_after_another_configuration")
            self.assertTrue(frame.same_picture(reference))
            self.assertTrue(read)

if __name__ == "__main__":
    unittest.main()
