"""The games the game keeps under its data folder, read back as a player's PGN reader would."""

import os
import re
import subprocess
import sys
import tempfile
import time

from board_geometry import square_centre
from test_game_play import square

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "record"))
from pgn_checks import games_of, moves_of, read_back  # noqa: E402

OBSERVE_TIMEOUT_SECONDS = 60
POLL_SECONDS = 0.05
RECORD_TIMEOUT_SECONDS = 60
TAG = re.compile(r'^\[(\w+) "([^"]*)"\]$', re.M)
# A game's file in progress, named by the game's GameId (by a process number in earlier versions).
IN_PROGRESS = re.compile(r"games\.pgn\.in-progress-([0-9a-f]+)")
INTERRUPTED = "The game was interrupted before it ended"
COMMENT = re.compile(r"\{([^}]*)\}", re.S)


def collection_of(data_home):
    return os.path.join(data_home, "chess", "games.pgn")


def read_collection(data_home):
    """The collection's text; empty while there is none."""
    try:
        with open(collection_of(data_home), encoding="utf-8") as collection:
            return collection.read()
    except FileNotFoundError:
        return ""


def files_beside(data_home):
    """Every file in the game's folder but the collection: games in progress, locks, temporaries."""
    folder = os.path.join(data_home, "chess")
    if not os.path.isdir(folder):
        return []
    return sorted(name for name in os.listdir(folder) if name != "games.pgn")


def games_in_progress(data_home):
    """The paths of the games saved in progress beside the collection."""
    folder = os.path.join(data_home, "chess")
    return [os.path.join(folder, name) for name in files_beside(data_home)
            if IN_PROGRESS.fullmatch(name)]


def in_progress_text(data_home):
    """The game in progress saved beside the collection, or "" while there is none."""
    for path in games_in_progress(data_home):
        with open(path, encoding="utf-8") as saved:
            return saved.read()
    return ""


def held_game_file(pid, data_home):
    """The game in progress in the data folder whose lock the program `pid` holds open, or None.
    Told by the lock's file itself: the name it was opened by may be another."""
    locks = {}
    for path in games_in_progress(data_home):
        try:
            status = os.stat(path + ".lock")
        except OSError:
            continue
        locks[(status.st_dev, status.st_ino)] = path
    folder = f"/proc/{pid}/fd"
    try:
        descriptors = os.listdir(folder)
    except OSError:
        return None
    for descriptor in descriptors:
        try:
            status = os.stat(os.path.join(folder, descriptor))
        except OSError:
            continue
        if (status.st_dev, status.st_ino) in locks:
            return locks[(status.st_dev, status.st_ino)]
    return None


def game_file_of(session):
    """The file of the session's own game in progress: the one whose lock its program holds, seen
    while it runs and remembered; once it has ended unseen, the only game in progress in its
    folder. None before its first save."""
    known = getattr(session, "game_file", None)
    if known:
        return known
    if session.running():
        session.game_file = held_game_file(session.pid, session.data_home)
        return session.game_file
    games = games_in_progress(session.data_home)
    return games[0] if len(games) == 1 else None


def wait_for(predicate, description, timeout=OBSERVE_TIMEOUT_SECONDS):
    """Waits until predicate() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"never saw {description}")
        time.sleep(POLL_SECONDS)


def left_over_path(data_home, name, suffix=""):
    """A file of the game in progress named `name`, its GameId: the game, a temporary file
    (".<part>.tmp") or its ".lock". A number names one an earlier version left."""
    return os.path.join(data_home, "chess", f"games.pgn.in-progress-{name}{suffix}")


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as written:
        written.write(text)


def saved_record(moves, game_id, result="*", comment=INTERRUPTED):
    """A record as the game writes it, written out here: `moves` in SAN, white's first."""
    tags = [("Event", "?"), ("Site", "?"), ("Date", "2025.12.31"), ("Round", "?"),
            ("White", "?"), ("Black", "?"), ("Result", result), ("Time", "23:30:05"),
            ("UTCDate", "2025.12.31"), ("UTCTime", "23:30:05"), ("PlyCount", str(len(moves))),
            ("Termination", "unterminated" if result == "*" else "normal"), ("GameId", game_id)]
    words = []
    for ply, move in enumerate(moves):
        if ply % 2 == 0:
            words.append(f"{ply // 2 + 1}.")
        words.append(move)
    if comment:
        words.append("{" + comment + "}")
    words.append(result)
    tag_lines = "".join(f'[{name} "{value}"]\n' for name, value in tags)
    return tag_lines + "\n" + " ".join(words) + "\n\n"


def disk_faults(data_home, **faults):
    """The variables that preload the disk fault shim over the data folder's disk, with the
    faults named (CHESS_FULL_DISK_FLAG, CHESS_CUT_WRITE_BYTES, CHESS_UNREMOVABLE)."""
    sanitizer = [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]
    return {"LD_PRELOAD": os.environ["CHESS_DISK_FAULT_SHIM"],
            "ASAN_OPTIONS": ":".join(option for option in sanitizer if option),
            "CHESS_FAULT_FOLDER": os.path.join(data_home, "chess"), **faults}


def play_as_kept(session, data_home, moves):
    """Drags each move and waits until the game in progress holds it: for a game whose trace
    cannot be read."""
    for count, (origin, destination) in enumerate(moves, start=1):
        end = square_centre(*square(destination))
        session.drag_piece(square_centre(*square(origin)), end)
        # The drop happens at the first motion with the button up.
        session.move_pointer(end[0] + 2, end[1] + 2)
        wait_for(lambda: len(moves_of(in_progress_text(data_home))) == count,
                 f"{count} moves kept")


def tags_of(game):
    return dict(TAG.findall(game))


def comments_of(game):
    return [" ".join(text.split()) for text in COMMENT.findall(game)]


def recorded_by_chess_pgn(trace_lines):
    """chess-pgn's record of a trace: (status, stdout, stderr)."""
    result = subprocess.run([os.environ["CHESS_PGN_PROGRAM"]], input="\n".join(trace_lines) + "\n",
                            capture_output=True, text=True, timeout=RECORD_TIMEOUT_SECONDS)
    return result.returncode, result.stdout, result.stderr


class KeptGameChecks:
    """Checks for a unittest.TestCase on the records of a data folder."""

    def data_home_of_its_own(self):
        """A data folder for the test's games, removed after the test."""
        folder = tempfile.TemporaryDirectory(prefix="chess-data-")
        self.addCleanup(folder.cleanup)
        return folder.name

    def assert_read_cleanly(self, collection):
        """pgn-extract reads the whole collection without a complaint; its games are returned."""
        read, complaints = read_back(collection)
        self.assertEqual(complaints, "")
        self.assertEqual(len(games_of(read)), len(games_of(collection)))
        return games_of(collection)

    def assert_moves_as_chess_pgn_reads(self, game, trace_lines):
        status, pgn, complaints = recorded_by_chess_pgn(trace_lines)
        self.assertEqual((status, complaints), (0, ""))
        self.assertEqual(moves_of(game), moves_of(pgn))
        return pgn
