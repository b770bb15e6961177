"""Dragging with the left button: pick-up, drop, the board dump, and the edge push-back."""

import copy
import unittest

from board_dump import find_dumps
from board_geometry import SQUARE, WINDOW_SIZE, square_centre
from game_session import DRAG_STEPS, steps_between
from game_test_case import GameTestCase
from square_pictures import shows
from starting_position import STARTING_POSITION

PAWN_FROM = (4, 6)
PAWN_TO = (4, 4)
WHITE_KING = (4, 7)
# Grid lines lie inside no resting piece's rectangle.
GRID_LINE_X = 4 * SQUARE
EDGE = 5
PUSH_BACK = 25


def position_after_pawn_move():
    board = copy.deepcopy(STARTING_POSITION)
    board[PAWN_TO[1]][PAWN_TO[0]] = board[PAWN_FROM[1]][PAWN_FROM[0]]
    board[PAWN_FROM[1]][PAWN_FROM[0]] = None
    return board


class DragAndDropTest(GameTestCase):
    def drag_pawn_two_squares(self, session):
        """Drags the white pawn from (4, 6) to (4, 4) and lets go; the dump is not yet due."""
        start, end = square_centre(*PAWN_FROM), square_centre(*PAWN_TO)
        session.drag_piece(start, end)
        self.assertTrue(shows(session.capture(), None, *PAWN_FROM), "the pawn was not lifted")
        return end

    def test_drop_snaps_the_pawn_and_writes_the_board_dump(self):
        session = self.start_board()
        end = self.drag_pawn_two_squares(session)
        self.assertEqual(find_dumps(session.stdout.lines), [],
                         "the drop must wait for the next motion")
        session.move_pointer(end[0] + 3, end[1] + 3)

        dumps = find_dumps(session.stdout.wait_until(find_dumps))
        self.assertEqual(len(dumps), 1, session.stdout.lines)
        board, _, _ = dumps[0]
        self.assertEqual(board, position_after_pawn_move())
        frame = session.wait_for_frame(lambda shown: shows(shown, "wpawn", *PAWN_TO),
                                       "the pawn on its new square")
        session.capture(save_as="pawn_dropped")
        self.assertTrue(shows(frame, None, *PAWN_FROM))
        self.close_and_expect_success(session)

    def test_motion_along_a_grid_line_picks_nothing_up(self):
        session = self.start_board()
        # Between the queen and the king, and between the pawns before them.
        start = (GRID_LINE_X, square_centre(*PAWN_TO)[1])
        end = (GRID_LINE_X, square_centre(*WHITE_KING)[1])
        session.move_pointer(*start)
        session.press_button()
        session.move_through(steps_between(start, end, DRAG_STEPS))
        # With the button still held, so the game has read the pointer over the pieces.
        session.wait_for_redraw("a frame after the motions along the grid line")
        session.release_button()
        session.move_pointer(end[0] + 10, end[1])
        # A real drag afterwards shows the program has handled every event before it.
        end = self.drag_pawn_two_squares(session)
        session.move_pointer(end[0] + 3, end[1] + 3)
        session.stdout.wait_until(find_dumps)
        self.close_and_expect_success(session)
        self.assertEqual(len(find_dumps(session.stdout.lines)), 1, session.stdout.lines)

    def test_pointer_is_pushed_back_from_each_edge(self):
        session = self.start_board()
        middle = square_centre(4, 3)
        # Paths run over empty squares, black pieces or a grid line, so nothing is picked up.
        cases = {
            "right": (middle, (WINDOW_SIZE - EDGE, middle[1]),
                      (WINDOW_SIZE - EDGE - PUSH_BACK, middle[1])),
            "left": (middle, (EDGE, middle[1]), (EDGE + PUSH_BACK, middle[1])),
            "top": (middle, (middle[0], EDGE), (middle[0], EDGE + PUSH_BACK)),
            "bottom": ((GRID_LINE_X, middle[1]), (GRID_LINE_X, WINDOW_SIZE - EDGE),
                       (GRID_LINE_X, WINDOW_SIZE - EDGE - PUSH_BACK)),
        }
        for edge, (start, target, pushed_back) in cases.items():
            with self.subTest(edge=edge):
                session.move_pointer(*start)
                session.press_button()
                session.move_through(steps_between(start, target, DRAG_STEPS))
                self.assertEqual(session.wait_for_pointer(pushed_back), pushed_back)
                session.release_button()
        session.move_pointer(*middle)
        self.close_and_expect_success(session)
        self.assertEqual(find_dumps(session.stdout.lines), [], "nothing was dropped")


if __name__ == "__main__":
    unittest.main()
