"""Common steps of the end-to-end tests: start the game, reach the board, end cleanly."""

import unittest

from board_geometry import SQUARE, WHITE, square_centre
from game_session import GameSession
from square_pictures import shows

GAME_KEY = "g"
DRAW_KEY = "d"
# The pawn before the king, from e2 to e4, as (column, row) with row 0 at the top.
KINGS_PAWN = "wpawn"
KINGS_PAWN_FROM, KINGS_PAWN_TO = (4, 6), (4, 4)


def shows_board(frame):
    """True once the top-left square is painted, which the title screen never does."""
    return frame.pixel(1, 1) == WHITE and frame.pixel(SQUARE + 1, 1) != WHITE


class GameTestCase(unittest.TestCase):
    """Each test gets its own display and its own run of the game, ended after the test."""

    def start_game(self, working_directory=None, with_display=True, **options):
        """`options` go to GameSession: its data folder, its arguments."""
        session = GameSession(working_directory, with_display, **options)
        self.addCleanup(session.close)
        return session

    def start_title_screen(self, **options):
        """A game whose window is up and has the keyboard."""
        session = self.start_game(**options)
        session.wait_for_window()
        session.focus_window()
        return session

    def start_board(self, **options):
        """A game past the title screen, showing the board."""
        session = self.start_title_screen(**options)
        self.press_until(session, GAME_KEY, shows_board, "the board")
        return session

    def press_until(self, session, key, predicate, description):
        """Holds the key until the window shows what it should, and returns that frame."""
        session.key_down(key)
        try:
            return session.wait_for_frame(predicate, description)
        finally:
            session.key_up(key)

    def drop_the_kings_pawn(self, session):
        """On the board: white's first move, e2 to e4, until the window shows it made."""
        start, end = square_centre(*KINGS_PAWN_FROM), square_centre(*KINGS_PAWN_TO)
        session.drag_piece(start, end)
        # The drop counts at the first motion after the release.
        session.move_pointer(end[0] + 2, end[1] + 2)
        session.wait_for_frame(lambda frame: shows(frame, KINGS_PAWN, *KINGS_PAWN_TO)
                               and shows(frame, None, *KINGS_PAWN_FROM), "the pawn on e4")

    def close_and_expect_success(self, session):
        """Closes the window and checks the program ends with status 0 and nothing on stderr."""
        session.request_close()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
