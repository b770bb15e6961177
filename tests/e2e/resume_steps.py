"""Steps shared by the tests of a game left unfinished: the drops its file keeps, and the title
screen that offers it, with the keys that resume it or start a new game over it."""

import re

from board_geometry import is_pure_red
from game_test_case import GAME_KEY, shows_board
from kept_games import files_beside, games_of, in_progress_text, read_collection, wait_for
from test_title_screen import TITLE_LINES, bands, shows_title

RESUME_KEY = "r"
RESUMED_HERE = "The game was interrupted here and resumed"
# The title's lines once it offers a game to resume: "Press "R" to resume" under the three.
OFFERING_TITLE_LINES = TITLE_LINES + 1
DROP_LINE = re.compile(r"^%drop -?\d+ -?\d+ -?\d+ -?\d+ -?\d+ -?\d+$", re.M)
# The last line of a whole drops section: entries, trace bytes and the trace's hash.
END_LINE = re.compile(r"^%end \d+ \d+ [0-9a-f]+\n\Z", re.M)


def drops_kept(data_home):
    """How many drops the game in progress holds, once its drops end whole; None before."""
    text = in_progress_text(data_home)
    return len(DROP_LINE.findall(text)) if END_LINE.search(text) else None


def title_lines(frame):
    """The runs of pixel rows holding the title's red text."""
    return bands(frame.rows_with(is_pure_red))


class ResumeSteps:
    """Steps for a GameTestCase with KeptGameChecks on games left unfinished."""

    def wait_for_title(self, session, offering):
        """The first title frame, which offers a game to resume or not as `offering` says."""
        frame = session.wait_for_frame(shows_title, "the title texts")
        lines = title_lines(frame)
        self.assertEqual(len(lines), OFFERING_TITLE_LINES if offering else TITLE_LINES, lines)
        return frame

    def start_offering(self, data_home, **options):
        """The game started again on the data folder, its title screen offering to resume."""
        session = self.start_title_screen(data_home=data_home, **options)
        self.wait_for_title(session, offering=True)
        return session

    def resume(self, session):
        """Holds R on the offering title screen until the board shows; returns that frame."""
        return self.press_until(session, RESUME_KEY, shows_board, "the resumed board")

    def start_new_game_over_offered(self, data_home, **options):
        """The game started again, offering the game left unfinished, then G: the new game's
        board once the game offered is appended to the collection and its files are gone."""
        session = self.start_offering(data_home, **options)
        before = len(games_of(read_collection(data_home)))
        self.press_until(session, GAME_KEY, shows_board, "the new game's board")
        wait_for(lambda: len(games_of(read_collection(data_home))) > before
                 and not files_beside(data_home), "the game offered appended and its files gone")
        return session
