"""Random games played through the real chess-replay, one drag at a time, each chosen from the
board the replay has just written."""

import os
import select
import subprocess

from pgn_checks import BOARD_SIDE, STARTING_BOARD, find_dumps

DUMP_WAIT_SECONDS = 30
READ_SIZE = 1 << 16
# Most drags follow the piece's lines, so that games go on; the rest go anywhere and are refused.
SHARE_OF_PIECE_DRAGS = 0.8
KNIGHT_JUMPS = [(1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2)]
KING_STEPS = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
STRAIGHT = [(1, 0), (-1, 0), (0, 1), (0, -1)]
DIAGONAL = [(1, 1), (1, -1), (-1, 1), (-1, -1)]
CASTLING_STEP = 2


def square_name(column, row):
    return "abcdefgh"[column] + str(BOARD_SIDE - row)


def on_board(column, row):
    return 0 <= column < BOARD_SIDE and 0 <= row < BOARD_SIDE


def piece_targets(board, column, row):
    """Squares the piece's kind points at from here, stopping at the first piece on a line."""
    code = board[row][column]
    white, kind = code[0] == "w", code[1:]

    def free_or_enemy(c, r):
        return on_board(c, r) and (board[r][c] is None or (board[r][c][0] == "w") != white)

    if kind == "knight":
        return [(column + dc, row + dr) for dc, dr in KNIGHT_JUMPS if free_or_enemy(column + dc, row + dr)]
    if kind == "king":
        steps = KING_STEPS + [(CASTLING_STEP, 0), (-CASTLING_STEP, 0)]
        return [(column + dc, row + dr) for dc, dr in steps if free_or_enemy(column + dc, row + dr)]
    if kind == "pawn":
        ahead = -1 if white else 1
        return [(column + dc, row + dr) for dc, dr in [(0, ahead), (0, 2 * ahead), (1, ahead), (-1, ahead)]
                if free_or_enemy(column + dc, row + dr)]
    lines = {"rook": STRAIGHT, "bishop": DIAGONAL, "queen": STRAIGHT + DIAGONAL}[kind]
    targets = []
    for dc, dr in lines:
        c, r = column + dc, row + dr
        while free_or_enemy(c, r):
            targets.append((c, r))
            if board[r][c] is not None:
                break
            c, r = c + dc, r + dr
    return targets


def random_drag(rng, board, white):
    """A "drag FROM TO" line that lifts a piece of the side to move."""
    own = [(c, r) for r in range(BOARD_SIDE) for c in range(BOARD_SIDE)
           if board[r][c] is not None and (board[r][c][0] == "w") == white]
    column, row = rng.choice(own)
    targets = piece_targets(board, column, row)
    if targets and rng.random() < SHARE_OF_PIECE_DRAGS:
        to = rng.choice(targets)
    else:
        # A drag that ends where it began never lifts the piece, and so writes no dump.
        others = [(c, r) for r in range(BOARD_SIDE) for c in range(BOARD_SIDE) if (c, r) != (column, row)]
        to = rng.choice(others)
    return f"drag {square_name(column, row)} {square_name(*to)}\n"


class ReplaySession:
    """chess-replay fed one line at a time; every drag that lifts a piece ends in one dump."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.trace = b""
        self.unread = b""  # what came after the last dump handed out

    def drag(self, line):
        """Plays the line and returns the board of the dump it brings."""
        self.process.stdin.write(line.encode())
        self.process.stdin.flush()
        while True:
            whole_lines = self.unread[:self.unread.rfind(b"\n") + 1].decode().splitlines()
            dumps = find_dumps(whole_lines)
            if dumps:
                self.unread = b""
                return dumps[-1][0]
            ready, _, _ = select.select([self.process.stdout], [], [], DUMP_WAIT_SECONDS)
            if not ready:
                raise TimeoutError(f"no board dump within {DUMP_WAIT_SECONDS} s after {line!r}")
            chunk = os.read(self.process.stdout.fileno(), READ_SIZE)
            if not chunk:
                raise EOFError(f"chess-replay ended after {line!r}")
            self.trace += chunk
            self.unread += chunk

    def finish(self):
        """Closes the script and returns the whole trace and the replay's exit status."""
        rest, errors = self.process.communicate(timeout=DUMP_WAIT_SECONDS)
        return (self.trace + rest).decode(), self.process.returncode, errors.decode()


def play_random_game(program, rng, drags):
    """The script and trace of one game of random drags from the starting position."""
    session = ReplaySession(program)
    board, white, script = STARTING_BOARD, True, ""
    try:
        for _ in range(drags):
            line = random_drag(rng, board, white)
            script += line
            after = session.drag(line)
            if after != board:
                white = not white
            board = after
    except (TimeoutError, EOFError):
        session.process.kill()
        session.finish()
        raise
    trace, status, errors = session.finish()
    if status != 0 or errors:
        raise RuntimeError(f"chess-replay failed with {status}: {errors}")
    return script, trace
