"""Steps shared by the tests of a game left unfinished: the drops its file keeps, and the title
screen that offers it, with the keys that resume it or start a new game over it."""

import os
import re

from board_geometry import BLACK, RED, WINDOW_CENTRE, is_pure_red
from game_test_case import GAME_KEY, shows_board
from kept_games import files_beside, game_file_of, games_of, read_collection, wait_for
from pgn_checks import COMMENT, MOVE_NUMBER, RESULTS, move_text
from square_pictures import shows
from starting_position import STARTING_POSITION
from test_text_fits import EDGE_COLUMNS, ink_at_the_sides
from test_title_screen import CENTRE_TOLERANCE, TITLE_LINES, bands, shows_title

RESUME_KEY = "r"
RESUMED_HERE = "The game was interrupted here and resumed"
ENTRY = re.compile(r"^%(drop) -?\d+ -?\d+ -?\d+ -?\d+ -?\d+ -?\d+$|^%(resumed)$", re.M)
# The last line of a whole drops section: its entries, the bytes and the hash of its trace, and
# the save's number.
END_LINE = re.compile(r"^%end (\d+) (\d+) ([0-9a-f]+) (\d+)\n\Z", re.M)
FNV_START = 0xCBF29CE484222325
FNV_PRIME = 0x100000001B3
HASH_MASK = (1 << 64) - 1


def in_progress_of(session):
    """The text of the session's own game in progress, or "" while it has none."""
    own = game_file_of(session)
    if own is None:
        return ""
    try:
        with open(own, encoding="utf-8") as saved:
            return saved.read()
    except FileNotFoundError:
        return ""


def files_of_others(session):
    """The files beside the collection that are not of the session's own game in progress."""
    own = game_file_of(session)
    if own is None:
        return files_beside(session.data_home)
    own = re.escape(os.path.basename(own))
    return [name for name in files_beside(session.data_home)
            if not re.fullmatch(own + r"(\.lock|\.[0-9a-f]+\.tmp)?", name)]


def kept_entries(text):
    """The entries below a saved game's record, "drop" or "resumed" each, once its drops section
    ends whole; None before."""
    if not END_LINE.search(text):
        return None
    return [drop or resumed for drop, resumed in ENTRY.findall(text)]


def end_line_sums(text):
    """What the end line of the drops says: (entries, trace bytes, trace hash)."""
    entries, length, hashed, _ = END_LINE.search(text).groups()
    return int(entries), int(length), int(hashed, 16)


def trace_sums(lines):
    """(bytes, FNV-1a 64 hash) of the trace whose lines these are."""
    text = "".join(line + "\n" for line in lines).encode("utf-8")
    hashed = FNV_START
    for byte in text:
        hashed = ((hashed ^ byte) * FNV_PRIME) & HASH_MASK
    return len(text), hashed


def clauses(comment):
    """The comments joined in one, each as it stands alone: joined, each after the first goes on
    in lower case."""
    parts = " ".join(comment.split()).split("; ")
    return [part[:1].upper() + part[1:] for part in parts]


def plies_before(game, comment):
    """For each place the comment stands in the game's moves, alone or joined with others there,
    how many moves come before it."""
    places, plies = [], 0
    for piece in re.split(f"({COMMENT.pattern})", move_text(game)):
        if piece.startswith("{"):
            if comment in clauses(piece[1:-1]):
                places.append(plies)
        else:
            plies += sum(1 for word in piece.split()
                         if not MOVE_NUMBER.match(word) and word not in RESULTS)
    return places


def holds_games(data_home):
    """Whether the collection in the data folder holds a game, for the title to offer a look back."""
    return bool(games_of(read_collection(data_home)))


def title_lines(frame):
    """The runs of pixel rows holding the title's red text."""
    return bands(frame.rows_with(is_pure_red))


def shows_starting_position(frame):
    return all(shows(frame, code, column, row) for row, codes in enumerate(STARTING_POSITION)
               for column, code in enumerate(codes))


class ResumeSteps:
    """Steps for a GameTestCase with KeptGameChecks on games left unfinished."""

    def wait_for_title(self, session, offering, kept=False):
        """The first title frame, which offers a game to resume or not as `offering` says, and to
        look back at kept games as `kept` says: whether the collection held one at the start."""
        frame = session.wait_for_frame(shows_title, "the title texts")
        lines = title_lines(frame)
        self.assertEqual(len(lines), TITLE_LINES + offering + kept, lines)
        return frame

    def start_offering(self, data_home, **options):
        """The game started again on the data folder, its title screen offering to resume."""
        kept = holds_games(data_home)
        session = self.start_title_screen(data_home=data_home, **options)
        self.wait_for_title(session, offering=True, kept=kept)
        return session

    def resume(self, session):
        """Holds R on the offering title screen until the board shows; returns that frame."""
        return self.press_until(session, RESUME_KEY, shows_board, "the resumed board")

    def start_new_game_over_offered(self, data_home, **options):
        """The game started again, offering the game left unfinished, then G: the new game's
        board from the starting position, once the game offered is appended to the collection
        and its files are gone."""
        session = self.start_offering(data_home, **options)
        before = len(games_of(read_collection(data_home)))
        self.press_until(session, GAME_KEY, shows_starting_position, "the new game's board")
        wait_for(lambda: len(games_of(read_collection(data_home))) > before
                 and not files_beside(data_home), "the game offered appended and its files gone")
        return session

    def assert_the_offer_added(self, title, offering):
        """The offering title screen is the one before, pixel for pixel, and one more red line
        centred under its lines, spaced as they are and clear of the window's edges."""
        lines = title_lines(offering)
        self.assertEqual(len(lines), len(title_lines(title)) + 1, lines)
        top, bottom = lines[-1]
        width = offering.width
        black = bytes(BLACK) * width
        differing = [row for row in range(offering.height) if title.row_bytes(row, 0, width)
                     != (black if top <= row < bottom else offering.row_bytes(row, 0, width))]
        self.assertEqual(differing, [], "rows where the title differs from the offering one")
        self.assertEqual(offering.count(lambda colour: colour not in (RED, BLACK)), 0)
        left, _, right, _ = offering.bounds(is_pure_red, (0, top, offering.width, bottom))
        self.assertAlmostEqual((left + right) / 2, WINDOW_CENTRE, delta=CENTRE_TOLERANCE)
        # Every line begins with "Press "", so their tops lie a line's step apart.
        steps = {second[0] - first[0] for first, second in zip(lines, lines[1:])}
        self.assertLessEqual(max(steps) - min(steps), 1, lines)
        self.assertEqual(ink_at_the_sides(offering, is_pure_red), 0)
        self.assertLess(bottom, offering.height - EDGE_COLUMNS)
