"""Every game played in the window is appended to the collection in the data folder, with the
result the board or the players gave it."""

import calendar
import math
import os
import tempfile
import time
import unittest

from game_test_case import GAME_KEY, GameTestCase, shows_board
from kept_games import (INTERRUPTED, KeptGameChecks, comments_of, files_beside,
                        in_progress_text, moves_of, play_as_kept, read_collection, tags_of)
from resume_steps import ResumeSteps
from test_game_play import Game

OPENING = [("e2", "e4"), ("e7", "e5"), ("g1", "f3")]
FOOLS_MATE = [("f2", "f3"), ("e7", "e5"), ("g2", "g4"), ("d8", "h4")]
DATE = r"\d{4}\.\d{2}\.\d{2}"
TIME = r"\d{2}:\d{2}:\d{2}"
# Long enough on the title screen that a record dated from the program's start shows it.
TITLE_SCREEN_SECONDS = 2
POLL_SECONDS = 0.05

# name, moves, how the game ends, its result and termination, a comment the record ends with. A
# closed window leaves the game to resume: it is appended once a new game is started over it.
ENDINGS = [
    ("draw_key", OPENING, "d", "1/2-1/2", "normal", "The players agreed a draw"),
    ("checkmate_key", OPENING, "c", "1-0", "normal", "The players declared black checkmated"),
    ("fools_mate_then_the_draw_key", FOOLS_MATE, "d", "0-1", "normal", None),
    ("window_closed", OPENING, "close", "*", "unterminated", INTERRUPTED),
]


class KeptGamesTest(GameTestCase, KeptGameChecks, ResumeSteps):
    def test_each_ending_appends_one_record_with_its_result(self):
        for name, moves, ending, result, termination, comment in ENDINGS:
            with self.subTest(ending=name):
                session = self.start_board()
                game = Game(self, session)
                game.refused("e2", "e5")
                for origin, destination in moves:
                    game.move(origin, destination)
                if ending == "close":
                    session.request_close()
                else:
                    session.tap_key(ending)
                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [])
                if ending == "close":
                    self.assertEqual(read_collection(session.data_home), "")
                    self.assertEqual(len(moves_of(in_progress_text(session.data_home))),
                                     len(moves))
                    self.close_and_expect_success(
                        self.start_new_game_over_offered(session.data_home))

                [kept] = self.assert_read_cleanly(read_collection(session.data_home))
                self.assert_moves_as_chess_pgn_reads(kept, session.stdout.lines)
                tags = tags_of(kept)
                self.assertEqual(list(tags)[:7],
                                 ["Event", "Site", "Date", "Round", "White", "Black", "Result"])
                self.assertEqual((tags["Result"], tags["Termination"], tags["PlyCount"]),
                                 (result, termination, str(len(moves))))
                self.assertEqual([tags[name] for name in ("Event", "Site", "Round", "White",
                                                           "Black")], ["?"] * 5)
                for tag, pattern in (("Date", DATE), ("Time", TIME), ("UTCDate", DATE),
                                     ("UTCTime", TIME)):
                    self.assertRegex(tags[tag], f"^{pattern}$")
                self.assertTrue(kept.rstrip().endswith(" " + result), kept)
                self.assertEqual(comments_of(kept), [comment] if comment else [])
                self.assertEqual(files_beside(session.data_home), [])

    def test_the_date_and_time_are_when_the_game_started_not_when_the_program_did(self):
        session = self.start_title_screen()
        shown = time.time()
        while time.time() < shown + TITLE_SCREEN_SECONDS:
            time.sleep(POLL_SECONDS)
        pressed = math.floor(time.time())
        self.press_until(session, GAME_KEY, shows_board, "the board")
        on_the_board = time.time()
        Game(self, session).move("e2", "e4")
        session.tap_key("d")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)

        [kept] = self.assert_read_cleanly(read_collection(session.data_home))
        tags = tags_of(kept)
        started = calendar.timegm(time.strptime(f"{tags['UTCDate']} {tags['UTCTime']}",
                                                "%Y.%m.%d %H:%M:%S"))
        self.assertTrue(pressed <= started <= on_the_board, (pressed, started, on_the_board))
        local = time.localtime(started)
        self.assertEqual((tags["Date"], tags["Time"]),
                         (time.strftime("%Y.%m.%d", local), time.strftime("%H:%M:%S", local)))

    def test_a_game_in_which_no_move_stood_keeps_nothing(self):
        session = self.start_board()
        game = Game(self, session)
        game.refused("e2", "e5")
        session.tap_key("d")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(read_collection(session.data_home), "")
        self.assertEqual(files_beside(session.data_home), [])

    def test_the_command_line_chooses_where_the_game_is_kept(self):
        folder = tempfile.TemporaryDirectory(prefix="chess-named-")
        self.addCleanup(folder.cleanup)
        named = os.path.join(folder.name, "mine.pgn")
        for arguments in (("--record", named), ("--no-record",)):
            with self.subTest(arguments=arguments):
                session = self.start_board(arguments=arguments)
                game = Game(self, session)
                for origin, destination in OPENING:
                    game.move(origin, destination)
                session.tap_key("d")
                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
                self.assertEqual(read_collection(session.data_home), "")
                self.assertEqual(files_beside(session.data_home), [])
        with open(named, encoding="utf-8") as kept:
            [game] = self.assert_read_cleanly(kept.read())
        self.assertEqual(moves_of(game), ["e4", "e5", "Nf3"])
        self.assertEqual(os.listdir(folder.name), ["mine.pgn"])

    def test_without_its_trace_the_game_is_still_kept(self):
        session = self.start_board(arguments=("--no-trace",))
        play_as_kept(session, session.data_home, OPENING)
        session.tap_key("d")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual((session.stdout.lines, session.stderr.lines), ([], []))
        [kept] = self.assert_read_cleanly(read_collection(session.data_home))
        self.assertEqual((moves_of(kept), tags_of(kept)["Result"]), (["e4", "e5", "Nf3"], "1/2-1/2"))


if __name__ == "__main__":
    unittest.main()
