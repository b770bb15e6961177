"""Nothing kept is lost: games in a row and at once append whole records, and a game killed in
the middle is offered at the next start and appended with every move that stood when a new game
is started over it."""

import os
import signal
import unittest

from game_test_case import GameTestCase
from kept_games import (INTERRUPTED, KeptGameChecks, comments_of, files_beside, in_progress_text,
                        moves_of, read_collection, recorded_by_chess_pgn, tags_of, wait_for)
from resume_steps import ResumeSteps
from test_game_play import Game

OPENING = [("e2", "e4"), ("e7", "e5"), ("g1", "f3")]
FOOLS_MATE = [("f2", "f3"), ("e7", "e5"), ("g2", "g4"), ("d8", "h4")]


class KeptGamesSafetyTest(GameTestCase, KeptGameChecks, ResumeSteps):
    def play(self, game, moves):
        for origin, destination in moves:
            game.move(origin, destination)

    def end_with_draw(self, session):
        session.tap_key("d")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])

    def test_two_games_in_a_row_then_two_at_once_append_two_whole_records_each_time(self):
        data_home = self.data_home_of_its_own()
        traces = []
        for moves in (OPENING, FOOLS_MATE):
            session = self.start_board(data_home=data_home)
            self.play(Game(self, session), moves)
            self.end_with_draw(session)
            traces.append(session.stdout.lines)
        in_a_row = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual(len(in_a_row), 2)
        for kept, trace in zip(in_a_row, traces):
            self.assert_moves_as_chess_pgn_reads(kept, trace)

        both = [self.start_board(data_home=data_home) for _ in range(2)]
        games = [Game(self, session) for session in both]
        for first, second in zip(OPENING, FOOLS_MATE):
            self.play(games[0], [first])
            self.play(games[1], [second])
        for session in both:
            session.tap_key("d")
        for session in both:
            self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        collection = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual(collection[:2], in_a_row)
        at_once = collection[2:]
        self.assertEqual(len(at_once), 2)
        played = sorted(moves_of(recorded_by_chess_pgn(session.stdout.lines)[1]) for session in both)
        self.assertEqual(sorted(moves_of(game) for game in at_once), played)
        self.assertEqual(files_beside(data_home), [])

    def test_a_game_killed_after_some_moves_is_appended_once_a_new_game_starts_over_it(self):
        data_home = self.data_home_of_its_own()
        killed = self.start_board(data_home=data_home)
        game = Game(self, killed)
        for count, (origin, destination) in enumerate(OPENING, start=1):
            game.move(origin, destination)
            wait_for(lambda: len(moves_of(in_progress_text(data_home))) == count,
                     f"the game in progress saved with {count} moves")
        os.kill(killed.pid, signal.SIGKILL)
        self.assertEqual(killed.wait_for_exit(), -signal.SIGKILL)
        self.assertEqual(read_collection(data_home), "")

        again = self.start_new_game_over_offered(data_home)
        [kept] = self.assert_read_cleanly(read_collection(data_home))
        self.assert_moves_as_chess_pgn_reads(kept, killed.stdout.lines)
        self.assertEqual(len(moves_of(kept)), len(OPENING))
        self.assertEqual((tags_of(kept)["Result"], comments_of(kept)), ("*", [INTERRUPTED]))
        self.close_and_expect_success(again)
        self.assertEqual(len(self.assert_read_cleanly(read_collection(data_home))), 1)


if __name__ == "__main__":
    unittest.main()
