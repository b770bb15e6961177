"""What dead games leave beside the collection reaches it once, whole and readable, at the next
start: whatever stage their saves reached, whatever the collection ends with, and even when
their files cannot be removed or come back after a power cut."""

import os
import unittest

from game_test_case import GameTestCase
from kept_games import (KeptGameChecks, disk_faults, files_beside, games_of, left_over_path,
                        moves_of, read_back, read_collection, saved_record, tags_of, wait_for,
                        write_file)

# Games whose programs no longer run, by the names of their files: nobody holds their locks.
DEAD = ("a" * 32, "b" * 32, "c" * 32)
# The part of a temporary file's name that nobody could predict.
UNIQUE = ".0123456789abcdef.tmp"
TWO_MOVES = ["e4", "e5"]
THREE_MOVES = ["e4", "e5", "Nf3"]
FAILED_STATUS = 1
A_KEPT_GAME = saved_record(["d4", "d5"], "11111111111111111111111111111111", "1/2-1/2",
                           "The players agreed a draw")
TAGS = saved_record([], "2" * 32).split("\n\n")[0] + "\n\n"
# A game cut where another program or a crash may stop a file, each a place that would swallow or
# break a record put after it: (where, the text, the moves a reader still finds in it).
CUT_GAMES = [
    ("in a comment", TAGS + "1. c4 {cut in a comment", ["c4"]),
    ("in a comment after the result", TAGS + "1. c4 c5 1-0 {cut after the result", ["c4", "c5"]),
    ("in a tag", '[Event "?"]\n[Site "cut in a tag', []),
    ("in a variation", TAGS + "1. c4 (1. e4 e5", ["c4"]),
    ("in a variation's comment", TAGS + "1. c4 (1. e4 {cut", ["c4"]),
    ("before the result", TAGS + "1. c4 c5", ["c4", "c5"]),
]

class LeftOverGamesTest(GameTestCase, KeptGameChecks):
    def start_and_wait_for_recovery(self, data_home):
        """Starts the title screen and waits until nothing is left beside the collection, which
        goes last; returns the session."""
        session = self.start_title_screen(data_home=data_home)
        wait_for(lambda: read_collection(data_home) and not files_beside(data_home),
                 "the left-overs recovered and their files removed")
        return session

    def test_a_dead_games_last_whole_save_is_appended_whatever_stage_it_reached(self):
        data_home = self.data_home_of_its_own()
        first_save_killed, lock_only, later_save_killed = DEAD
        # Killed between the first save's temporary file and its rename.
        write_file(left_over_path(data_home, first_save_killed, UNIQUE),
                   saved_record(["e4"], first_save_killed))
        write_file(left_over_path(data_home, first_save_killed, ".lock"), "")
        # Killed once it had its lock, before it wrote anything.
        write_file(left_over_path(data_home, lock_only, ".lock"), "")
        # Killed between a later save and its rename: the temporary file holds the later save.
        write_file(left_over_path(data_home, later_save_killed),
                   saved_record(TWO_MOVES, later_save_killed))
        write_file(left_over_path(data_home, later_save_killed, UNIQUE),
                   saved_record(THREE_MOVES, later_save_killed))
        write_file(left_over_path(data_home, later_save_killed, ".lock"), "")

        session = self.start_and_wait_for_recovery(data_home)
        kept = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual(sorted(moves_of(game) for game in kept), [["e4"], THREE_MOVES])
        self.close_and_expect_success(session)
        self.assertEqual(files_beside(data_home), [])

    def test_a_record_after_a_collection_cut_anywhere_reads_as_a_game_of_its_own(self):
        for name, cut, cut_moves in CUT_GAMES:
            with self.subTest(cut=name):
                data_home = self.data_home_of_its_own()
                write_file(os.path.join(data_home, "chess", "games.pgn"), A_KEPT_GAME + cut)
                write_file(left_over_path(data_home, DEAD[0]), saved_record(TWO_MOVES, DEAD[0]))
                session = self.start_and_wait_for_recovery(data_home)
                self.close_and_expect_success(session)
                read, _ = read_back(read_collection(data_home))
                games = games_of(read)
                self.assertEqual(len(games), 3, read)
                self.assertEqual(moves_of(games[0]), ["d4", "d5"])
                self.assertEqual(moves_of(games[1])[:len(cut_moves)], cut_moves)
                self.assertEqual((moves_of(games[2]), tags_of(games[2])["GameId"]),
                                 (TWO_MOVES, DEAD[0]))

    def test_a_left_over_that_cannot_be_removed_is_appended_once_whatever_the_starts(self):
        data_home = self.data_home_of_its_own()
        left_over = left_over_path(data_home, DEAD[0])
        write_file(left_over, saved_record(THREE_MOVES, DEAD[0]))
        write_file(left_over_path(data_home, DEAD[0], ".lock"), "")
        unremovable = disk_faults(data_home, CHESS_UNREMOVABLE="1")
        for start in range(3):
            with self.subTest(start=start + 1):
                session = self.start_title_screen(data_home=data_home, variables=unremovable)
                [line] = session.stderr.wait_until(lambda lines: lines)
                self.assertEqual(line, f"game record: cannot remove {left_over}: Permission denied")
                session.request_close()
                self.assertEqual(session.wait_for_exit(), FAILED_STATUS, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [line])
                [kept] = self.assert_read_cleanly(read_collection(data_home))
                self.assertEqual(moves_of(kept), THREE_MOVES)

    def test_a_left_over_whose_game_was_kept_before_a_power_cut_is_not_appended_again(self):
        data_home = self.data_home_of_its_own()
        # The game ended and was appended; the power went before its removal reached the disk.
        finished = saved_record(THREE_MOVES, DEAD[0], "1/2-1/2", "The players agreed a draw")
        write_file(os.path.join(data_home, "chess", "games.pgn"), finished)
        write_file(left_over_path(data_home, DEAD[0]), saved_record(TWO_MOVES, DEAD[0]))
        write_file(left_over_path(data_home, DEAD[0], ".lock"), "")
        session = self.start_and_wait_for_recovery(data_home)
        self.close_and_expect_success(session)
        self.assertEqual(read_collection(data_home), finished)


if __name__ == "__main__":
    unittest.main()
