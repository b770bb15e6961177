"""The game screen after G: the 64 squares and the 32 pieces of the starting position."""

import unittest

from board_geometry import all_squares, square_box, square_colour
from game_test_case import GameTestCase
from square_pictures import differing_pixels
from starting_position import STARTING_POSITION

# Pieces leave a margin of a few pixels inside their square, so these corners stay bare.
CORNER_INSET = 2


def corners(column, row):
    left, top, right, bottom = square_box(column, row)
    near, far_x, far_y = CORNER_INSET, right - 1 - CORNER_INSET, bottom - 1 - CORNER_INSET
    return [(left + near, top + near), (far_x, top + near), (left + near, far_y), (far_x, far_y)]


class BoardTest(GameTestCase):
    def test_squares_alternate_and_every_piece_shows_its_own_picture(self):
        session = self.start_board()
        frame = session.capture(save_as="starting_position")
        for column, row in all_squares():
            with self.subTest(square=(column, row)):
                colour = square_colour(column, row)
                for x, y in corners(column, row):
                    self.assertEqual(frame.pixel(x, y), colour, (x, y))
                code = STARTING_POSITION[row][column]
                mismatches = differing_pixels(frame, code, column, row)
                self.assertFalse(mismatches, f"{len(mismatches)} pixels differ from "
                                 f"{code or 'an empty square'}, first {mismatches[:5]}")
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
