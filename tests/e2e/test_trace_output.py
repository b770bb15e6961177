"""The game goes on whatever happens to its trace output: a reader that leaves, a full disk.
A game ended by a lost display still hands a slow reader its whole trace. The replay, a filter,
stops when its reader leaves."""

import os
import signal
import subprocess
import threading
import unittest

from board_dump import find_dumps
from game_session import OBSERVE_TIMEOUT_SECONDS
from trace_output_case import KNIGHT_ROUND, SMALL_PIPE_BYTES, Position, TraceOutputCase

READER_GONE = "trace output closed: Broken pipe; the game goes on without it"
DISK_FULL = "trace output failed: No space left on device; the game goes on without it"
HEAD_LINES = 3
# Drops the replay makes while its reader has gone: far more trace than a pipe holds.
REPLAY_DROPS = 400
LOST_DISPLAY_DROPS = 8


class TraceOutputTest(TraceOutputCase):
    def test_a_reader_that_leaves_after_three_lines(self):
        head = subprocess.Popen(["head", "-n", str(HEAD_LINES)], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True)
        self.addCleanup(head.wait)
        self.addCleanup(head.stdout.close)
        self.trace_output = head.stdin
        session = self.start_board()
        head.stdin.close()  # the game holds the only writing end now
        position = Position()
        self.drop(session, position, "e2", "e4")
        head_lines = head.stdout.read().splitlines()
        self.assertEqual(head.wait(OBSERVE_TIMEOUT_SECONDS), 0)
        self.assertEqual(len(head_lines), HEAD_LINES)

        # The next trace write finds the reader gone; the game says so once and goes on.
        self.drop(session, position, "d7", "d5")
        session.stderr.wait_until(lambda lines: lines)
        self.assertEqual(session.stderr.lines, [READER_GONE])
        self.drop(session, position, "e4", "d5")
        self.drop(session, position, "d8", "d5")
        self.wait_for_position(session, position, "reader_gone_after_four_drops")
        self.assertTrue(session.running())

        self.end_with_draw(session)
        self.assertEqual(session.wait_for_exit(), 1)
        self.assertEqual(session.stderr.lines, [READER_GONE])

    def test_standard_output_on_a_full_disk(self):
        full_disk = open("/dev/full", "w")
        self.addCleanup(full_disk.close)
        self.trace_output = full_disk
        session = self.start_board()
        position = Position()
        for origin, destination in (("e2", "e4"), ("e7", "e5"), ("g1", "f3"), ("b8", "c6")):
            self.drop(session, position, origin, destination)
        self.wait_for_position(session, position, "disk_full_after_four_drops")
        session.stderr.wait_until(lambda lines: lines)
        self.assertEqual(session.stderr.lines, [DISK_FULL])

        self.end_with_draw(session)
        self.assertEqual(session.wait_for_exit(), 1)
        self.assertEqual(session.stderr.lines, [DISK_FULL])

    def test_a_lost_display_still_hands_a_slow_reader_the_whole_trace(self):
        session, reader = self.start_board_with_idle_reader(SMALL_PIPE_BYTES)
        position = Position()
        boards = [self.drop(session, position, *KNIGHT_ROUND[drop % len(KNIGHT_ROUND)])
                  for drop in range(LOST_DISPLAY_DROPS)]

        # Xlib ends the program with exit() when its display goes away.
        session.display.stop()
        lines = reader.read().splitlines()
        self.assertNotEqual(session.wait_for_exit(), 0)
        self.assertEqual([board for board, _, _ in find_dumps(lines)], boards)

    def test_the_replay_stops_when_its_reader_leaves(self):
        moves = [KNIGHT_ROUND[drop % len(KNIGHT_ROUND)] for drop in range(REPLAY_DROPS)]
        script = "".join(f"drag {origin} {destination}\n" for origin, destination in moves)
        replay = subprocess.Popen([os.environ["CHESS_REPLAY_PROGRAM"]], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        feeder = threading.Thread(target=self.feed, args=(replay.stdin, script), daemon=True)
        feeder.start()
        head = subprocess.run(["head", "-n", "1"], stdin=replay.stdout, capture_output=True,
                              text=True, timeout=OBSERVE_TIMEOUT_SECONDS)
        replay.stdout.close()
        self.assertEqual(replay.wait(OBSERVE_TIMEOUT_SECONDS), -signal.SIGPIPE)
        self.assertEqual(len(head.stdout.splitlines()), 1)
        self.assertEqual(replay.stderr.read(), "")
        replay.stderr.close()

    @staticmethod
    def feed(pipe, text):
        try:
            pipe.write(text)
            pipe.close()
        except BrokenPipeError:
            pass


if __name__ == "__main__":
    unittest.main()
