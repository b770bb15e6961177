"""The game started with closed or odd standard descriptors: a closed output is a lost trace,
said once, never a frozen window; a non-blocking output read late still gets every line. And a
machine with no font at all: said once at start-up, and the game still plays."""

import fcntl
import os
import stat
import tempfile
import time
import unittest
from unittest import mock

from board_dump import find_dumps
from game_session import OBSERVE_TIMEOUT_SECONDS
from game_test_case import GAME_KEY, shows_board
from trace_output_case import KNIGHT_ROUND, Position, TraceOutputCase

OUTPUT_CLOSED = "trace output closed: Bad file descriptor; the game goes on without it"
DISK_FULL = "trace output failed: No space left on device; the game goes on without it"
TRACE_LOST = 1
SMALL_PIPE_BYTES = 4096
NON_BLOCKING_DROPS = 12
# Long enough that the game fills the pipe and meets EAGAIN before anyone reads.
LATE_READER_SECONDS = 3
QUICK_DRAG_STEPS = 2
NO_FONT = "no font found for the texts: the title and banners stay blank"
# Fontconfig with no folder of fonts at all.
EMPTY_FONT_CONFIGURATION = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>{cache}</cachedir></fontconfig>
"""


class StandardDescriptorsTest(TraceOutputCase):
    def started_through(self, redirections):
        """The game started by a shell that applies `redirections` to it first."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        wrapper = os.path.join(folder.name, "chess")
        with open(wrapper, "w") as script:
            script.write(f'#!/bin/sh\nexec "{os.environ["CHESS_PROGRAM"]}" "$@" {redirections}\n')
        os.chmod(wrapper, stat.S_IRWXU)
        with mock.patch.dict(os.environ, {"CHESS_PROGRAM": wrapper}):
            return self.start_board()

    def test_a_closed_output_loses_the_trace_but_never_the_game(self):
        # (redirections, what standard error shows)
        cases = [
            (">&-", [OUTPUT_CLOSED]),
            (">&- 2>&-", []),
            ("> /dev/full 2>&-", []),
            ("2>&- > /dev/full", []),
        ]
        for redirections, errors in cases:
            with self.subTest(redirections):
                session = self.started_through(redirections)
                position = Position()
                self.drop(session, position, "e2", "e4")
                self.end_with_draw(session)
                # Its own limit: a window frozen on a stolen descriptor fails here, not later.
                self.assertEqual(session.wait_for_exit(OBSERVE_TIMEOUT_SECONDS), TRACE_LOST)
                self.assertEqual(session.stderr.lines, errors)
                session.close()

    def test_a_non_blocking_output_read_late_gets_the_whole_trace(self):
        reading, writing = os.pipe()
        fcntl.fcntl(writing, fcntl.F_SETPIPE_SZ, SMALL_PIPE_BYTES)
        fcntl.fcntl(writing, fcntl.F_SETFL, fcntl.fcntl(writing, fcntl.F_GETFL) | os.O_NONBLOCK)
        self.trace_output = writing
        session = self.start_board()
        os.close(writing)
        reader = os.fdopen(reading, "r")
        self.addCleanup(reader.close)
        position = Position()
        boards = [self.drop(session, position, *KNIGHT_ROUND[drop % len(KNIGHT_ROUND)],
                            QUICK_DRAG_STEPS) for drop in range(NON_BLOCKING_DROPS)]
        self.end_with_draw(session)
        time.sleep(LATE_READER_SECONDS)  # the reader comes late: the pipe is long full
        lines = reader.read().splitlines()
        self.assertEqual(session.wait_for_exit(), 0)
        self.assertEqual(session.stderr.lines, [])
        self.assertEqual([board for board, _, _ in find_dumps(lines)], boards)

    def test_no_font_at_all_is_said_once_and_the_game_still_plays(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        configuration = os.path.join(folder.name, "fonts.conf")
        with open(configuration, "w") as written:
            written.write(EMPTY_FONT_CONFIGURATION.format(cache=folder.name))
        with mock.patch.dict(os.environ, {"FONTCONFIG_FILE": configuration}):
            session = self.start_title_screen()
        self.press_until(session, GAME_KEY, shows_board, "the board")
        position = Position()
        self.drop(session, position, "e2", "e4")
        self.assertEqual(session.stderr.lines, [NO_FONT])
        session.request_close()
        self.assertEqual(session.wait_for_exit(), 0)
        self.assertEqual(session.stderr.lines, [NO_FONT])


if __name__ == "__main__":
    unittest.main()
