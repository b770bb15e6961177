"""An interrupt, a termination or a hang-up ends the game as a closed window does: the game left
to resume, the trace drained, and an exit status that names the signal; unless the game was
started with the signal ignored, which it then leaves ignored."""

import os
import signal
import unittest

from game_test_case import GameTestCase
from kept_games import (KeptGameChecks, files_beside, game_file_of, read_collection,
                        recorded_by_chess_pgn, tags_of)
from resume_steps import in_progress_of, kept_entries
from test_game_play import Game

OPENING = [("e2", "e4"), ("e7", "e5")]
SIGNALS = [(signal.SIGINT, 130), (signal.SIGTERM, 143), (signal.SIGHUP, 129)]
# Starts the program with the signals named ignored, as a shell does for its background jobs.
IGNORING = 'trap "" {}; exec "$0" "$@"'
# The command lines that start the game with one of them ignored.
IGNORED_AT_START = [
    (signal.SIGHUP, ["nohup"]),
    (signal.SIGINT, ["sh", "-c", IGNORING.format("INT")]),
    (signal.SIGTERM, ["sh", "-c", IGNORING.format("TERM")]),
]


class EndingSignalsTest(GameTestCase, KeptGameChecks):
    def test_each_signal_leaves_the_game_to_resume_and_exits_with_its_status(self):
        for number, status in SIGNALS:
            with self.subTest(signal=number.name):
                session = self.start_board()
                game = Game(self, session)
                for origin, destination in OPENING:
                    game.move(origin, destination)
                session.send_signal(number)
                self.assertEqual(session.wait_for_exit(), status, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [])
                # The last dump arrived whole: chess-pgn finds nothing cut short.
                self.assertEqual(recorded_by_chess_pgn(session.stdout.lines)[0], 0)
                # Nothing appended: the game in progress stays, whole, for the next start.
                self.assertEqual(read_collection(session.data_home), "")
                # One file and its lock, named by the game.
                in_progress = os.path.basename(game_file_of(session))
                self.assertEqual(files_beside(session.data_home),
                                 [in_progress, in_progress + ".lock"])
                [kept] = self.assert_read_cleanly(in_progress_of(session))
                self.assertEqual(in_progress, "games.pgn.in-progress-" + tags_of(kept)["GameId"])
                self.assert_moves_as_chess_pgn_reads(kept, session.stdout.lines)
                self.assertEqual(tags_of(kept)["Result"], "*")
                self.assertEqual(kept_entries(in_progress_of(session)), ["drop"] * len(OPENING))

    def test_a_signal_ignored_at_start_stays_ignored_and_the_game_plays_on(self):
        for number, wrapper in IGNORED_AT_START:
            with self.subTest(signal=number.name):
                session = self.start_board(wrapper=wrapper)
                session.send_signal(number)
                Game(self, session).move(*OPENING[0])
                self.close_and_expect_success(session)

    def test_the_quit_signal_keeps_its_default(self):
        session = self.start_board()
        session.send_signal(signal.SIGQUIT)
        self.assertEqual(session.wait_for_exit(), -signal.SIGQUIT)


if __name__ == "__main__":
    unittest.main()
