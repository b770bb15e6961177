"""The real chess-pgn: where it reads from, what it writes where, and its exit status."""

import os
import subprocess
import tempfile
import unittest

from pgn_checks import closing_comment, games_of, moves_of, read_back

TIMEOUT_SECONDS = 120
BAD_INPUT = 2
OPENING = "drag e2 e4\ndrag e7 e5\ndrag g1 f3\n"
# Castles through f1, which the knight on e3 watches: the record ends there.
CASTLING_THROUGH_CHECK = ("drag g1 f3\ndrag g8 h6\ndrag g2 g3\ndrag h6 g4\ndrag f1 g2\n"
                          "drag g4 e3\ndrag e1 g1\n")
KNIGHT_SHUFFLE = "drag b8 c6\ndrag d1 e2\ndrag c6 b8\ndrag e2 d1\n"
# The bishop takes the rook on h1, the rook from a1 comes round to take it back there, and the
# game castles with that rook.
CASTLING_WITH_ANOTHER_ROOK = ("drag g2 g4\ndrag b7 b6\ndrag g1 f3\ndrag c8 b7\ndrag f3 d4\n"
                              "drag b7 h1\ndrag h2 h4\ndrag a7 a6\ndrag a2 a4\ndrag a6 a5\n"
                              "drag a1 a3\ndrag e7 e6\ndrag a3 h3\ndrag b8 c6\ndrag h3 h1\n"
                              "drag g8 e7\ndrag f1 g2\ndrag e7 g6\ndrag e1 g1\n")


def replayed(script):
    return subprocess.run([os.environ["CHESS_REPLAY_PROGRAM"]], input=script, capture_output=True,
                          text=True, timeout=TIMEOUT_SECONDS, check=True).stdout


def chess_pgn(*arguments, given=""):
    result = subprocess.run([os.environ["CHESS_PGN_PROGRAM"], *arguments], input=given,
                            capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    return result.returncode, result.stdout, result.stderr


class ChessPgnProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def trace_file(self, text):
        path = os.path.join(self.folder.name, "game.trace")
        with open(path, "w") as trace:
            trace.write(text)
        return path

    def assert_one_complaint(self, errors):
        self.assertEqual(len(errors.splitlines()), 1, errors)
        self.assertTrue(errors.startswith("chess-pgn: "), errors)

    def test_standard_input_and_a_named_file_give_the_same_record(self):
        trace = replayed(OPENING)
        from_input = chess_pgn(given=trace)
        self.assertEqual(from_input, (0, from_input[1], ""))
        self.assertEqual(moves_of(from_input[1]), ["e4", "e5", "Nf3"])
        self.assertEqual(chess_pgn(self.trace_file(trace)), from_input)

    def test_no_dump_writes_nothing_but_one_complaint(self):
        status, out, errors = chess_pgn(given="valid move\n[]\n")
        self.assertEqual((status, out), (BAD_INPUT, ""))
        self.assert_one_complaint(errors)

    def test_a_last_dump_cut_short_keeps_the_moves_before_it(self):
        trace = replayed(OPENING)
        cut = trace[:trace.rindex("['wrook'") + len("['wrook', 'wkn")]
        status, out, errors = chess_pgn(self.trace_file(cut))
        self.assertEqual(status, BAD_INPUT)
        self.assertEqual(moves_of(out), ["e4", "e5"])
        self.assert_one_complaint(errors)
        self.assertIn("incomplete", errors)

    def test_a_change_of_more_than_one_move_is_named_by_its_line(self):
        # The second game's first dump follows the first game's last: d4 where e4 stood.
        first, second = replayed("drag e2 e4\n"), replayed("drag d2 d4\n")
        dump_line = len(first.splitlines()) + second.splitlines().index("") + 1
        status, out, errors = chess_pgn(given=first + second)
        self.assertEqual(status, BAD_INPUT)
        self.assertEqual(moves_of(out), ["e4"])
        self.assert_one_complaint(errors)
        self.assertIn(f"line {dump_line}:", errors)

    def test_a_record_that_ends_early_still_reads_the_whole_trace(self):
        # Far more trace than a pipe holds follows the end of the record; the game writing it
        # must not be cut off.
        script = CASTLING_THROUGH_CHECK + KNIGHT_SHUFFLE * 200
        replay = subprocess.Popen([os.environ["CHESS_REPLAY_PROGRAM"]], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)
        record = subprocess.Popen([os.environ["CHESS_PGN_PROGRAM"]], stdin=replay.stdout,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        replay.stdout.close()
        replay.stdin.write(script)
        replay.stdin.close()
        out, errors = record.communicate(timeout=TIMEOUT_SECONDS)
        self.assertEqual(replay.wait(timeout=TIMEOUT_SECONDS), 0)
        self.assertEqual((record.returncode, errors), (0, ""))
        self.assertEqual(len(games_of(out)), 1)
        self.assertIn("{e1-g1 castles through an attacked square,", out)

    def test_castling_with_a_rook_that_took_the_corner_back_ends_the_record(self):
        status, out, errors = chess_pgn(given=replayed(CASTLING_WITH_ANOTHER_ROOK))
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual(moves_of(out)[-2:], ["Bg2", "Ng6"])
        self.assertEqual(closing_comment(out),
                         "e1-g1 castles with a king or rook that has moved, which standard chess "
                         "does not allow; the record ends here")
        # The independent reader keeps its own castling rights, and refuses the castling too.
        with_castling = out.replace("Ng6 {", "Ng6 10. O-O {")
        self.assertNotEqual(with_castling, out)
        self.assertEqual(games_of(read_back(with_castling)[0]), [])

    def test_a_trace_that_cannot_be_read_is_refused_with_one_line(self):
        for unreadable in (os.path.join(self.folder.name, "none"), self.folder.name):
            with self.subTest(unreadable=unreadable):
                status, out, errors = chess_pgn(unreadable)
                self.assertEqual((status, out), (BAD_INPUT, ""))
                self.assert_one_complaint(errors)
                self.assertIn(f"cannot read {unreadable}: ", errors)


if __name__ == "__main__":
    unittest.main()
