"""Reading chess-pgn's records back through Debian's pgn-extract, an independent PGN reader."""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from board_dump import find_dumps  # noqa: E402

READER_TIMEOUT_SECONDS = 120
# Wide enough that the reader never complains of the length of its own FEN lines.
READER_LINE_WIDTH = 1000
# Debian installs it among the games, which are not on every PATH.
READER_PLACES = ("/usr/games/pgn-extract",)
FEN_COMMENT = re.compile(r'\{ "([^"]+)" \}')
COMMENT = re.compile(r"\{[^}]*\}", re.S)
MOVE_NUMBER = re.compile(r"^\d+\.+$")
RESULTS = {"*", "1-0", "0-1", "1/2-1/2"}
FEN_LETTERS = {"pawn": "p", "rook": "r", "knight": "n", "bishop": "b", "queen": "q", "king": "k"}
BOARD_SIDE = 8


def reader_path():
    """pgn-extract as the build found it, or wherever it is installed."""
    found = os.environ.get("CHESS_PGN_EXTRACT") or shutil.which("pgn-extract")
    if found:
        return found
    for place in READER_PLACES:
        if os.access(place, os.X_OK):
            return place
    raise RuntimeError("pgn-extract is not installed; scripts/setup.sh installs it")


def read_back(pgn):
    """pgn-extract's own writing of the games, with a FEN comment after each: (stdout, stderr)."""
    result = subprocess.run([reader_path(), "-s", "-F", "--nofauxep", f"-w{READER_LINE_WIDTH}"], input=pgn,
                            capture_output=True, text=True, timeout=READER_TIMEOUT_SECONDS)
    return result.stdout, result.stderr


def games_of(pgn):
    """The games of a PGN text, each from its Event tag on."""
    starts = [match.start() for match in re.finditer(r"^\[Event ", pgn, re.M)]
    return [pgn[start:end] for start, end in zip(starts, starts[1:] + [len(pgn)])]


def move_text(game):
    """The lines after the tags, as one text; escape lines (a "%" first) are not part of it."""
    return " ".join(line for line in game.splitlines()
                    if line and not line.startswith(("[", "%")))


def moves_of(game):
    """The moves in their notation, without numbers, comments or the result."""
    words = COMMENT.sub(" ", move_text(game)).split()
    return [word for word in words if not MOVE_NUMBER.match(word) and word not in RESULTS]


def closing_comment(game):
    """chess-pgn's comment at the end of a record, or None."""
    comments = [text for text in COMMENT.findall(move_text(game)) if not FEN_COMMENT.match(text)]
    return " ".join(comments[-1][1:-1].split()) if comments else None


def fen_board(game):
    """The piece placement of pgn-extract's FEN comment."""
    return FEN_COMMENT.search(game).group(1).split()[0]


def placement_of(board):
    """A board of find_dumps() as the piece placement field of a FEN."""
    rows = []
    for row in board:
        text, empty = "", 0
        for code in row:
            if code is None:
                empty += 1
                continue
            letter = FEN_LETTERS[code[1:]]
            text += (str(empty) if empty else "") + (letter.upper() if code[0] == "w" else letter)
            empty = 0
        rows.append(text + (str(empty) if empty else ""))
    return "/".join(rows)


def boards_after_moves(trace):
    """The board after each committed move of the trace: every dump that differs from the last."""
    boards, last = [], STARTING_BOARD
    for board, _, _ in find_dumps(trace.splitlines()):
        if board != last:
            boards.append(board)
            last = board
    return boards


def changed_squares(before, after):
    """The names of the squares whose content differs between two boards."""
    return {"abcdefgh"[column] + str(BOARD_SIDE - row)
            for row in range(BOARD_SIDE) for column in range(BOARD_SIDE)
            if before[row][column] != after[row][column]}


def starting_board():
    back = ["rook", "knight", "bishop", "queen", "king", "bishop", "knight", "rook"]
    return ([["b" + kind for kind in back], ["bpawn"] * BOARD_SIDE]
            + [[None] * BOARD_SIDE for _ in range(4)]
            + [["wpawn"] * BOARD_SIDE, ["w" + kind for kind in back]])


STARTING_BOARD = starting_board()
