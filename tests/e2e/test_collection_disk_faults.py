"""A disk that fails under the collection: an append cut short leaves nothing of itself, and a disk
that fills mid-game keeps the last state it could take for the next start; one line says what was
lost in the end."""

import os
import unittest

from game_test_case import GameTestCase
from kept_games import (KeptGameChecks, disk_faults, files_beside, game_file_of,
                        in_progress_text, moves_of, read_collection, saved_record, tags_of,
                        wait_for, write_file)
from resume_steps import ResumeSteps, holds_games
from test_game_play import Game

MOVES = [("e2", "e4"), ("e7", "e5"), ("g1", "f3"), ("b8", "c6"), ("f1", "c4")]
SAN = ["e4", "e5", "Nf3", "Nc6", "Bc4"]
# Bytes a disk filling up mid-write keeps from the record: a few, most, and most of its tags.
CUTS = (5, 30, 200)
A_KEPT_GAME = saved_record(["d4", "d5"], "1" * 32, "1/2-1/2", "The players agreed a draw")
FAILED_STATUS = 1


class CollectionDiskFaultsTest(GameTestCase, KeptGameChecks, ResumeSteps):
    def collection(self, data_home):
        return os.path.join(data_home, "chess", "games.pgn")

    def lost_line(self, data_home, session, saved, played, next_start="resume"):
        """The line of a game the full disk took only `saved` of its moves of: its last save, left
        unfinished, for the next start to resume."""
        return (f"game record: the game was not kept: cannot append to "
                f"{self.collection(data_home)}: No space left on device; "
                f"{game_file_of(session)} holds {saved} of its {played} moves "
                f"for the next start to {next_start}")

    def append_at_the_next_start(self, data_home, offered):
        """Starts again on a sound disk and waits for the left-over to be appended: at once for a
        game that ended, once a new game is started over it for one `offered` to resume. Returns
        the collection's games as a PGN reader reads them."""
        if offered:
            again = self.start_new_game_over_offered(data_home)
        else:
            kept = holds_games(data_home)
            again = self.start_title_screen(data_home=data_home)
            self.wait_for_title(again, offering=False, kept=kept)
            wait_for(lambda: read_collection(data_home) and not files_beside(data_home),
                     "the game kept appended at the next start")
        self.close_and_expect_success(again)
        return self.assert_read_cleanly(read_collection(data_home))

    def test_an_append_cut_short_leaves_nothing_of_itself_and_the_game_for_the_next_start(self):
        for cut in CUTS:
            with self.subTest(cut=cut):
                data_home = self.data_home_of_its_own()
                write_file(self.collection(data_home), A_KEPT_GAME)
                session = self.start_board(
                    data_home=data_home,
                    variables=disk_faults(data_home, CHESS_CUT_WRITE_BYTES=str(cut)))
                game = Game(self, session)
                for origin, destination in MOVES[:3]:
                    game.move(origin, destination)
                session.tap_key("d")
                self.assertEqual(session.wait_for_exit(), FAILED_STATUS, session.stderr.lines)
                self.assertEqual(session.stderr.lines,
                                 [self.lost_line(data_home, session, 3, 3, "append")])
                self.assertEqual(read_collection(data_home), A_KEPT_GAME)

                kept = self.append_at_the_next_start(data_home, offered=False)
                self.assertEqual([moves_of(game) for game in kept], [["d4", "d5"], SAN[:3]])
                self.assertEqual(tags_of(kept[1])["Result"], "1/2-1/2")

    def test_a_disk_that_fills_mid_game_keeps_the_last_state_it_could_take(self):
        data_home = self.data_home_of_its_own()
        full = os.path.join(data_home, "the disk is full")
        session = self.start_board(data_home=data_home,
                                   variables=disk_faults(data_home, CHESS_FULL_DISK_FLAG=full))
        game = Game(self, session)

        def saved(count):
            wait_for(lambda: len(moves_of(in_progress_text(data_home))) == count,
                     f"the game in progress saved with {count} moves")

        game.move(*MOVES[0])
        saved(1)
        in_progress = game_file_of(session)
        write_file(full, "")
        game.move(*MOVES[1])
        [first] = session.stderr.wait_until(lambda lines: lines)
        self.assertEqual(first, f"game record: cannot write {in_progress}: No space left on device")
        game.move(*MOVES[2])
        # Room again: the next move is saved with all before it.
        os.remove(full)
        game.move(*MOVES[3])
        saved(4)
        write_file(full, "")
        game.move(*MOVES[4])
        session.tap_key("d")
        self.assertEqual(session.wait_for_exit(), FAILED_STATUS, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [first, self.lost_line(data_home, session, 4, 5)])
        self.assertEqual(read_collection(data_home), "")

        os.remove(full)
        # Its last state saved was a game left unfinished, which the next start offers.
        [kept] = self.append_at_the_next_start(data_home, offered=True)
        self.assertEqual((moves_of(kept), tags_of(kept)["Result"]), (SAN[:4], "*"))


if __name__ == "__main__":
    unittest.main()
