"""Each program's command line as a user types it. --help and --version answer on standard
output; an unknown option or a surplus argument gives the usage on standard error and status 2;
all of them before any window maps or any input is read. The replay and the recorder read the
file named, or standard input for - or none. The game plays on with --no-trace and writes
nothing to standard output, and takes --record FILE and --no-record."""

import fcntl
import os
import re
import struct
import subprocess
import tempfile
import termios
import time
import unittest
from dataclasses import dataclass

import x11_client
from board_dump import find_dumps
from covering_window import covered
from game_session import (FOREIGN_DISPLAY_VARIABLES, OBSERVE_TIMEOUT_SECONDS, POLL_SECONDS,
                          GameSession, repository_root)
from trace_output_case import KNIGHT_ROUND, Position, TraceOutputCase
from virtual_display import VirtualDisplay

VERSION = os.environ["CHESS_VERSION"]
WRONG_USAGE = 2
# Waiting on a program's standard input, were it read: the pipe stays open and holds this.
PENDING_INPUT = b"drag e2 e4\n"
# A line of the usage that lists one option: the option with its argument, then what it does.
OPTION_LINE = re.compile(r"^  (--[a-z-]+(?: [A-Z]+)?)  +\S")
SCRIPT = "drag e2 e4\ndrag e7 e5\n"
OTHER_SCRIPT = "drag d2 d4\n"


@dataclass
class Program:
    name: str
    variable: str  # the environment variable holding its path
    version: str
    options: list
    surplus: list  # arguments one more than it takes


PROGRAMS = [
    Program("chess", "CHESS_PROGRAM", f"chess {VERSION}",
            ["--no-trace", "--record FILE", "--no-record", "--resume", "--look-back", "--help",
             "--version"],
            ["game"]),
    Program("chess-replay", "CHESS_REPLAY_PROGRAM", f"chess-replay (chess) {VERSION}",
            ["--help", "--version"], ["one.script", "two.script"]),
    Program("chess-pgn", "CHESS_PGN_PROGRAM", f"chess-pgn (chess) {VERSION}",
            ["--help", "--version"], ["one.trace", "two.trace"]),
]


def listed_options(usage):
    return [match.group(1) for match in map(OPTION_LINE.match, usage.splitlines()) if match]


class WindowsCreated:
    """Counts the windows other clients create on the display, as xev on its root reports them.

    The test's own probe windows, each at its own place, mark how far the report has come: once
    xev shows a probe, it has shown every window created before the probe.
    """

    PROBE_SIZE = (3, 7)

    def __init__(self, display):
        self._connection = x11_client.Connection(display.name)
        self._report = tempfile.TemporaryFile(mode="w+")
        # Line-buffered, so that each event reaches the file as it comes.
        self._xev = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-display", display.name, "-root", "-event", "substructure"],
            stdout=self._report, stderr=subprocess.DEVNULL)
        self._places = 0
        # xev listens only once it has started; until then a probe goes unseen, so probe again.
        deadline = time.monotonic() + OBSERVE_TIMEOUT_SECONDS
        while not self._probe(timeout=1):
            if time.monotonic() > deadline:
                raise AssertionError("xev never reported a window")

    def close(self):
        self._xev.terminate()
        self._xev.wait()
        self._report.close()
        self._connection.close()

    def _creations(self):
        self._report.seek(0)
        return re.findall(r"CreateNotify event.*?\((\d+),(\d+)\), width (\d+), height (\d+)",
                          self._report.read(), re.DOTALL)

    def _probe(self, timeout):
        """Creates the next probe window and waits until xev reports it; False if it did not."""
        self._places += 1
        with covered(self._connection.display, self._places, 0, *self.PROBE_SIZE):
            pass
        probe = (str(self._places), "0", *map(str, self.PROBE_SIZE))
        deadline = time.monotonic() + timeout
        while probe not in self._creations():
            if time.monotonic() > deadline:
                return False
            time.sleep(POLL_SECONDS)
        return True

    def by_others(self):
        """How many windows clients other than this one have created so far."""
        if not self._probe(timeout=OBSERVE_TIMEOUT_SECONDS):
            raise AssertionError("xev stopped reporting windows")
        seen = self._creations()
        return len(seen) - sum(1 for creation in seen
                               if tuple(map(int, creation[2:])) == self.PROBE_SIZE)


class CommandLineAnswersTest(unittest.TestCase):
    def setUp(self):
        self.display = VirtualDisplay()
        self.addCleanup(self.display.stop)
        self.windows = WindowsCreated(self.display)
        self.addCleanup(self.windows.close)

    def run_with_pending_input(self, program, arguments):
        """Runs the program on the display, in the game's data folder, with a standard input
        that holds a line and stays open. Returns the status, both outputs and the bytes of the
        input left unread."""
        environment = {key: value for key, value in os.environ.items()
                       if key not in FOREIGN_DISPLAY_VARIABLES}
        environment.update(DISPLAY=self.display.name, SDL_VIDEODRIVER="x11")
        reading, writing = os.pipe()
        try:
            os.write(writing, PENDING_INPUT)
            try:
                result = subprocess.run(
                    [os.environ[program.variable], *arguments], stdin=reading,
                    capture_output=True, text=True, cwd=repository_root(), env=environment,
                    timeout=OBSERVE_TIMEOUT_SECONDS)
            except subprocess.TimeoutExpired:
                self.fail(f"{program.name} {arguments} did not end without its input")
            unread = fcntl.ioctl(reading, termios.FIONREAD, struct.pack("i", 0))
            return result.returncode, result.stdout, result.stderr, struct.unpack("i", unread)[0]
        finally:
            os.close(reading)
            os.close(writing)

    def test_each_program_answers_or_refuses_before_any_window_or_input(self):
        for program in PROGRAMS:
            with self.subTest(program=program.name):
                status, usage, errors, unread = self.run_with_pending_input(program, ["--help"])
                self.assertEqual((status, errors), (0, ""))
                self.assertTrue(usage.startswith(f"Usage: {program.name} [OPTION]..."), usage)
                self.assertEqual(listed_options(usage), program.options)
                self.assertEqual(unread, len(PENDING_INPUT))
                rows = [
                    (["--version"], 0, program.version + "\n", ""),
                    (["--bogus"], WRONG_USAGE, "", f"{program.name}: unknown option --bogus\n" +
                     usage),
                    (program.surplus, WRONG_USAGE, "",
                     f"{program.name}: unexpected argument {program.surplus[-1]}\n" + usage),
                ]
                for arguments, expected_status, expected_out, expected_errors in rows:
                    ran = self.run_with_pending_input(program, arguments)
                    self.assertEqual(ran, (expected_status, expected_out, expected_errors,
                                           len(PENDING_INPUT)), arguments)
                self.assertEqual(self.windows.by_others(), 0, f"{program.name} made a window")


def run_program(variable, arguments, given):
    result = subprocess.run([os.environ[variable], *arguments], input=given,
                            capture_output=True, text=True, timeout=OBSERVE_TIMEOUT_SECONDS)
    return result.returncode, result.stdout, result.stderr


class FilterInputTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name

    def write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w") as file:
            file.write(text)
        return path

    def test_the_file_named_or_standard_input_for_dash_or_none(self):
        position = Position()
        boards = [position.move("e2", "e4"), position.move("e7", "e5")]
        status, trace, errors = run_program("CHESS_REPLAY_PROGRAM", [], SCRIPT)
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual([board for board, _, _ in find_dumps(trace.splitlines())], boards)
        status, record, errors = run_program("CHESS_PGN_PROGRAM", [], trace)
        self.assertEqual((status, errors), (0, ""))
        self.assertIn("\n1. e4 e5 *", record)

        filters = {"chess-replay": ("CHESS_REPLAY_PROGRAM", SCRIPT, OTHER_SCRIPT, trace),
                   "chess-pgn": ("CHESS_PGN_PROGRAM", trace, "", record)}
        for name, (variable, text, other_input, output) in filters.items():
            path = self.write(name, text)
            missing = os.path.join(self.folder, "missing")
            rows = [
                ([path], other_input, (0, output, "")),
                (["-"], text, (0, output, "")),
                (["--", "-"], text, (0, output, "")),
                ([missing], text,
                 (WRONG_USAGE, "", f"{name}: cannot read {missing}: No such file or directory\n")),
            ]
            for arguments, given, expected in rows:
                with self.subTest(program=name, arguments=arguments):
                    self.assertEqual(run_program(variable, arguments, given), expected)


class GameOptionsTest(TraceOutputCase):
    arguments = ()

    def start_game(self, working_directory=None, with_display=True):
        session = GameSession(working_directory, with_display, arguments=self.arguments)
        self.addCleanup(session.close)
        return session

    def test_no_trace_writes_nothing_while_the_game_plays_and_d_ends_it(self):
        self.arguments = ("--no-trace",)
        session = self.start_board()
        position = Position()
        for origin, destination in KNIGHT_ROUND:
            self.drop(session, position, origin, destination)
        self.drop(session, position, "e2", "e4")
        self.wait_for_position(session, position, "no_trace_after_five_drops")
        self.end_with_draw(session)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual((session.stdout.lines, session.stderr.lines), ([], []))

    def test_the_record_options_are_taken_and_the_trace_stays(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for arguments in (("--record", os.path.join(folder.name, "games.pgn")), ("--no-record",)):
            with self.subTest(arguments=arguments):
                self.arguments = arguments
                session = self.start_board()
                board = self.drop(session, Position(), "e2", "e4")
                dumps = find_dumps(session.stdout.wait_until(find_dumps))
                self.assertEqual([dumped for dumped, _, _ in dumps], [board])
                self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
