"""Window and board geometry and the colours the game paints, as the tests see them."""

WINDOW_SIZE = 600
SQUARE = 75
SQUARES_PER_SIDE = 8
WINDOW_CENTRE = WINDOW_SIZE // 2
# The window's first and last pixel along either axis.
FIRST_PIXEL = 0
LAST_PIXEL = WINDOW_SIZE - 1
FILES = "abcdefgh"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)


def square_colour(column, row):
    """The colour of square (column, row): white where column and row have the same parity."""
    return WHITE if (column + row) % 2 == 0 else BLACK


def named_square(name):
    """(column, row) of a square named like "e2": files a to h left to right, rank 1 the bottom
    row."""
    return FILES.index(name[0]), SQUARES_PER_SIDE - int(name[1])


def square_centre(column, row):
    """The pixel a player aims at to grab what stands on the square."""
    return SQUARE * column + SQUARE // 2, SQUARE * row + SQUARE // 2


def square_box(column, row):
    """(left, top, right, bottom) of the square, right and bottom excluded."""
    left, top = SQUARE * column, SQUARE * row
    return left, top, left + SQUARE, top + SQUARE


def all_squares():
    """Every (column, row) of the board."""
    return [(column, row) for row in range(SQUARES_PER_SIDE) for column in range(SQUARES_PER_SIDE)]


def is_pure_red(colour):
    return colour == RED


def is_reddish(colour):
    """True for red and for red blended with the white or black squares by antialiasing."""
    red, green, blue = colour
    return red >= 128 and red - max(green, blue) >= 96
