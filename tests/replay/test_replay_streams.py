"""The real chess-replay with hostile standard descriptors and hostile scripts: closed, full,
a folder, non-blocking, huge words and lines, odd bytes, more lines than 31 bits count.
Each run gives the status, the one line on standard error and the trace written."""

import os
import subprocess
import tempfile
import unittest

from program_streams import SMALL_PIPE_BYTES, read_late, wait_measured

TIMEOUT_SECONDS = 300
OUTPUT_LOST = 1
BAD_INPUT = 2
ONE_MOVE = "drag e2 e4\n"
# Far more than the few blocks the program needs, far less than the lines it is given.
MEMORY_CEILING_KB = 256 * 1024
KNIGHT_SHUFFLE = "drag b1 c3\ndrag b8 c6\ndrag c3 b1\ndrag c6 b8\n"
ROUNDS = 25
LINES_PAST_31_BITS = 2**31 + 2


def replayed(script):
    return subprocess.run([os.environ["CHESS_REPLAY_PROGRAM"]], input=script.encode(),
                          capture_output=True, timeout=TIMEOUT_SECONDS, check=True).stdout


class ReplayStreamsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name

    def path(self, name):
        return os.path.join(self.folder, name)

    def contents(self, name):
        if not os.path.exists(self.path(name)):
            return b""
        with open(self.path(name), "rb") as written:
            return written.read()

    def run_shell(self, producer, redirections=""):
        """`producer | chess-replay` under sh: (status, stdout, stderr, largest RSS in kB)."""
        command = f'{producer} | exec "$0" > "$OUT" 2> "$ERR" {redirections}'
        env = dict(os.environ, OUT=self.path("out"), ERR=self.path("err"))
        child = subprocess.Popen(["sh", "-c", command, os.environ["CHESS_REPLAY_PROGRAM"]],
                                 env=env)
        ended = wait_measured(child, TIMEOUT_SECONDS)
        if ended is None:
            self.fail(f"chess-replay after {producer} still runs after {TIMEOUT_SECONDS} s")
        status, max_rss = ended
        return status, self.contents("out"), self.contents("err"), max_rss

    def test_each_fault_gives_its_status_one_line_and_the_trace_up_to_it(self):
        one_move = replayed(ONE_MOVE)
        # (what, producer, redirections, status, stderr, trace)
        cases = [
            ("a folder as input", "true", "< /",
             BAD_INPUT, "chess-replay: cannot read standard input: Is a directory\n", b""),
            ("input closed", "true", "<&-",
             BAD_INPUT, "chess-replay: cannot read standard input: Bad file descriptor\n", b""),
            ("a full output", f"printf '{ONE_MOVE}'", "> /dev/full",
             OUTPUT_LOST, "chess-replay: cannot write standard output: No space left on device\n",
             None),
            ("output closed", f"printf '{ONE_MOVE}'", ">&-",
             OUTPUT_LOST, "chess-replay: cannot write standard output: Bad file descriptor\n",
             None),
            ("output and errors closed", f"printf '{ONE_MOVE}'", ">&- 2>&-", OUTPUT_LOST, "", None),
            ("a 100 MB word", "head -c 100000000 /dev/zero | tr '\\0' a", "",
             BAD_INPUT, 'line 1: unknown command "' + "a" * 32 + '\u2026"\n', b""),
            ("a word longer than shown", f"printf '{ONE_MOVE}drag e7 e5{'x' * 40}\\n'", "",
             BAD_INPUT, 'line 2: "e5' + "x" * 30 + '\u2026" is not a square (a1 to h8)\n',
             one_move),
            ("a 1 GB comment", f"{{ printf '#'; head -c 1000000000 /dev/zero; printf '\\n{ONE_MOVE}'; }}",
             "", 0, "", one_move),
            ("a command with more than a line holds", f"printf 'drag e2 e4%2000s x\\n' ''", "",
             BAD_INPUT, "line 1: longer than 1024 bytes\n", b""),
            ("comments that hold a #", f"printf '# one # two\\n{ONE_MOVE[:-1]} # three # four\\n'",
             "", 0, "", one_move),
            ("a comment of #s past the limit",
             f"{{ printf '{ONE_MOVE[:-1]} '; head -c 3000 /dev/zero | tr '\\0' '#'; echo; }}", "",
             0, "", one_move),
            ("a NUL byte", "printf 'drag e2 e4\\0\\n'", "",
             BAD_INPUT, 'line 1: "e4\\x00" is not a square (a1 to h8)\n', b""),
            ("a byte-order mark first", f"printf '\\357\\273\\277{ONE_MOVE}'", "", 0, "", one_move),
            ("a byte-order mark later", f"printf '{ONE_MOVE}\\357\\273\\277{ONE_MOVE}'", "",
             BAD_INPUT, 'line 2: unknown command "\\xef\\xbb\\xbfdrag"\n', one_move),
            ("more lines than 31 bits count",
             f"{{ head -c {LINES_PAST_31_BITS} /dev/zero | tr '\\0' '\\n'; echo jump; }}", "",
             BAD_INPUT, f'line {LINES_PAST_31_BITS + 1}: unknown command "jump"\n', b""),
        ]
        for what, producer, redirections, status, error, trace in cases:
            with self.subTest(what):
                got_status, out, errors, max_rss = self.run_shell(producer, redirections)
                self.assertEqual((got_status, errors.decode(errors="replace")), (status, error))
                if trace is not None:
                    self.assertEqual(out, trace)
                self.assertLess(max_rss, MEMORY_CEILING_KB)

    def test_a_non_blocking_output_read_late_gets_the_whole_trace(self):
        script = (KNIGHT_SHUFFLE * ROUNDS).encode()
        expected = replayed(KNIGHT_SHUFFLE * ROUNDS)
        status, out, errors = read_late(os.environ["CHESS_REPLAY_PROGRAM"], script,
                                        TIMEOUT_SECONDS)
        self.assertEqual((status, errors), (0, b""))
        self.assertGreater(len(expected), SMALL_PIPE_BYTES)
        self.assertEqual(out, expected)


if __name__ == "__main__":
    unittest.main()
