"""Whole games through the real window: moves, a capture, castling, check and mate."""

import copy
import unittest

from board_dump import find_dumps
from board_geometry import square_centre
from game_test_case import GameTestCase
from square_pictures import shows
from starting_position import STARTING_POSITION

FILES = "abcdefgh"


def square(name):
    """(column, row) of a square named like "e2"; rank 1 is the bottom row."""
    return FILES.index(name[0]), 8 - int(name[1])


class Game:
    """Plays drags in the window and keeps the position the rules should reach."""

    def __init__(self, test, session):
        self.test = test
        self.session = session
        self.position = copy.deepcopy(STARTING_POSITION)
        self.dumps_seen = 0

    def drag(self, origin, destination):
        """Drags from one square to another and returns the trace lines the drop wrote."""
        lines_before = len(self.session.stdout.lines)
        start, end = square_centre(*square(origin)), square_centre(*square(destination))
        self.session.drag_piece(start, end)
        # The drop happens at the first motion with the button up.
        self.session.move_pointer(end[0] + 2, end[1] + 2)
        expected = self.dumps_seen + 1
        lines = self.session.stdout.wait_until(lambda seen: len(find_dumps(seen)) >= expected)
        dumps = find_dumps(lines)
        self.test.assertEqual(len(dumps), expected, f"no dump after {origin}-{destination}")
        self.dumps_seen = expected
        self.board = dumps[-1][0]
        return lines[lines_before:]

    def move(self, origin, destination, *also):
        """A drag the rules must accept; `also` lists further (from, to) jumps, as of a rook."""
        lines = self.drag(origin, destination)
        for start, end in ((origin, destination),) + also:
            (c, r), (c2, r2) = square(start), square(end)
            self.position[r2][c2] = self.position[r][c]
            self.position[r][c] = None
        self.test.assertEqual(self.board, self.position, f"after {origin}-{destination}")
        return lines

    def refused(self, origin, destination):
        """A drag the rules must refuse: the board stays as it was."""
        lines = self.drag(origin, destination)
        self.test.assertEqual(self.board, self.position, f"{origin}-{destination} was let through")
        return lines

    def capture_when_shown(self, name):
        """Captures the window once it shows the position the rules reached; returns the frame."""
        self.session.wait_for_frame(
            lambda frame: all(shows(frame, code, c, r) for r, row in enumerate(self.position)
                              for c, code in enumerate(row)), "the position of the last dump")
        return self.session.capture(save_as=name)


class GamePlayTest(GameTestCase):
    def test_opening_with_a_capture_and_castling(self):
        session = self.start_board()
        game = Game(self, session)
        game.refused("e2", "e5")
        game.move("e2", "e4")
        game.move("d7", "d5")
        game.move("e4", "d5")
        game.move("d8", "d5")
        game.move("g1", "f3")
        game.move("c8", "g4")
        game.move("f1", "e2")
        game.move("b8", "c6")
        castling = game.move("e1", "g1", ("h1", "f1"))
        self.assertEqual(castling[:5], ["valid move", "ran", "True", "ran", "5 7"])
        game.capture_when_shown("after_castling")
        self.close_and_expect_success(session)

    def test_check_allows_only_answers_and_mate_allows_nothing(self):
        session = self.start_board()
        game = Game(self, session)
        game.move("e2", "e4")
        game.move("d7", "d5")
        game.move("f1", "b5")  # check along the diagonal
        game.refused("a7", "a6")
        game.refused("e8", "d7")  # the king may not stay on the checking line
        game.move("c7", "c6")
        game.move("b5", "c6")  # check again, by capture
        game.move("b7", "c6")  # the only other way out is a capture
        game.capture_when_shown("after_check")

        # Fool's mate in a new game.
        mate = self.start_board()
        game = Game(self, mate)
        game.move("f2", "f3")
        game.move("e7", "e5")
        game.move("g2", "g4")
        game.move("d8", "h4")
        for origin, destination in (("e1", "f2"), ("h2", "h3"), ("g1", "h3"), ("g4", "g5")):
            game.refused(origin, destination)
        game.capture_when_shown("fools_mate")
        self.close_and_expect_success(mate)
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
