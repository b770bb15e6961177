"""The order in which the kept games reach the disk, read from the system calls the game makes:
whatever moment a power cut strikes, the disk holds the last save or the one before, and a game
is in the collection before its left-over goes, its removal flushed so that it cannot come back."""

import os
import re
import unittest

from game_test_case import GameTestCase
from kept_games import (KeptGameChecks, files_beside, in_progress_text, left_over_path, moves_of,
                        read_collection, saved_record, wait_for, write_file)
from test_game_play import Game

# A game left by an earlier version, named by its program's number.
DEAD = 3999001
# A save's temporary file: the game's file, a part nobody can predict, ".tmp".
TEMPORARY = re.compile(r"(.*/games\.pgn\.in-progress-[0-9a-f]+)\.[0-9a-f]+\.tmp")
OPENING = [("e2", "e4"), ("e7", "e5")]
# Each call that writes, flushes, renames or removes, by the name of what it does.
FILE_CALLS = {"write": "write", "fsync": "fsync", "fdatasync": "fsync", "rename": "rename",
              "renameat": "rename", "renameat2": "rename", "unlink": "unlink",
              "unlinkat": "unlink", "ftruncate": "ftruncate"}
# "123 fsync(5</a/b>) = 0", or a call cut in two by another thread's: "123 fsync(5</a/b> <unfinished
# ...>" then "123 <... fsync resumed>) = 0".
CALL = re.compile(r"^(\d+) +(.*)$")
UNFINISHED = " <unfinished ...>"
RESUMED = re.compile(r"^<\.\.\. \w+ resumed>")
FINISHED = re.compile(r"^(\w+)\((.*)\) += (-?\d+)")
DESCRIPTOR = re.compile(r"^\d+<([^>]*)>")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def completed_calls(log):
    """(name, arguments) of every call in the log that succeeded, in the order they were made."""
    pending, calls = {}, []
    for line in log.splitlines():
        match = CALL.match(line)
        if not match:
            continue
        pid, text = match.groups()
        if text.endswith(UNFINISHED):
            pending[pid] = text[:-len(UNFINISHED)]
            continue
        resumed = RESUMED.match(text)
        if resumed:
            text = pending.pop(pid, "") + text[resumed.end():]
        finished = FINISHED.match(text)
        if finished and int(finished.group(3)) >= 0:
            calls.append((finished.group(1), finished.group(2)))
    return calls


def files_named(arguments):
    """The files a call names: the path of its descriptor, then its quoted paths."""
    descriptor = DESCRIPTOR.match(arguments)
    return ([descriptor.group(1)] if descriptor else []) + QUOTED.findall(arguments)


class KeptGamesOrderTest(GameTestCase, KeptGameChecks):
    def test_saves_the_end_and_the_recovery_reach_the_disk_in_a_safe_order(self):
        data_home = self.data_home_of_its_own()
        write_file(left_over_path(data_home, DEAD), saved_record(["d4"], "a" * 32))
        write_file(left_over_path(data_home, DEAD, ".lock"), "")
        log = os.path.join(data_home, "calls")
        # The leak checker cannot run under a tracer; the other tests run it.
        sanitizer = ":".join(option for option in (os.environ.get("ASAN_OPTIONS"),
                                                   "detect_leaks=0") if option)
        session = self.start_board(data_home=data_home, variables={"ASAN_OPTIONS": sanitizer},
                                   wrapper=(os.environ["CHESS_STRACE"], "-f", "-qq", "-y",
                                            "--seccomp-bpf", "-o", log,
                                            "-e", "trace=" + ",".join(FILE_CALLS)))
        game = Game(self, session)
        for count, move in enumerate(OPENING, start=1):
            game.move(*move)
            wait_for(lambda: len(moves_of(in_progress_text(data_home))) == count,
                     f"the game in progress saved with {count} moves")
        session.tap_key("d")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(files_beside(data_home), [])
        self.assertEqual(len(self.assert_read_cleanly(read_collection(data_home))), 2)

        folder = os.path.join(data_home, "chess")
        with open(log, encoding="utf-8", errors="replace") as written:
            calls = completed_calls(written.read())
        in_progress = next(TEMPORARY.fullmatch(path).group(1) for _, arguments in calls
                           for path in files_named(arguments) if TEMPORARY.fullmatch(path))
        roles = {os.path.join(folder, "games.pgn"): "collection", folder: "folder",
                 left_over_path(data_home, DEAD): "left-over",
                 left_over_path(data_home, DEAD, ".lock"): "left-over lock",
                 in_progress: "game", in_progress + ".lock": "lock"}

        def role(path):
            temporary = TEMPORARY.fullmatch(path)
            if temporary and temporary.group(1) == in_progress:
                return "temporary"
            return roles.get(path)

        steps = []
        for name, arguments in calls:
            named = [role(path) for path in files_named(arguments) if role(path)]
            step = " ".join([FILE_CALLS[name]] + named)
            if named and (not steps or steps[-1] != step):
                steps.append(step)
        save = ["write temporary", "fsync temporary", "rename temporary game", "fsync folder"]
        self.assertEqual(steps, [
            # The left-over appended and flushed, the new collection's name too, and only then
            # the left-over removed, lock last, and the removal flushed.
            "write collection", "fsync collection", "fsync folder",
            "unlink left-over", "unlink left-over lock", "fsync folder",
            # Each save flushed before its rename, the rename flushed after it.
            *save, *save,
            # The end: the record flushed before the game in progress goes, the removal flushed.
            "write collection", "fsync collection", "unlink game", "unlink lock", "fsync folder",
        ])


if __name__ == "__main__":
    unittest.main()
