"""Finding the 27-line board dumps the game writes after every drop among its other trace lines."""

import ast
import functools

DUMP_LINES = 27
GRID_SIZE = 8
# Each grid is preceded by an empty line: the board, then white's and black's attack counts.
SEPARATOR_OFFSETS = (0, 9, 18)


def find_dumps(lines):
    """Every dump in the trace, in order, as (board, white_attacks, black_attacks).

    An empty cell of the board is None; rows must be written exactly as the trace writes lists.
    """
    return [dump for _, dump in _dumps_with_ends(lines)]


def dump_ends(lines):
    """The number of lines up to the end of each dump, in order: where the trace of a drop ends."""
    return [end for end, _ in _dumps_with_ends(lines)]


def _dumps_with_ends(lines):
    found = []
    start = 0
    while start + DUMP_LINES <= len(lines):
        dump = _dump_at(lines, start)
        if dump:
            start += DUMP_LINES
            found.append((start, dump))
        else:
            start += 1
    return found


def _dump_at(lines, start):
    if any(lines[start + offset] != "" for offset in SEPARATOR_OFFSETS):
        return None
    grids = [[_row(line) for line in lines[start + offset + 1:start + offset + 1 + GRID_SIZE]]
             for offset in SEPARATOR_OFFSETS]
    board, white_attacks, black_attacks = grids
    if not all(row is not None and all(cell == 0 or isinstance(cell, str) for cell in row)
               for row in board):
        return None
    if not all(row is not None and all(type(count) is int and count >= 0 for count in row)
               for row in white_attacks + black_attacks):
        return None
    return [[cell or None for cell in row] for row in board], white_attacks, black_attacks


def _row(line):
    row = _parsed_row(line)
    return None if row is None else list(row)


# The same rows come back dump after dump, and parsing is most of the time a long game takes.
@functools.cache
def _parsed_row(line):
    try:
        row = ast.literal_eval(line)
    except (ValueError, SyntaxError):
        return None
    # The trace writes a row as Python writes a list: codes in single quotes, ", " between.
    if not isinstance(row, list) or len(row) != GRID_SIZE or repr(row) != line:
        return None
    return tuple(row)
