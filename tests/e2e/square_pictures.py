"""What a square of the board should look like, and where a capture differs from that."""

import functools
import os

from board_geometry import SQUARE, square_box, square_colour
from game_session import repository_root
from starting_position import STARTING_POSITION, image_file
from window_capture import flattened_images

# Alpha blending may round differently from ImageMagick's by a step or two.
CHANNEL_TOLERANCE = 3
RGB_BYTES = 3
# Every piece, as the starting position holds one of each kind in each colour.
PIECE_CODES = sorted({code for row in STARTING_POSITION for code in row if code})


@functools.cache
def _pictures(colour):
    """Each piece's picture over the square colour, by its code."""
    paths = [os.path.join(repository_root(), image_file(code)) for code in PIECE_CODES]
    return dict(zip(PIECE_CODES, flattened_images(paths, colour)))


@functools.cache
def _expected_rows(code, colour):
    """The square's expected picture as rows of RGB bytes."""
    if code is None:
        return (bytes(colour) * SQUARE,) * SQUARE
    picture = _pictures(colour)[code]
    return tuple(picture.row_bytes(y, 0, SQUARE) for y in range(SQUARE))


def differing_pixels(frame, code, column, row):
    """Pixels of square (column, row) in the frame that do not match its expected picture."""
    left, top, right, _ = square_box(column, row)
    found = []
    # Row by row as bytes: most rows match exactly, and only the others are looked at closely.
    for y, wanted in enumerate(_expected_rows(code, square_colour(column, row))):
        actual = frame.row_bytes(top + y, left, right)
        if actual != wanted:
            found.extend((left + x, top + y) for x in _differing_columns(actual, wanted))
    return found


# The game draws a piece the same way wherever it stands, so the same rows come back square after
# square and frame after frame, and each is looked at closely once.
@functools.lru_cache(maxsize=4096)
def _differing_columns(actual, wanted):
    """The pixels, left to right, at which two rows of RGB bytes differ in some channel by more
    than the tolerance."""
    return tuple(sorted({index // RGB_BYTES for index, (a, b) in enumerate(zip(actual, wanted))
                         if abs(a - b) > CHANNEL_TOLERANCE}))


def shows(frame, code, column, row):
    """True when the square looks exactly as it should with that code (or None) on it."""
    return not differing_pixels(frame, code, column, row)
