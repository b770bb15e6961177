"""The starting position as square codes, row 0 (black's back rank) first; None is empty."""

BACK_RANK = ["rook", "knight", "bishop", "queen", "king", "bishop", "knight", "rook"]
EMPTY_ROW = [None] * 8

STARTING_POSITION = (
    [["b" + kind for kind in BACK_RANK], ["bpawn"] * 8]
    + [list(EMPTY_ROW) for _ in range(4)]
    + [["wpawn"] * 8, ["w" + kind for kind in BACK_RANK]])

PIECE_FOLDERS = {"b": "black_pieces", "w": "white_pieces"}


def image_file(code):
    """The asset path, relative to the working directory, of the picture for a square code."""
    return f"assets/pieces/{PIECE_FOLDERS[code[0]]}/{code[1:]}.png"
