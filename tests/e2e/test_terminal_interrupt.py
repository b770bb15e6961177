"""Ctrl-C typed in a real terminal (tmux) on `chess | chess-pgn > game.pgn` keeps the game in
both places: chess-pgn's record of the moves played, and the game's own, left to resume and
appended to its collection once a new game is started over it."""

import os
import shlex
import shutil
import subprocess
import tempfile
import unittest

from game_session import GameSession, program_path, repository_root
from game_test_case import GAME_KEY, GameTestCase, shows_board
from kept_games import (KeptGameChecks, in_progress_text, moves_of, play_as_kept,
                        read_collection, tags_of, wait_for)
from resume_steps import ResumeSteps, kept_entries
from virtual_display import VirtualDisplay

OPENING = [("e2", "e4"), ("e7", "e5"), ("g1", "f3")]
PLAYED = ["e4", "e5", "Nf3"]
INTERRUPTED_STATUS = "130"
TOOL_TIMEOUT_SECONDS = 60
# Variables that would tie the terminal to another tmux server or another display.
FOREIGN_VARIABLES = ("TMUX", "TMUX_PANE", "WAYLAND_DISPLAY", "XAUTHORITY")


class _NoOutput:
    lines = []


class TerminalSession(GameSession):
    """The pipeline typed into a shell in a tmux window of a private server; the game's window
    is driven on a private display like any other session's."""

    def __init__(self, folder):
        self.display = VirtualDisplay()
        self.window_id = None
        self.origin = (0, 0)
        self.stderr = _NoOutput()
        self.data_home = folder
        self.record = os.path.join(folder, "game.pgn")
        self.statuses = os.path.join(folder, "statuses")
        self.server = f"chess-e2e-{os.getpid()}"
        self.game_status = os.path.join(folder, "game.status")
        # The game's own status, noted beside it: the shell keeps only the pipeline's last.
        pipeline = (f"{{ {shlex.quote(program_path())}; echo $? > {shlex.quote(self.game_status)};"
                    f" }} | {shlex.quote(os.environ['CHESS_PGN_PROGRAM'])} > "
                    f"{shlex.quote(self.record)}")
        environment = {key: value for key, value in os.environ.items()
                       if key not in FOREIGN_VARIABLES}
        # Each prompt notes the status of the command before it: the interactive shell drops
        # what follows an interrupted pipeline on its line, but always prompts again.
        environment.update(DISPLAY=self.display.name, XDG_DATA_HOME=folder,
                           SDL_VIDEODRIVER="x11",
                           PROMPT_COMMAND=f"echo $? >> {shlex.quote(self.statuses)}")
        try:
            self._tmux(["new-session", "-d", "-x", "120", "-y", "40", "-c", repository_root(),
                        "bash", "--norc", "-i"], environment)
            wait_for(lambda: self.prompts() == 1, "the shell's first prompt")
            self._tmux(["send-keys", "-l", pipeline])
            self._tmux(["send-keys", "Enter"])
        except Exception:
            self.close()
            raise

    def _tmux(self, arguments, environment=None):
        return subprocess.run(["tmux", "-L", self.server, "-f", "/dev/null", *arguments],
                              check=True, env=environment, capture_output=True, text=True,
                              timeout=TOOL_TIMEOUT_SECONDS).stdout

    def screen(self):
        """What the terminal shows, for a failure to tell."""
        return self._tmux(["capture-pane", "-p"])

    def prompts(self):
        try:
            with open(self.statuses, encoding="utf-8") as statuses:
                return len(statuses.readlines())
        except FileNotFoundError:
            return 0

    def last_statuses(self):
        """The game's status and chess-pgn's, the pipeline's last."""
        with open(self.game_status, encoding="utf-8") as game, \
                open(self.statuses, encoding="utf-8") as statuses:
            return [game.read().strip(), statuses.readlines()[-1].strip()]

    def running(self):
        return self.prompts() < 2

    def interrupt(self):
        """Ctrl-C, as typed on the terminal's keyboard."""
        self._tmux(["send-keys", "C-c"])

    def close(self):
        subprocess.run(["tmux", "-L", self.server, "kill-server"], capture_output=True,
                       timeout=TOOL_TIMEOUT_SECONDS)
        self.display.stop()


class TerminalInterruptTest(GameTestCase, KeptGameChecks, ResumeSteps):
    def test_ctrl_c_on_the_pipeline_keeps_the_moves_played(self):
        if not shutil.which("tmux"):
            self.skipTest("tmux is not installed; scripts/setup.sh installs it")
        folder = tempfile.TemporaryDirectory(prefix="chess-terminal-")
        self.addCleanup(folder.cleanup)
        session = TerminalSession(folder.name)
        self.addCleanup(session.close)
        session.wait_for_window()
        session.focus_window()
        session.key_down(GAME_KEY)
        try:
            session.wait_for_frame(shows_board, "the board")
        finally:
            session.key_up(GAME_KEY)
        play_as_kept(session, folder.name, OPENING)

        session.interrupt()
        wait_for(lambda: not session.running(), "the pipeline ended")
        self.assertEqual(session.last_statuses(), [INTERRUPTED_STATUS] * 2, session.screen())
        with open(session.record, encoding="utf-8") as record:
            [recorded] = self.assert_read_cleanly(record.read())
        self.assertEqual((moves_of(recorded), tags_of(recorded)["Result"]), (PLAYED, "*"))
        self.assertEqual(read_collection(folder.name), "")
        left_over = in_progress_text(folder.name)
        self.assertEqual((moves_of(left_over), kept_entries(left_over)),
                         (PLAYED, ["drop"] * len(OPENING)))

        self.close_and_expect_success(self.start_new_game_over_offered(folder.name))
        [kept] = self.assert_read_cleanly(read_collection(folder.name))
        self.assertEqual((moves_of(kept), tags_of(kept)["Result"]), (PLAYED, "*"))


if __name__ == "__main__":
    unittest.main()
