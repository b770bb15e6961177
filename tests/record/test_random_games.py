"""Random games through chess-replay, recorded by chess-pgn and read back by pgn-extract.

pgn-extract writes every move again in its own notation, checks and mates judged by itself, and
gives the final position as FEN. So each record must come back move for move as chess-pgn wrote
it, end on the board of the last move the trace shows, and a move the record ends on must be one
that pgn-extract refuses too, unless it is a pawn's step onto its last row, which the game makes
without promoting.
"""

import os
import random
import re
import subprocess
import unittest

from pgn_checks import (boards_after_moves, changed_squares, closing_comment, fen_board, games_of,
                        moves_of, placement_of, read_back, STARTING_BOARD)
from random_games import play_random_game

# The plain build plays them all; under the sanitizers, where each game costs four times as much,
# a third of them still looks for memory faults in both programs.
GAMES = int(os.environ.get("CHESS_RANDOM_GAMES",
                           "100" if os.environ.get("CHESS_SANITIZED") == "1" else "300"))
DRAGS_PER_GAME = 120
SEED = int(os.environ.get("CHESS_RANDOM_SEED", "12"))
RECORD_TIMEOUT_SECONDS = 60
DEPARTURE = re.compile(r"^([a-h][1-8])[-x]([a-h][1-8]) ")


def record_of(trace):
    result = subprocess.run([os.environ["CHESS_PGN_PROGRAM"]], input=trace, capture_output=True,
                            text=True, timeout=RECORD_TIMEOUT_SECONDS)
    return result.returncode, result.stdout, result.stderr


def with_move_appended(game, move):
    """The record with the comment and the result replaced by one more move."""
    text = re.sub(r"\{[^}]*\}", " ", game).rstrip()
    return text[:text.rstrip().rfind(" ")] + " " + move + " *\n\n"


class RandomGamesTest(unittest.TestCase):
    def test_pgn_extract_reads_each_record_as_it_was_written(self):
        rng = random.Random(SEED)
        records, traces = [], []
        for number in range(GAMES):
            script, trace = play_random_game(os.environ["CHESS_REPLAY_PROGRAM"], rng,
                                             DRAGS_PER_GAME)
            status, pgn, errors = record_of(trace)
            self.assertEqual((status, errors), (0, ""), f"game {number}:\n{script}")
            records.append(pgn)
            traces.append((script, trace))

        read, complaints = read_back("".join(records))
        self.assertEqual(complaints, "")
        read_games = games_of(read)
        self.assertEqual(len(read_games), GAMES)
        for number, (written, again, (script, trace)) in enumerate(zip(records, read_games,
                                                                        traces)):
            with self.subTest(game=number):
                self.check_game(written, again, trace, script)

    def check_game(self, written, again, trace, script):
        moves = moves_of(written)
        self.assertEqual(moves_of(again), moves, script)
        boards = boards_after_moves(trace)
        comment = closing_comment(written)
        if comment is None:
            self.assertEqual(len(moves), len(boards), script)
        else:
            self.assertLess(len(moves), len(boards), script)
        board = boards[len(moves) - 1] if moves else STARTING_BOARD
        self.assertEqual(fen_board(again), placement_of(board), script)
        if comment is not None:
            self.check_departure(written, comment, board, boards[len(moves)], script)

    def check_departure(self, written, comment, before, after, script):
        found = DEPARTURE.match(comment)
        self.assertIsNotNone(found, comment)
        origin, target = found.groups()
        self.assertLessEqual({origin, target}, changed_squares(before, after), script)
        accepted, _ = read_back(with_move_appended(written, f"{origin}-{target}"))
        column, row = "abcdefgh".index(target[0]), 8 - int(target[1])
        onto_last_row = after[row][column] in (("wpawn", "bpawn")[row == 7],) and row in (0, 7)
        self.assertEqual(bool(games_of(accepted)), onto_last_row, f"{comment}\n{script}")


if __name__ == "__main__":
    unittest.main()
