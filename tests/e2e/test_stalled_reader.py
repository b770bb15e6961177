"""A reader that reads nothing while the game is played, and everything once its window closed."""

import os
import signal
import sys
import time
import unittest

from board_dump import find_dumps
from kept_games import KeptGameChecks, in_progress_text, moves_of, read_collection, wait_for
from trace_output_case import (LATEST_CLOSE_SECONDS, KNIGHT_ROUND, SMALL_PIPE_BYTES, Position,
                               TraceOutputCase)

# Into a pipe of one page the trace of a few drops holds the game's output back; the rest are
# played while it waits. CHESS_STALLED_DROPS=150 with CHESS_STALLED_PIPE_BYTES=65536 plays the
# long form, into a pipe of the usual size.
STALLED_DROPS = int(os.environ.get("CHESS_STALLED_DROPS", "16"))
STALLED_PIPE_BYTES = int(os.environ.get("CHESS_STALLED_PIPE_BYTES", str(SMALL_PIPE_BYTES)))
# Fewer pointer steps than a usual drag, so that many drops fit in the test's time.
QUICK_DRAG_STEPS = 2
# More than the small pipe holds, so that the game still has trace to hand over when it ends.
HANG_UP_DROPS = 12
# 128 and the signal's number: a script can tell a hang-up from a game the players ended.
HANG_UP_STATUS = 129


class StalledReaderTest(TraceOutputCase, KeptGameChecks):
    def setUp(self):
        self.let_the_window_close_before_the_exit()

    def test_a_reader_that_reads_nothing_until_the_window_has_closed(self):
        session, reader = self.start_board_with_idle_reader(STALLED_PIPE_BYTES)
        position = Position()
        expected_boards = []
        started = time.monotonic()
        for drop in range(STALLED_DROPS):
            origin, destination = KNIGHT_ROUND[drop % len(KNIGHT_ROUND)]
            # Each drag waits for the window to show the piece following the pointer, so a
            # game held up by its trace fails here.
            expected_boards.append(self.drop(session, position, origin, destination,
                                             QUICK_DRAG_STEPS))
            # The game in progress is saved after every move, trace or no trace taken.
            wait_for(lambda: len(moves_of(in_progress_text(session.data_home))) == drop + 1,
                     f"the game in progress saved with {drop + 1} moves")
        print(f"{STALLED_DROPS} drops in {time.monotonic() - started:.1f} s", file=sys.stderr)
        self.wait_for_position(session, position, "stalled_reader_after_last_drop")

        pressed = self.end_with_draw(session)
        self.wait_until(lambda: not session.window_shown(), "the window to close")
        self.assertLess(time.monotonic() - pressed, LATEST_CLOSE_SECONDS)
        # The game waits for its reader, whose pipe holds far less than the whole trace.
        self.assertTrue(session.running())

        lines = reader.read().splitlines()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        dumps = find_dumps(lines)
        self.assertEqual(len(dumps), STALLED_DROPS)
        for number, (dump, expected) in enumerate(zip(dumps, expected_boards), start=1):
            self.assertEqual(dump[0], expected, f"the board of dump {number}")
        [kept] = self.assert_read_cleanly(read_collection(session.data_home))
        self.assert_moves_as_chess_pgn_reads(kept, lines)

    def test_a_hang_up_ends_the_game_as_a_closed_window_does(self):
        session, reader = self.start_board_with_idle_reader(SMALL_PIPE_BYTES)
        position = Position()
        expected_boards = [self.drop(session, position, *KNIGHT_ROUND[drop % len(KNIGHT_ROUND)],
                                     QUICK_DRAG_STEPS) for drop in range(HANG_UP_DROPS)]
        session.send_signal(signal.SIGHUP)
        self.wait_until(lambda: not session.window_shown(), "the window to close")
        # Not killed by it: the game waits for its reader to take what is still queued.
        self.assertTrue(session.running())

        lines = reader.read().splitlines()
        self.assertEqual(session.wait_for_exit(), HANG_UP_STATUS, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        self.assertEqual([dump[0] for dump in find_dumps(lines)], expected_boards)


if __name__ == "__main__":
    unittest.main()
