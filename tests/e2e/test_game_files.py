"""The files a game leaves beside the collection belong to the game, never to a process number,
and only the player's own regular files are read: a program that is process 1 at every start (a
container's, a sandbox's) loses nothing, links and devices planted under the games' names or as
the collection are left alone and named, and the append at the end of a game reads only what was
appended since it began."""

import os
import re
import signal
import subprocess
import unittest

from game_test_case import DRAW_KEY, GameTestCase
from kept_games import (KeptGameChecks, collection_of, files_beside, game_file_of,
                        in_progress_text, left_over_path, moves_of, read_collection, saved_record,
                        tags_of, wait_for, write_file)
from resume_steps import ResumeSteps
from test_game_play import Game

OPENING = [("e2", "e4"), ("e7", "e5"), ("g1", "f3")]
OPENING_SAN = ["e4", "e5", "Nf3"]
# Each start the first process of a PID namespace of its own, ended with it.
FIRST_OF_ITS_NAMESPACE = ("unshare", "--pid", "--fork", "--kill-child")
TERMINATED = 128 + signal.SIGTERM
FAILED_STATUS = 1
PROBE_TIMEOUT_SECONDS = 30
# A collection as large as a player's of many years: 100,000 games, about 50 MB.
MANY_GAMES = 100_000
# What the append at the end may read of it: the games appended since the game began, none here.
APPEND_READ_LIMIT = 1024 * 1024
# "123 pread64(5</a/games.pgn>, ..., 65536, 0) = 65536", and the lock the append takes.
READ_CALL = re.compile(r'^\d+ +p?read(?:64)?\((\d+)<([^>]*)>, .*\) += (\d+)$', re.M)
APPEND_LOCK = re.compile(r'^\d+ +flock\((\d+)<([^>]*)>, LOCK_EX\|LOCK_NB\) += 0$', re.M)


def inner_pid(session):
    """The game's process when it runs under a wrapper that forks it: the wrapper's child."""
    children = f"/proc/{session.pid}/task/{session.pid}/children"
    return wait_for(lambda: open(children, encoding="ascii").read().split(),
                    "the wrapped game's process")[0]


class GameFilesTest(GameTestCase, KeptGameChecks, ResumeSteps):
    def test_a_game_that_is_process_1_at_every_start_loses_no_move(self):
        probe = subprocess.run([*FIRST_OF_ITS_NAMESPACE, "true"], capture_output=True, text=True,
                               timeout=PROBE_TIMEOUT_SECONDS)
        if probe.returncode != 0:
            self.skipTest("test_a_game_that_is_process_1_at_every_start_loses_no_move: no PID "
                          f"namespace here ({probe.stderr.strip()})")
        data_home = self.data_home_of_its_own()
        session = self.start_board(data_home=data_home, wrapper=FIRST_OF_ITS_NAMESPACE)
        game = Game(self, session)
        for origin, destination in OPENING:
            game.move(origin, destination)
        wait_for(lambda: len(moves_of(in_progress_text(data_home))) == len(OPENING),
                 "the game in progress saved with every move")
        session.send_signal(signal.SIGKILL)
        session.wait_for_exit()

        # Resumed, then ended by a signal: the game goes on in its own files.
        session = self.start_offering(data_home, wrapper=FIRST_OF_ITS_NAMESPACE)
        self.resume(session)
        os.kill(int(inner_pid(session)), signal.SIGTERM)
        self.assertEqual(session.wait_for_exit(), TERMINATED, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        [saved] = [name for name in files_beside(data_home) if not name.endswith(".lock")]
        kept = in_progress_text(data_home)
        self.assertEqual(moves_of(kept), OPENING_SAN)
        self.assertEqual(saved, "games.pgn.in-progress-" + tags_of(kept)["GameId"])

        # And again, to its end: every move, once.
        session = self.start_offering(data_home, wrapper=FIRST_OF_ITS_NAMESPACE)
        self.resume(session)
        session.tap_key(DRAW_KEY)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        [whole] = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual(moves_of(whole), OPENING_SAN)
        self.assertEqual(files_beside(data_home), [])

    def test_links_and_foreign_files_under_the_games_names_are_left_alone_and_named(self):
        data_home = self.data_home_of_its_own()
        notes = os.path.join(data_home, "notes.txt")
        write_file(notes, saved_record(["d4"], "d" * 32))
        planted = left_over_path(data_home, "d" * 32)
        write_file(collection_of(data_home), "")
        os.symlink(notes, planted)
        session = self.start_title_screen(data_home=data_home)
        [line] = session.stderr.wait_until(lambda lines: lines)
        self.assertEqual(line, f"game record: left alone: a link, not a regular file: {planted}")
        self.wait_for_title(session, offering=False)
        self.close_and_expect_success_but(session, [line])
        self.assertEqual(read_collection(data_home), "")
        self.assertTrue(os.path.islink(planted))
        with open(notes, encoding="utf-8") as kept:
            self.assertEqual(kept.read(), saved_record(["d4"], "d" * 32))

    def close_and_expect_success_but(self, session, lines):
        session.request_close()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, lines)

    def test_a_collection_that_is_a_device_is_refused_at_once_and_the_game_kept_beside_it(self):
        for device in ("/dev/zero", "/dev/full"):
            with self.subTest(device=device):
                data_home = self.data_home_of_its_own()
                os.makedirs(os.path.dirname(collection_of(data_home)))
                os.symlink(device, collection_of(data_home))
                session = self.start_board(data_home=data_home)
                Game(self, session).move(*OPENING[0])
                wait_for(lambda: game_file_of(session), "the game in progress saved")
                session.tap_key(DRAW_KEY)
                self.assertEqual(session.wait_for_exit(), FAILED_STATUS, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [
                    f"game record: the game was not kept: cannot append to "
                    f"{collection_of(data_home)}: not a regular file; {game_file_of(session)} "
                    f"holds 1 of its 1 moves for the next start to append"])

    def test_the_append_at_the_end_reads_only_what_came_after_the_game_began(self):
        data_home = self.data_home_of_its_own()
        game = saved_record(OPENING_SAN, "0" * 32, "1/2-1/2", "The players agreed a draw")
        write_file(collection_of(data_home), game * MANY_GAMES)
        log = os.path.join(data_home, "calls")
        # The leak checker cannot run under a tracer; the other tests run it.
        sanitizer = ":".join(option for option in (os.environ.get("ASAN_OPTIONS"),
                                                   "detect_leaks=0") if option)
        session = self.start_board(data_home=data_home, variables={"ASAN_OPTIONS": sanitizer},
                                   wrapper=(os.environ["CHESS_STRACE"], "-f", "-qq", "-y",
                                            "--seccomp-bpf", "-o", log,
                                            "-e", "trace=read,pread64,flock"))
        Game(self, session).move(*OPENING[0])
        session.tap_key(DRAW_KEY)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertGreater(len(read_collection(data_home)), len(game) * MANY_GAMES)
        with open(log, encoding="utf-8", errors="replace") as traced:
            calls = traced.read()
        collection = collection_of(data_home)
        [lock] = [match.end() for match in APPEND_LOCK.finditer(calls)
                  if match.group(2) == collection]
        read_by_the_append = sum(int(match.group(3)) for match in READ_CALL.finditer(calls, lock)
                                 if match.group(2) == collection)
        self.assertLess(read_by_the_append, APPEND_READ_LIMIT)


if __name__ == "__main__":
    unittest.main()
