"""The real chess-pgn at the edges of its input: traces of several megabytes, a line as long as a
trace line may be and one byte longer, whole or in pieces, and a game killed while it wrote its
very first board dump."""

import fcntl
import os
import subprocess
import tempfile
import termios
import time
import unittest

from pgn_checks import games_of, moves_of

TIMEOUT_SECONDS = 300
POLL_SECONDS = 0.005
BAD_INPUT = 2
# The knights go out and back: every drop a legal move, so a round can repeat without end.
KNIGHT_ROUND = "drag b1 c3\ndrag b8 c6\ndrag c3 b1\ndrag c6 b8\n"
KNIGHT_MOVES = ["Nc3", "Nc6", "Nb1", "Nb8"]
# About 4 kB of trace a round: some 8 MB in all, from a script of several read blocks.
LONG_GAME_ROUNDS = 2000
SCRIPT_READ_BYTES = 1024 + 64 * 1024  # the most chess-replay's first read asks for
SHIFT_LINE = "x\n"
# The longest line chess-pgn reads, without its line end; the game writes none near as long.
LONGEST_LINE_BYTES = 4096
TRACE_READ_BYTES = LONGEST_LINE_BYTES + 64 * 1024  # the most chess-pgn's first read asks for
DUMP_LINES = 27


def replayed(script):
    return subprocess.run([os.environ["CHESS_REPLAY_PROGRAM"]], input=script, capture_output=True,
                          text=True, timeout=TIMEOUT_SECONDS, check=True).stdout


def chess_pgn(trace, from_file=False):
    """(status, record, complaints) of chess-pgn given the trace through a pipe, or from a file,
    whose reads, unlike a pipe's, fill as much as chess-pgn asks for."""
    if not from_file:
        result = subprocess.run([os.environ["CHESS_PGN_PROGRAM"]], input=trace,
                                capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
        return result.returncode, result.stdout, result.stderr
    with tempfile.TemporaryFile("w+") as file:
        file.write(trace)
        file.seek(0)
        result = subprocess.run([os.environ["CHESS_PGN_PROGRAM"]], stdin=file,
                                capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    return result.returncode, result.stdout, result.stderr


def chess_pgn_in_pieces(pieces):
    """(status, record, complaints) of chess-pgn given the trace through a pipe, each piece
    written once chess-pgn has read the one before, so that each comes in a read of its own."""
    record = subprocess.Popen([os.environ["CHESS_PGN_PROGRAM"]], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    unread = bytearray(4)
    for piece in pieces:
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while fcntl.ioctl(record.stdin.fileno(), termios.FIONREAD, unread) == 0 and \
                int.from_bytes(unread, "little") > 0 and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        try:
            record.stdin.write(piece)
            record.stdin.flush()
        except BrokenPipeError:
            break  # it stopped reading at the line it refused
    out, errors = record.communicate(timeout=TIMEOUT_SECONDS)
    return record.returncode, out, errors


class LongTraceTest(unittest.TestCase):
    def test_a_trace_of_several_megabytes_gives_every_move(self):
        script = KNIGHT_ROUND * LONG_GAME_ROUNDS
        self.assertGreater(len(script), SCRIPT_READ_BYTES)
        # A round's trace is 4096 bytes to the byte, so each block chess-pgn reads from a file
        # would end on a line end; a short line the record passes over puts the ends mid-line,
        # where the part line must be kept for the next block.
        trace = SHIFT_LINE + replayed(script)
        self.assertGreater(len(trace), 100 * TRACE_READ_BYTES)
        self.assertNotEqual(trace[TRACE_READ_BYTES - 1], "\n")
        for from_file in (False, True):
            with self.subTest(from_file=from_file):
                status, out, errors = chess_pgn(trace, from_file)
                self.assertEqual((status, errors), (0, ""))
                self.assertEqual(len(games_of(out)), 1)
                self.assertEqual(moves_of(out), KNIGHT_MOVES * LONG_GAME_ROUNDS)

    def test_a_line_at_the_length_limit_is_passed_over_and_one_byte_longer_refused(self):
        first, both = replayed(KNIGHT_ROUND), replayed(KNIGHT_ROUND * 2)
        noise_line = len(first.splitlines()) + 1
        # (extra bytes on the line, status, complaint, moves)
        cases = [
            (0, 0, "", KNIGHT_MOVES * 2),
            (1, BAD_INPUT, f"chess-pgn: line {noise_line}: longer than {LONGEST_LINE_BYTES} "
             "bytes, which no trace line is\n", KNIGHT_MOVES),
        ]
        # The line whole, or in three writes: one ending inside it, one ending a byte short of
        # the limit, the rest.
        for extra, expected_status, complaint, moves in cases:
            line = "x" * (LONGEST_LINE_BYTES + extra) + "\n"
            trace = first + line + both[len(first):]
            cuts = [len(first) + 100, len(first) + LONGEST_LINE_BYTES - 1]
            pieces = [trace[:cuts[0]], trace[cuts[0]:cuts[1]], trace[cuts[1]:]]
            for how, run in (("whole", lambda: chess_pgn(trace)),
                             ("in pieces", lambda: chess_pgn_in_pieces(pieces))):
                with self.subTest(length=LONGEST_LINE_BYTES + extra, given=how):
                    status, out, errors = run()
                    self.assertEqual((status, errors), (expected_status, complaint))
                    self.assertEqual(moves_of(out), moves)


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
