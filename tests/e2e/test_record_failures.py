"""A record that cannot be written: one line on standard error naming the file and the reason,
the game plays on with its trace unchanged, and the exit status is 1."""

import os
import subprocess
import tempfile
import unittest

from game_test_case import GameTestCase
from kept_games import KeptGameChecks, moves_of, read_collection, recorded_by_chess_pgn
from test_game_play import Game

SMALL_FILE_SYSTEM = "size=64k"
OPENING = [("e2", "e4"), ("e7", "e5"), ("g1", "f3")]
FAILED_STATUS = 1
MOUNT_TIMEOUT_SECONDS = 60


class RecordFailuresTest(GameTestCase, KeptGameChecks):
    def small_file_system(self, options):
        """A folder on a tmpfs of its own, unmounted after the test; skips where none can be."""
        folder = tempfile.mkdtemp(prefix="chess-small-")
        self.addCleanup(os.rmdir, folder)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder],
                                 capture_output=True, text=True, timeout=MOUNT_TIMEOUT_SECONDS)
        if mounted.returncode != 0:
            self.skipTest(f"cannot mount a tmpfs: {mounted.stderr.strip()}")
        self.addCleanup(subprocess.run, ["umount", folder], check=True,
                        timeout=MOUNT_TIMEOUT_SECONDS)
        return folder

    def fill(self, folder):
        """Writes a file until the file system takes no more."""
        with open(os.path.join(folder, "filler"), "wb", buffering=0) as filler:
            try:
                while True:
                    filler.write(b"\0" * 4096)
            except OSError:
                pass

    def test_an_unwritable_folder_and_a_full_disk(self):
        read_only = self.small_file_system(f"ro,{SMALL_FILE_SYSTEM}")
        full = self.small_file_system(SMALL_FILE_SYSTEM)
        self.fill(full)
        for data_home, reason in ((read_only, "Read-only file system"),
                                  (full, "No space left on device")):
            with self.subTest(reason=reason):
                session = self.start_board(data_home=data_home)
                game = Game(self, session)
                game.move(*OPENING[0])
                [line] = session.stderr.wait_until(lambda lines: lines)
                self.assertIn(os.path.join(data_home, "chess", "games.pgn"), line)
                self.assertTrue(line.endswith(reason), line)
                for origin, destination in OPENING[1:]:
                    game.move(origin, destination)
                session.tap_key("d")
                self.assertEqual(session.wait_for_exit(), FAILED_STATUS, session.stderr.lines)
                # The first problem at once, and at the end what of the game was lost.
                self.assertEqual(session.stderr.lines[0], line)
                [lost] = session.stderr.lines[1:]
                self.assertTrue(lost.startswith("game record: the game was not kept: "), lost)
                self.assertTrue(lost.endswith(f"{reason}; none of its moves could be saved"), lost)
                status, pgn, _ = recorded_by_chess_pgn(session.stdout.lines)
                self.assertEqual((status, moves_of(pgn)), (0, ["e4", "e5", "Nf3"]))
                self.assertEqual(read_collection(data_home), "")


if __name__ == "__main__":
    unittest.main()
