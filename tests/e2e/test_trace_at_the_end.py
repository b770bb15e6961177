"""The end of a game with moves, whose trace writer has run: the game ends as soon as its reader
has everything, and waits for a reader that pauses once the window has closed."""

import sys
import time
import unittest

from board_dump import find_dumps
from trace_output_case import LATEST_CLOSE_SECONDS, KNIGHT_ROUND, Position, TraceOutputCase

DROPS = 12
# Ending takes a moment once the window is gone; a writer that misses the end of its own work
# waits out the whole stall limit of 10 s.
LATEST_EXIT_AFTER_CLOSE_SECONDS = 5
# Far longer than a reader that is already reading needs, far shorter than the stall limit.
READER_PAUSE_SECONDS = 1
# A pipe of one page, which the trace of a few drops fills, so the rest waits in the game.
SMALL_PIPE_BYTES = 4096


class TraceAtTheEndTest(TraceOutputCase):
    def setUp(self):
        self.let_the_window_close_before_the_exit()

    def play(self, session):
        position = Position()
        boards = [self.drop(session, position, *KNIGHT_ROUND[drop % len(KNIGHT_ROUND)])
                  for drop in range(DROPS)]
        self.wait_for_position(session, position, f"trace_at_the_end_{DROPS}_drops")
        return boards

    def assert_every_dump(self, lines, boards):
        dumps = find_dumps(lines)
        self.assertEqual([dump[0] for dump in dumps], boards)

    def test_the_game_ends_at_once_when_its_reader_has_read_everything(self):
        session = self.start_board()
        boards = self.play(session)
        lines = session.stdout.wait_until(lambda lines: len(find_dumps(lines)) == DROPS)
        self.assert_every_dump(lines, boards)

        pressed = self.end_with_draw(session)
        self.wait_until(lambda: not session.window_shown(), "the window to close")
        closed = time.monotonic()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        print(f"window closed {closed - pressed:.2f} s after D, the game ended "
              f"{session.exit_time - closed:.2f} s later", file=sys.stderr)
        self.assertLess(closed - pressed, LATEST_CLOSE_SECONDS)
        self.assertLess(session.exit_time - closed, LATEST_EXIT_AFTER_CLOSE_SECONDS)
        self.assertEqual(session.stderr.lines, [])
        self.assert_every_dump(session.stdout.lines, boards)

    def test_a_reader_that_pauses_after_the_window_closed_still_gets_everything(self):
        session, reader = self.start_board_with_idle_reader(SMALL_PIPE_BYTES)
        boards = self.play(session)
        self.end_with_draw(session)
        self.wait_until(lambda: not session.window_shown(), "the window to close")
        time.sleep(READER_PAUSE_SECONDS)
        # The game still waits for its reader, whose pipe holds far less than the trace.
        self.assertTrue(session.running())

        lines = reader.read().splitlines()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        self.assert_every_dump(lines, boards)


if __name__ == "__main__":
    unittest.main()
