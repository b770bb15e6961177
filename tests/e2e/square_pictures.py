"""What a square of the board should look like, and where a capture differs from that."""

import os

from board_geometry import square_box, square_colour
from game_session import repository_root
from starting_position import image_file
from window_capture import flattened_image

# Alpha blending may round differently from ImageMagick's by a step or two.
CHANNEL_TOLERANCE = 3

_pictures = {}


def expected_square(code, column, row):
    """A function (x, y) -> colour inside the square, for the piece code or None for empty."""
    colour = square_colour(column, row)
    if code is None:
        return lambda x, y: colour
    key = (code, colour)
    if key not in _pictures:
        _pictures[key] = flattened_image(os.path.join(repository_root(), image_file(code)), colour)
    return _pictures[key].pixel


def differing_pixels(frame, code, column, row):
    """Pixels of square (column, row) in the frame that do not match its expected picture."""
    box = square_box(column, row)
    expected = expected_square(code, column, row)
    left, top, _, _ = box
    return [(x, y) for x, y, colour in frame.pixels(*box)
            if max(abs(a - b) for a, b in zip(colour, expected(x - left, y - top)))
            > CHANNEL_TOLERANCE]


def shows(frame, code, column, row):
    """True when the square looks exactly as it should with that code (or None) on it."""
    return not differing_pixels(frame, code, column, row)
