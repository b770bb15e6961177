"""The real chess-pgn at the edges of its input: traces of several megabytes, a line longer than
any read it makes, and a game killed while it wrote its very first board dump."""

import os
import subprocess
import unittest

from pgn_checks import games_of, moves_of

TIMEOUT_SECONDS = 300
BAD_INPUT = 2
# The knights go out and back: every drop a legal move, so a round can repeat without end.
KNIGHT_ROUND = "drag b1 c3\ndrag b8 c6\ndrag c3 b1\ndrag c6 b8\n"
KNIGHT_MOVES = ["Nc3", "Nc6", "Nb1", "Nb8"]
# About 4 kB of trace a round: some 6 MB in all.
LONG_GAME_ROUNDS = 1500
MEGABYTE = 1 << 20
# A line the game never writes, so the record passes over it, whatever its length.
NOISE_LINE_BYTES = 3 * MEGABYTE + 1
DUMP_LINES = 27


def replayed(script):
    return subprocess.run([os.environ["CHESS_REPLAY_PROGRAM"]], input=script, capture_output=True,
                          text=True, timeout=TIMEOUT_SECONDS, check=True).stdout


def chess_pgn(trace):
    result = subprocess.run([os.environ["CHESS_PGN_PROGRAM"]], input=trace, capture_output=True,
                            text=True, timeout=TIMEOUT_SECONDS)
    return result.returncode, result.stdout, result.stderr


class LongTraceTest(unittest.TestCase):
    def test_a_trace_of_several_megabytes_gives_every_move(self):
        trace = replayed(KNIGHT_ROUND * LONG_GAME_ROUNDS)
        self.assertGreater(len(trace), 5 * MEGABYTE)
        status, out, errors = chess_pgn(trace)
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual(len(games_of(out)), 1)
        self.assertEqual(moves_of(out), KNIGHT_MOVES * LONG_GAME_ROUNDS)

    def test_a_line_longer_than_megabytes_between_the_dumps_is_passed_over(self):
        first, both = replayed(KNIGHT_ROUND), replayed(KNIGHT_ROUND * 2)
        trace = first + "x" * NOISE_LINE_BYTES + "\n" + both[len(first):]
        status, out, errors = chess_pgn(trace)
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual(moves_of(out), KNIGHT_MOVES * 2)


class FirstDumpCutShortTest(unittest.TestCase):
    """The game killed while it wrote its first dump: the trace ends somewhere inside it."""

    def test_the_record_is_empty_and_the_dump_named_as_incomplete(self):
        lines = replayed("drag e2 e4\n").splitlines(keepends=True)
        dump_start = lines.index("\n")  # the empty line that opens the dump
        self.assertEqual(len(lines) - dump_start, DUMP_LINES)
        before = "".join(lines[:dump_start])
        board_rows = "".join(lines[dump_start:dump_start + 9])
        cuts = {
            "after its empty line": lines[dump_start],
            "in its first board row": lines[dump_start] + lines[dump_start + 1][:7],
            "after its first board row": "".join(lines[dump_start:dump_start + 2]),
            "after its board": board_rows,
            "in its last row": "".join(lines[dump_start:-1]) + lines[-1][:5],
        }
        for where, dump_part in cuts.items():
            with self.subTest(cut=where):
                status, out, errors = chess_pgn(before + dump_part)
                self.assertEqual(status, BAD_INPUT)
                self.assertEqual(len(games_of(out)), 1, out)
                self.assertEqual(moves_of(out), [])
                self.assertEqual(len(errors.splitlines()), 1, errors)
                self.assertTrue(errors.startswith(f"chess-pgn: line {dump_start + 1}: "), errors)
                self.assertIn("incomplete", errors)


if __name__ == "__main__":
    unittest.main()
