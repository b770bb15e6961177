"""A game played in the real window, its trace from standard output piped through chess-pgn,
and the record read back by pgn-extract."""

import os
import subprocess
import sys
import unittest

from board_dump import find_dumps
from game_test_case import GameTestCase
from test_game_play import Game

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "record"))
from pgn_checks import fen_board, games_of, moves_of, placement_of, read_back  # noqa: E402

RECORD_TIMEOUT_SECONDS = 60
SCHOLARS_MATE = [("e2", "e4"), ("e7", "e5"), ("d1", "h5"), ("b8", "c6"), ("f1", "c4"),
                 ("g8", "f6"), ("h5", "f7")]
EXPECTED_RECORD = """\
[Event "?"]
[Site "?"]
[Date "????.??.??"]
[Round "?"]
[White "?"]
[Black "?"]
[Result "1-0"]

1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0

"""


class RecordWindowTest(GameTestCase):
    def test_a_game_in_the_window_is_recorded_as_pgn_extract_reads_it(self):
        session = self.start_board()
        game = Game(self, session)
        # A pawn three squares forward is refused and leaves nothing in the record.
        game.refused("e2", "e5")
        for origin, destination in SCHOLARS_MATE:
            game.move(origin, destination)
        session.capture(save_as="record_window")
        self.close_and_expect_success(session)

        trace = "\n".join(session.stdout.lines) + "\n"
        recorded = subprocess.run([os.environ["CHESS_PGN_PROGRAM"]], input=trace,
                                  capture_output=True, text=True, timeout=RECORD_TIMEOUT_SECONDS)
        self.assertEqual((recorded.returncode, recorded.stderr), (0, ""))
        self.assertEqual(recorded.stdout, EXPECTED_RECORD)

        read, complaints = read_back(recorded.stdout)
        self.assertEqual(complaints, "")
        [again] = games_of(read)
        self.assertEqual(moves_of(again), moves_of(recorded.stdout))
        last_board = find_dumps(session.stdout.lines)[-1][0]
        self.assertEqual(fen_board(again), placement_of(last_board))


if __name__ == "__main__":
    unittest.main()
