"""The real chess-pgn with hostile standard descriptors: closed, full, failing, non-blocking,
interrupted. Each run gives the status, the one line on standard error and the moves written."""

import fcntl
import os
import signal
import subprocess
import tempfile
import termios
import time
import unittest

from pgn_checks import moves_of
from program_streams import SMALL_PIPE_BYTES, read_late, wait_measured

TIMEOUT_SECONDS = 120
POLL_SECONDS = 0.02
OUTPUT_LOST = 1
BAD_INPUT = 2
TWO_MOVES = "drag e2 e4\ndrag e7 e5\n"
THIRD_MOVE = "drag g1 f3\n"
# No trace line comes near this; the program must stop reading there.
LONG_LINE_BYTES = 5000
# Far more than the few blocks the program needs, far less than the line it is given.
MEMORY_CEILING_KB = 256 * 1024
# The knights out and back: legal for ever, and a record of a few kB.
KNIGHT_SHUFFLE = "drag b1 c3\ndrag b8 c6\ndrag c3 b1\ndrag c6 b8\n"
ROUNDS = 200


def replayed(script):
    return subprocess.run([os.environ["CHESS_REPLAY_PROGRAM"]], input=script.encode(),
                          capture_output=True, timeout=TIMEOUT_SECONDS, check=True).stdout


def one_line(errors):
    lines = errors.decode(errors="replace").splitlines()
    return lines[0] if len(lines) == 1 else lines


class ChessPgnStreamsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.two_moves = replayed(TWO_MOVES)
        self.three_moves = replayed(TWO_MOVES + THIRD_MOVE)

    def path(self, name):
        return os.path.join(self.folder, name)

    def run_shell(self, redirections, arguments=(), given=b"", environment=None):
        """chess-pgn under sh with the redirections applied: (status, stdout, stderr, max RSS)."""
        with open(self.path("given"), "wb") as trace:
            trace.write(given)
        command = ('exec "$0" "$@" < "$GIVEN" > "$OUT" 2> "$ERR" ' + redirections)
        env = dict(os.environ, GIVEN=self.path("given"), OUT=self.path("out"),
                   ERR=self.path("err"), **(environment or {}))
        child = subprocess.Popen(["sh", "-c", command, os.environ["CHESS_PGN_PROGRAM"],
                                  *arguments], env=env)
        ended = wait_measured(child, TIMEOUT_SECONDS)
        if ended is None:
            self.fail(f"chess-pgn {redirections} still runs after {TIMEOUT_SECONDS} s")
        status, max_rss = ended
        return status, self.contents("out"), self.contents("err"), max_rss

    def contents(self, name):
        if not os.path.exists(self.path(name)):
            return b""
        with open(self.path(name), "rb") as written:
            return written.read()

    def test_each_descriptor_fault_gives_one_line_the_moves_before_it_and_its_status(self):
        shim = {"LD_PRELOAD": os.environ["CHESS_READ_FAILURE_SHIM"],
                "CHESS_FAIL_READ_AFTER": str(len(self.two_moves)),
                "ASAN_OPTIONS": "verify_asan_link_order=0"}
        long_line_number = len(self.two_moves.splitlines()) + 1
        long_line = self.two_moves + b"x" * LONG_LINE_BYTES + b"\n" + replayed(THIRD_MOVE)
        missing = self.path("missing.trace")
        # (what, redirections, arguments, given, environment, status, stderr, moves)
        cases = [
            ("a folder named", "", ["/"], b"", None,
             BAD_INPUT, "chess-pgn: cannot read /: Is a directory", []),
            ("a folder as input", "< /", [], b"", None,
             BAD_INPUT, "chess-pgn: cannot read standard input: Is a directory", []),
            ("input closed", "<&-", [], b"", None,
             BAD_INPUT, "chess-pgn: cannot read standard input: Bad file descriptor", []),
            ("EIO after two moves", "", [], self.three_moves, shim,
             BAD_INPUT, "chess-pgn: cannot read standard input: Input/output error",
             ["e4", "e5"]),
            ("a missing file", "", [missing], b"", None,
             BAD_INPUT, f"chess-pgn: cannot read {missing}: No such file or directory", []),
            ("a full output", "> /dev/full", [], self.two_moves, None,
             OUTPUT_LOST, "chess-pgn: cannot write standard output: No space left on device",
             None),
            ("output closed", ">&-", [], self.two_moves, None,
             OUTPUT_LOST, "chess-pgn: cannot write standard output: Bad file descriptor", None),
            ("output and errors closed", ">&- 2>&-", [], self.two_moves, None,
             OUTPUT_LOST, [], None),
            ("a line no trace holds", "", [], long_line, None,
             BAD_INPUT, f"chess-pgn: line {long_line_number}: longer than 4096 bytes, "
             "which no trace line is", ["e4", "e5"]),
            ("endless input on one line", "", ["/dev/zero"], b"", None,
             BAD_INPUT, "chess-pgn: line 1: longer than 4096 bytes, which no trace line is", []),
        ]
        for what, redirections, arguments, given, environment, status, error, moves in cases:
            with self.subTest(what):
                got_status, out, errors, max_rss = self.run_shell(redirections, arguments, given,
                                                                  environment)
                self.assertEqual(got_status, status)
                self.assertEqual(one_line(errors), error)
                if moves is not None:
                    self.assertEqual(moves_of(out.decode()) if out else [], moves)
                self.assertLess(max_rss, MEMORY_CEILING_KB)

    def test_a_non_blocking_output_read_late_gets_the_whole_record(self):
        trace = replayed(KNIGHT_SHUFFLE * ROUNDS)
        status, out, errors = read_late(os.environ["CHESS_PGN_PROGRAM"], trace, TIMEOUT_SECONDS)
        self.assertEqual((status, errors), (0, b""))
        self.assertGreater(len(out), SMALL_PIPE_BYTES)
        self.assertEqual(moves_of(out.decode()), ["Nc3", "Nc6", "Nb1", "Nb8"] * ROUNDS)

    def wait_until_read(self, pipe_end):
        """Until the program has taken everything written to the pipe."""
        deadline = time.monotonic() + TIMEOUT_SECONDS
        unread = bytearray(4)
        while True:
            fcntl.ioctl(pipe_end, termios.FIONREAD, unread)
            if int.from_bytes(unread, "little") == 0:
                return
            self.assertLess(time.monotonic(), deadline, "chess-pgn never read its input")
            time.sleep(POLL_SECONDS)

    def test_an_interrupt_ends_the_input_and_keeps_the_record(self):
        fifo = self.path("trace.fifo")
        os.mkfifo(fifo)
        for number, status in ((signal.SIGINT, 130), (signal.SIGTERM, 143)):
            for source in ("standard input", "a named pipe"):
                with self.subTest(signal=number.name, source=source):
                    if source == "standard input":
                        record = subprocess.Popen([os.environ["CHESS_PGN_PROGRAM"]],
                                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                                  stderr=subprocess.PIPE)
                        writer = record.stdin
                    else:
                        record = subprocess.Popen([os.environ["CHESS_PGN_PROGRAM"], fifo],
                                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                        writer = open(fifo, "wb")
                    # Two moves and half of the third's dump; the writer stays open.
                    writer.write(self.three_moves[:len(self.two_moves) + 100])
                    writer.flush()
                    self.wait_until_read(writer.fileno())
                    record.send_signal(number)
                    out, errors = record.communicate(timeout=TIMEOUT_SECONDS)
                    writer.close()
                    self.assertEqual((record.returncode, errors), (status, b""))
                    self.assertEqual(moves_of(out.decode()), ["e4", "e5"])
                    self.assertIn(b'[Result "*"]', out)


if __name__ == "__main__":
    unittest.main()
