"""A long session of random pointer input on the game screen, ended by D.

The program must keep running, write only well-formed board dumps, end with status 0, and hold
its resident memory steady once it has settled. CHESS_LONG_SESSION_SECONDS sets the length of
the random input (120 for the full session; CI runs a shorter one).

The session opens with a short game that makes each kind of move once: a check and its answer, a
capture, a castling and a listed move that is taken back. So each count of the session has a
floor whatever the seed, and the random input must add moves of its own.
"""

import os
import random
import subprocess
import sys
import time
import unittest

from board_dump import DUMP_LINES, find_dumps
from board_geometry import SQUARE, SQUARES_PER_SIDE, WINDOW_SIZE, is_reddish, square_centre
from game_session import OBSERVE_TIMEOUT_SECONDS
from game_test_case import GameTestCase
from starting_position import STARTING_POSITION

SESSION_SECONDS = float(os.environ.get("CHESS_LONG_SESSION_SECONDS", "20"))
# Memory is compared from this point of the session on, once fonts, images and X buffers are in.
SETTLE_SECONDS = 10
MAX_GROWTH_KB = 1024
# A sanitizer's allocator keeps freed blocks in quarantine, so its resident size is no measure.
SANITIZER_RUNTIMES = ("libasan", "libubsan", "libtsan")
BANNER_MIN_PIXELS = 500
DUMP_SEPARATORS_PER_DUMP = 3
KINGS = ("wking", "bking")
# Enough to reach back past the rule lines of a drop to the dump before them.
LOOK_BACK_LINES = 400

EDGE_MARGIN = SQUARE // 6
LAST_PIXEL = WINDOW_SIZE - 1
# Pauses inside a gesture: one or two frames of the 60 fps loop, so that the game handles each
# step with the button as it was at that step.
STEP_SECONDS = 0.03
HOLD_SECONDS = 0.05
AIMED_DRAG_SHARE = 0.6
LIKELY_MOVE_SHARE = 0.9
# Otherwise an aimed drag takes a piece of the side to move to a square at most this far away.
AIMED_REACH = 2
DRAG_STEPS = 4
MAX_WILD_ACTIONS = 6
# Mostly the left button; the others are events the game ignores.
BUTTONS = ("1", "1", "1", "1", "3")

FILES = "abcdefgh"
# The bishop checks, a pawn blocks and takes it, white castles, and a black knight lands on its
# own pawn, which is taken back: the last is the one drop that leaves the board as it was.
OPENING = ("e2-e4", "d7-d6", "f1-b5", "c7-c6", "g1-f3", "c6-b5", "e1-g1", "g8-e7")
OPENING_MOVES = len(OPENING) - 1
# Lines only the answer to a check writes: a single check against black, a double check, a
# knight's check, a line check with a piece that could block.
ANSWER_LINES = ("Single Check", "Double Check", "Run")
ANSWER_PREFIX = "Attacking Moves"
LISTED_MOVE_LINE = "valid move"
CASTLING_FILES = {6: (7, 5), 2: (0, 3)}  # the king's landing file: the rook's corner and landing
KING_FILE = 4


def resident_kb(pid):
    """VmRSS of the process, in kB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError(f"no VmRSS for process {pid}")


def program_pid():
    """The process of this test's own child that runs the game."""
    program = os.path.realpath(os.environ["CHESS_PROGRAM"])
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            if parent == os.getpid() and os.path.realpath(f"/proc/{entry}/exe") == program:
                return int(entry)
        except (OSError, IndexError, ValueError):
            continue
    raise AssertionError("the game's process was not found")


def sanitized(pid):
    with open(f"/proc/{pid}/maps") as maps:
        text = maps.read()
    return any(runtime in text for runtime in SANITIZER_RUNTIMES)


class RandomPointer:
    """Gestures in window pixels: aimed drags of the side to move's pieces, and wild input.

    A gesture is a list of steps: ("move", x, y), ("down", button), ("up", button) and
    ("sleep", seconds).
    """

    def __init__(self, seed):
        self.random = random.Random(seed)

    def pixel(self):
        """A window pixel, often on a grid line, in an edge margin, on its border, or 0."""
        kind = self.random.randrange(6)
        if kind == 0:
            return SQUARE * self.random.randrange(SQUARES_PER_SIDE)
        if kind == 1:
            return self.random.randrange(EDGE_MARGIN)
        if kind == 2:
            return LAST_PIXEL - self.random.randrange(EDGE_MARGIN)
        return self.random.randrange(WINDOW_SIZE)

    def inside(self, index):
        """A pixel of square `index` along one axis where a piece at rest there is caught."""
        return SQUARE * index + 1 + self.random.randrange(SQUARE - 1)

    def near(self, index):
        """A square index at most AIMED_REACH away, on the board."""
        return min(max(index + self.random.randint(-AIMED_REACH, AIMED_REACH), 0),
                   SQUARES_PER_SIDE - 1)

    def gesture(self, board, white_to_move):
        if board and self.random.random() < AIMED_DRAG_SHARE:
            return self.aimed_drag(board, white_to_move)
        return self.wild_input()

    def aimed_drag(self, board, white_to_move):
        """Mostly a move the rules may allow, else a piece of the side to move to a near square."""
        moves = likely_moves(board, "w" if white_to_move else "b")
        if moves and self.random.random() < LIKELY_MOVE_SHARE:
            (column, row), (to_column, to_row) = self.random.choice(moves)
        else:
            column, row = self.random.choice(own_squares(board, "w" if white_to_move else "b"))
            to_column, to_row = self.near(column), self.near(row)
        start = (self.inside(column), self.inside(row))
        end = (self.inside(to_column), self.inside(to_row))
        steps = [("move", *start), ("sleep", STEP_SECONDS), ("down", "1"), ("sleep", HOLD_SECONDS)]
        for step in range(1, DRAG_STEPS + 1):
            point = [round(a + (b - a) * step / DRAG_STEPS) for a, b in zip(start, end)]
            steps += [("move", *point), ("sleep", STEP_SECONDS)]
        # The drop happens at the first motion after the release.
        return steps + [("up", "1"), ("sleep", HOLD_SECONDS),
                        ("move", end[0] + 1, end[1]), ("sleep", STEP_SECONDS)]

    def wild_input(self):
        steps = []
        for _ in range(1 + self.random.randrange(MAX_WILD_ACTIONS)):
            action = self.random.randrange(3)
            if action == 0:
                steps.append(("move", self.pixel(), self.pixel()))
            else:
                steps.append(("down" if action == 1 else "up", self.random.choice(BUTTONS)))
            steps.append(("sleep", self.random.choice((0, STEP_SECONDS, HOLD_SECONDS))))
        return steps


def own_squares(board, colour):
    return [(column, row) for row in range(SQUARES_PER_SIDE) for column in range(SQUARES_PER_SIDE)
            if (board[row][column] or "").startswith(colour)]


def on_board(column, row):
    return 0 <= column < SQUARES_PER_SIDE and 0 <= row < SQUARES_PER_SIDE


def likely_moves(board, colour):
    """(from, to) squares of the usual moves of the colour's pieces, from the board alone.

    Only a guide for aiming: it leaves out castling and whether the own king ends attacked.
    """
    moves = []
    for column, row in own_squares(board, colour):
        kind = board[row][column][1:]
        for to in TARGETS[kind](board, colour, column, row):
            target = board[to[1]][to[0]]
            if not (target or "").startswith(colour) and target not in KINGS:
                moves.append(((column, row), to))
    return moves


def pawn_targets(board, colour, column, row):
    ahead = -1 if colour == "w" else 1
    start_row = SQUARES_PER_SIDE - 2 if colour == "w" else 1
    targets = []
    if on_board(column, row + ahead) and not board[row + ahead][column]:
        targets.append((column, row + ahead))
        if row == start_row and not board[row + 2 * ahead][column]:
            targets.append((column, row + 2 * ahead))
    for side in (-1, 1):
        if on_board(column + side, row + ahead) and board[row + ahead][column + side]:
            targets.append((column + side, row + ahead))
    return targets


def step_targets(steps):
    def targets(board, colour, column, row):
        return [(column + dc, row + dr) for dc, dr in steps if on_board(column + dc, row + dr)]
    return targets


def ray_targets(directions):
    def targets(board, colour, column, row):
        found = []
        for dc, dr in directions:
            c, r = column + dc, row + dr
            while on_board(c, r):
                found.append((c, r))
                if board[r][c]:
                    break
                c, r = c + dc, r + dr
        return found
    return targets


STRAIGHT = ((1, 0), (-1, 0), (0, 1), (0, -1))
DIAGONAL = ((1, 1), (1, -1), (-1, 1), (-1, -1))
KNIGHT_JUMPS = ((1, 2), (2, 1), (-1, 2), (-2, 1), (1, -2), (2, -1), (-1, -2), (-2, -1))
TARGETS = {
    "pawn": pawn_targets,
    "knight": step_targets(KNIGHT_JUMPS),
    "king": step_targets(STRAIGHT + DIAGONAL),
    "rook": ray_targets(STRAIGHT),
    "bishop": ray_targets(DIAGONAL),
    "queen": ray_targets(STRAIGHT + DIAGONAL),
}


def xdotool_words(steps, origin):
    """The steps as one xdotool command chain, window pixels turned into screen pixels."""
    words = []
    for step in steps:
        if step[0] == "move":
            words += ["mousemove", str(origin[0] + step[1]), str(origin[1] + step[2])]
        elif step[0] == "sleep":
            words += ["sleep", str(step[1])] if step[1] else []
        else:
            words += ["mousedown" if step[0] == "down" else "mouseup", step[1]]
    return words


def square(name):
    """(column, row) of a square named like "e2"; rank 1 is the bottom row."""
    return FILES.index(name[0]), SQUARES_PER_SIDE - int(name[1])


def drops(lines):
    """Each drop's trace lines, ending with its dump, and the board that dump shows."""
    found = []
    start = 0
    index = 0
    while index + DUMP_LINES <= len(lines):
        dumps = find_dumps(lines[index:index + DUMP_LINES]) if lines[index] == "" else []
        if dumps:
            found.append((lines[start:index], dumps[0][0]))
            index += DUMP_LINES
            start = index
        else:
            index += 1
    return found


def castled(before, after):
    """Whether a king went from its home square to a castling square, its rook beside it."""
    for row, colour in ((SQUARES_PER_SIDE - 1, "w"), (0, "b")):
        for landing, (corner, rook_landing) in CASTLING_FILES.items():
            if (before[row][KING_FILE] == colour + "king" and after[row][landing] == colour + "king"
                    and before[row][corner] == colour + "rook"
                    and after[row][rook_landing] == colour + "rook"):
                return True
    return False


def tally(lines):
    """Counts of the session's drops: moves, captures, answered checks, castlings, take-backs."""
    counts = dict(moves=0, captures=0, checks_answered=0, castlings=0, take_backs=0)
    board = None
    for trace, now in drops(lines):
        pieces = sum(1 for row in now for cell in row if cell)
        if board is not None and now != board:
            counts["moves"] += 1
            counts["captures"] += pieces < sum(1 for row in board for cell in row if cell)
            counts["castlings"] += castled(board, now)
            counts["checks_answered"] += any(line in ANSWER_LINES or line.startswith(ANSWER_PREFIX)
                                             for line in trace)
        elif LISTED_MOVE_LINE in trace:
            counts["take_backs"] += 1
        board = now
    return counts


def latest_board(lines):
    """The board of the last dump in the trace, or None before the first."""
    for start in range(len(lines) - DUMP_LINES, max(-1, len(lines) - LOOK_BACK_LINES), -1):
        dumps = find_dumps(lines[start:start + DUMP_LINES])
        if dumps:
            return dumps[0][0]
    return None


def mover_colour(before, after):
    """Whose piece stands on a square it did not hold before, or None when nothing moved."""
    for row_before, row_after in zip(before, after):
        for was, now in zip(row_before, row_after):
            if now and now != was:
                return now[0]
    return None


class LongSessionTest(GameTestCase):
    def play_opening(self, session):
        """Drags the opening's moves in the window, each waited for until its dump is written."""
        board = latest_board(session.stdout.lines) or STARTING_POSITION
        dumps_before = len(find_dumps(session.stdout.lines))
        for index, move in enumerate(OPENING):
            start, end = (square_centre(*square(name)) for name in move.split("-"))
            session.drag_piece(start, end)
            # The drop happens at the first motion with the button up.
            session.move_pointer(end[0] + 2, end[1] + 2)
            session.stdout.wait_until(
                lambda seen, expected=dumps_before + index + 1: len(find_dumps(seen)) >= expected)
            now = latest_board(session.stdout.lines)
            self.assertEqual(now != board, index < OPENING_MOVES,
                             f"the opening's {move} {'was refused' if now == board else 'stood'}")
            board = now

    def test_random_pointer_input_for_a_long_session_then_d(self):
        seed = int(os.environ.get("CHESS_RANDOM_SEED", random.randrange(2 ** 32)))
        print(f"seed {seed} (CHESS_RANDOM_SEED), {SESSION_SECONDS:.0f} s of random pointer "
              f"input", file=sys.stderr)
        session = self.start_board()
        pid = program_pid()
        measure_memory = not sanitized(pid)
        pointer = RandomPointer(seed)
        environment = dict(os.environ, DISPLAY=session.display.name)
        self.play_opening(session)

        board = latest_board(session.stdout.lines)
        white_to_move = False
        settled_kb = None
        peak_kb = 0
        gestures = 0
        begin = time.monotonic()
        while time.monotonic() - begin < SESSION_SECONDS:
            self.assertTrue(session.running(),
                            f"the game ended before D; stderr: {session.stderr.lines}")
            steps = pointer.gesture(board, white_to_move)
            subprocess.run(["xdotool", *xdotool_words(steps, session.origin)], env=environment,
                           check=True, timeout=OBSERVE_TIMEOUT_SECONDS)
            gestures += 1
            now_board = latest_board(session.stdout.lines) or board
            if board and now_board != board:
                white_to_move = mover_colour(board, now_board) != "w"
            board = now_board
            memory = resident_kb(pid)
            peak_kb = max(peak_kb, memory)
            if settled_kb is None and time.monotonic() - begin >= SETTLE_SECONDS:
                settled_kb = memory
        final_kb = resident_kb(pid)
        self.assertTrue(session.running(), session.stderr.lines)
        session.capture(save_as="long_session_end")

        self.press_until(session, "d", lambda frame: frame.count(is_reddish) >= BANNER_MIN_PIXELS,
                         "the Draw banner")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])

        lines = session.stdout.lines
        dumps = find_dumps(lines)
        counts = tally(lines)
        print(f"seed {seed}: {gestures} gestures, {len(dumps)} dumps, {counts}; resident "
              f"memory {settled_kb} kB after {SETTLE_SECONDS} s, {final_kb} kB at the end, "
              f"peak {peak_kb} kB", file=sys.stderr)
        self.assertGreater(counts["moves"], OPENING_MOVES, "the random input made no move")
        for name in ("captures", "checks_answered", "castlings", "take_backs"):
            self.assertGreaterEqual(counts[name], 1, f"no {name} in {counts}")
        # Rule lines are never empty, so every empty line opens one of a dump's three grids, and
        # a dump cut short or run together with another would be missed by find_dumps.
        self.assertEqual(lines.count(""), DUMP_SEPARATORS_PER_DUMP * len(dumps))
        for board_rows, _, _ in dumps:
            cells = [cell for row in board_rows for cell in row]
            self.assertEqual([cells.count(king) for king in KINGS], [1, 1])
        if measure_memory and settled_kb is not None:
            self.assertLess(final_kb - settled_kb, MAX_GROWTH_KB)


if __name__ == "__main__":
    unittest.main()
