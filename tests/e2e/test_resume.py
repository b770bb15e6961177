"""A game stopped without a result, by a kill, a closed window or a signal, is offered at the next
start and goes on where it stood as if it had never stopped: the same board, the same memory of
the rules, the same trace, and in the end one record of the whole game. What cannot be played
again goes to the collection as it stood, with one line that says why."""

import collections
import os
import signal
import unittest

from board_dump import dump_ends
from board_geometry import square_centre
from game_session import keep
from game_test_case import DRAW_KEY, GAME_KEY, GameTestCase
from kept_games import (INTERRUPTED, KeptGameChecks, collection_of, comments_of, files_beside,
                        left_over_path, moves_of, read_collection, saved_record, tags_of, wait_for,
                        write_file)
from resume_steps import (RESUME_KEY, RESUMED_HERE, ResumeSteps, end_line_sums, files_of_others,
                          in_progress_of, kept_entries, plies_before, shows_starting_position,
                          title_lines, trace_sums)
from test_game_play import Game, square
from test_title_screen import TITLE_LINES, assert_three_title_lines, shows_title

REFUSED = None
# White castles through f1, which the bishop on a6 attacks: the game lets it stand, standard
# chess does not, so the record stops before it.
CASTLING_THROUGH_AN_ATTACK = "O-O through an attacked square"
# The game every stop below cuts short: each drop from, to, and the move the record names, or
# REFUSED. The refused drops after the stops ask what the rules remember: a pawn's first step,
# the king's, which the castling needs.
GAME = [
    ("e2", "e5", REFUSED),
    ("e2", "e4", "e4"),
    ("b7", "b4", REFUSED),
    ("b7", "b6", "b6"),
    ("g2", "g3", "g3"),
    ("c8", "a6", "Ba6"),
    ("f1", "g2", "Bg2"),
    ("e7", "e6", "e6"),
    ("g1", "f3", "Nf3"),
    ("b8", "c6", "Nc6"),
    ("e1", "e3", REFUSED),
    ("e1", "g1", CASTLING_THROUGH_AN_ATTACK),
    ("b6", "b4", REFUSED),
    ("g8", "f6", "Nf6"),
    ("f1", "f3", REFUSED),
    ("d2", "d3", "d3"),
]
ROOK_JUMPS = {("e1", "g1"): (("h1", "f1"),)}
KILL, CLOSE = "kill -9", "closed window"
# A stop by a signal ends the game with 128 and the signal's number.
SIGNALLED = 128
# Each case: its name, and its stops, each how and after how many drops of GAME. Every resume is
# followed by the next drops of GAME, up to the next stop or, after the last, this many: a drop
# refused and a move but in the case stopped twice. Then D.
DROPS_AFTER_THE_LAST_RESUME = 2
STOPS = [
    ("killed after the first move", [(KILL, 2)]),
    ("killed before the castling", [(KILL, 10)]),
    ("killed after the move that follows the castling", [(KILL, 14)]),
    ("window closed", [(CLOSE, 2)]),
    ("terminated", [(signal.SIGTERM, 2)]),
    ("hung up", [(signal.SIGHUP, 2)]),
    ("killed again after it was resumed", [(KILL, 2), (KILL, 4)]),
]
# The tags that name the game and when it started, which a resumed game keeps.
ORIGIN_TAGS = ("GameId", "Date", "Time", "UTCDate", "UTCTime")
DRAW_COMMENT = "The players agreed a draw"
# The game whose left-over the fixtures below stand for; its files carry its name.
GAME_ID = "c" * 32
STARTED = 1767222605
CANNOT_RESUME = ("game record: cannot resume the game in {}: {}; it goes to the collection as "
                 "it stood")
CUT = "its drops are cut or not of this program"


def drop_words(origin, destination):
    """A drop as the game in progress keeps it: picked up a nudge inside the square, dragged to
    the other square's centre and let go there."""
    start, end = square_centre(*square(origin)), square_centre(*square(destination))
    return f"{start[0] + 2} {start[1] + 2} {end[0]} {end[1]} {end[0]} {end[1]}"


E4 = "%drop " + drop_words("e2", "e4")
# Drops sections that end short or hold what the game never writes, each after its header.
CUT_DROPS = [
    ("cut inside a drop", E4[:12]),
    ("cut before its end", E4 + "\n"),
    ("an end that counts other entries", E4 + "\n%end 2 0 0\n"),
    ("a line of another program", E4 + "\n%move e4\n%end 2 0 0\n"),
]
# Drops sections whole but that cannot be played again: name, the entries, whether the
# collection holds the game already, and why it is not resumed.
UNPLAYABLE_DROPS = [
    ("a drop of another program", ["%drop 1 2 3"], False,
     "a drop it keeps is not one of this program's"),
    ("a drop that lifts no piece", [E4, "%drop " + drop_words("e4", "e5")], False,
     "a drop it keeps picks up no piece"),
    ("a trace other than the one kept", [E4], False,
     "played again, its drops write another trace"),
    ("a game the collection holds", [E4], True, "the collection holds it already"),
]

Reference = collections.namedtuple("Reference", "lines ends frames")


def standard_moves(drops):
    """The moves of the record of the first `drops` drops of GAME: it stops at the castling."""
    moves = []
    for _, _, move in GAME[:drops]:
        if move == CASTLING_THROUGH_AN_ATTACK:
            break
        if move is not REFUSED:
            moves.append(move)
    return moves


def left_over_with_drops(entries):
    """A dead game's file: a record of 1. e4, then below it a drops section with these lines."""
    return (saved_record(["e4"], GAME_ID) + f"%chess-drops {GAME_ID} {STARTED}\n"
            + "".join(entry + "\n" for entry in entries) + f"%end {len(entries)} 0 0\n")


class ResumeTest(GameTestCase, KeptGameChecks, ResumeSteps):
    def test_a_game_stopped_any_way_goes_on_as_if_it_never_stopped(self):
        reference = self.play_straight_through()
        for name, stops in STOPS:
            with self.subTest(stopped=name):
                self.stop_and_resume(reference, stops, name.replace(" ", "_"))

    def play_straight_through(self):
        """GAME played without a stop: its trace, where each drop's trace ends, and the board
        after each drop that a stop follows."""
        session = self.start_board()
        game = Game(self, session)
        stopped_after = {count for _, stops in STOPS for _, count in stops}
        frames = {}
        for count, (origin, destination, move) in enumerate(GAME, start=1):
            if move is REFUSED:
                game.refused(origin, destination)
            else:
                game.move(origin, destination, *ROOK_JUMPS.get((origin, destination), ()))
            if count in stopped_after:
                frames[count] = game.capture_when_shown(f"resume_straight_through_{count}")
        self.close_and_expect_success(session)
        lines = session.stdout.lines
        self.assertEqual(len(dump_ends(lines)), len(GAME))
        return Reference(lines, dump_ends(lines), frames)

    def stop_and_resume(self, reference, stops, capture_name):
        """Plays GAME with the stops, resuming after each, then D: one record, the whole game's."""
        data_home = self.data_home_of_its_own()
        session = self.start_board(data_home=data_home)
        entries, first_saved, played = [], None, 0
        for how, count in stops:
            played = self.play_on(session, reference, played, count, entries)
            saved = self.stop(session, how, entries)
            first_saved = first_saved or saved
            session = self.start_offering(data_home)
            self.resume(session)
            frame = session.wait_for_frame(
                lambda shown: shown.same_picture(reference.frames[count]),
                f"the board as it stood after drop {count}")
            keep(frame, f"resume_{capture_name}_after_{count}")
            self.assert_trace_as_before(session, reference, count)
            entries.append("resumed")
        played = self.play_on(session, reference, played, played + DROPS_AFTER_THE_LAST_RESUME,
                              entries)
        # The files of the games it went on from go once it is saved.
        wait_for(lambda: not files_of_others(session), "the files of the games stopped removed")
        session.tap_key(DRAW_KEY)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        self.assertEqual(session.stdout.lines, reference.lines[:reference.ends[played - 1]])

        [kept] = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual(moves_of(kept), standard_moves(played))
        tags, original = tags_of(kept), tags_of(first_saved)
        self.assertEqual(tags["Result"], "1/2-1/2")
        self.assertEqual([tags[tag] for tag in ORIGIN_TAGS], [original[tag] for tag in ORIGIN_TAGS])
        self.assertEqual(plies_before(kept, RESUMED_HERE),
                         [len(standard_moves(count)) for _, count in stops])
        self.assertNotIn(INTERRUPTED, kept)
        self.assert_moves_as_chess_pgn_reads(kept, session.stdout.lines)
        self.assertEqual(files_beside(data_home), [])

    def play_on(self, session, reference, played, last, entries):
        """Drops GAME's drops after the first `played` up to drop `last`, each answered as in the
        game played straight through; returns `last`."""
        for count in range(played + 1, last + 1):
            origin, destination, _ = GAME[count - 1]
            end = square_centre(*square(destination))
            session.drag_piece(square_centre(*square(origin)), end)
            # The drop happens at the first motion with the button up.
            session.move_pointer(end[0] + 2, end[1] + 2)
            self.assert_trace_as_before(session, reference, count)
            entries.append("drop")
        return last

    def assert_trace_as_before(self, session, reference, drops):
        expected = reference.lines[:reference.ends[drops - 1]]
        shown = session.stdout.wait_until(lambda lines: len(lines) >= len(expected))
        self.assertEqual(shown, expected, f"the trace through drop {drops}")

    def stop(self, session, how, entries):
        """Stops the game once its file holds the entries; returns that file's text, checked to
        hold them whole, with the sums of the trace the game wrote."""
        if how == KILL:
            wait_for(lambda: kept_entries(in_progress_of(session)) == entries,
                     f"the game in progress saved with its entries {entries}")
            os.kill(session.pid, signal.SIGKILL)
            status = -signal.SIGKILL
        elif how == CLOSE:
            session.request_close()
            status = 0
        else:
            session.send_signal(how)
            status = SIGNALLED + how
        self.assertEqual(session.wait_for_exit(), status, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        self.assertEqual(read_collection(session.data_home), "")
        saved = in_progress_of(session)
        self.assertEqual(kept_entries(saved), entries)
        self.assertEqual(end_line_sums(saved), (len(entries), *trace_sums(session.stdout.lines)))
        return saved

    def leave_a_game_unfinished(self, data_home, arguments=()):
        """A refused drop and 1. e4, then the window closed: the session and its last board."""
        session = self.start_board(data_home=data_home, arguments=arguments)
        game = Game(self, session)
        game.refused("e2", "e5")
        game.move("e2", "e4")
        board = game.capture_when_shown("resume_left_unfinished")
        session.request_close()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        return session, board

    def test_the_title_screen_offers_to_resume_only_when_a_game_waits(self):
        plain = self.start_title_screen()
        title = self.wait_for_title(plain, offering=False)
        keep(title, "title_nothing_to_resume")
        assert_three_title_lines(self, title)
        self.close_and_expect_success(plain)

        data_home = self.data_home_of_its_own()
        self.leave_a_game_unfinished(data_home)
        session = self.start_title_screen(data_home=data_home)
        offering = self.wait_for_title(session, offering=True)
        keep(offering, "title_offering_to_resume")
        self.assert_the_offer_added(title, offering)
        self.close_and_expect_success(session)

    def test_g_over_the_offer_starts_afresh_and_appends_the_game_offered(self):
        data_home = self.data_home_of_its_own()
        self.leave_a_game_unfinished(data_home)
        left = files_beside(data_home)
        # Closed without a choice, the title screen leaves the game for the next start.
        self.close_and_expect_success(self.start_offering(data_home))
        self.assertEqual((files_beside(data_home), read_collection(data_home)), (left, ""))

        session = self.start_new_game_over_offered(data_home)
        [offered] = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual((moves_of(offered), tags_of(offered)["Result"], comments_of(offered)),
                         (["e4"], "*", [INTERRUPTED]))
        Game(self, session).move("d2", "d4")
        session.tap_key(DRAW_KEY)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        kept = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual([moves_of(game) for game in kept], [["e4"], ["d4"]])
        self.assertEqual(comments_of(kept[1]), [DRAW_COMMENT])
        self.assertNotEqual(tags_of(kept[0])["GameId"], tags_of(kept[1])["GameId"])
        self.assertEqual(files_beside(data_home), [])

    def test_the_resume_option_goes_straight_to_the_board_left(self):
        record = os.path.join(self.data_home_of_its_own(), "mine.pgn")
        for arguments in ((), ("--record", record)):
            with self.subTest(arguments=arguments):
                data_home = self.data_home_of_its_own()
                left, board = self.leave_a_game_unfinished(data_home, arguments)
                session = self.start_game(data_home=data_home, arguments=(*arguments, "--resume"))
                session.wait_for_window()
                session.wait_for_frame(lambda shown: shown.same_picture(board),
                                       "the board as it was left")
                self.assertEqual(session.stdout.wait_until(
                    lambda lines: len(lines) >= len(left.stdout.lines)), left.stdout.lines)
                session.focus_window()
                session.tap_key(DRAW_KEY)
                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [])
                with open(record if arguments else collection_of(data_home),
                          encoding="utf-8") as collection:
                    [kept] = self.assert_read_cleanly(collection.read())
                self.assertEqual((moves_of(kept), plies_before(kept, RESUMED_HERE)), (["e4"], [1]))
                # One comment where it was resumed and ended: two in a row, some readers refuse.
                self.assertEqual(comments_of(kept), [RESUMED_HERE + "; the players agreed a draw"])
                self.assertEqual(files_beside(data_home), [])
                self.assertEqual(sorted(os.listdir(os.path.dirname(record))),
                                 ["mine.pgn"] if arguments else [])

        nothing = self.start_title_screen(arguments=("--resume",))
        self.wait_for_title(nothing, offering=False)
        self.close_and_expect_success(nothing)

    def test_a_game_still_played_in_another_window_is_never_offered(self):
        data_home = self.data_home_of_its_own()
        playing = self.start_board(data_home=data_home)
        game = Game(self, playing)
        game.move("e2", "e4")
        wait_for(lambda: kept_entries(in_progress_of(playing)) == ["drop"],
                 "the game in progress saved")
        saved = in_progress_of(playing)

        other = self.start_title_screen(data_home=data_home)
        self.wait_for_title(other, offering=False)
        other.tap_key(RESUME_KEY)
        frame = other.wait_for_redraw("a frame after R")
        self.assertTrue(shows_title(frame) and len(title_lines(frame)) == TITLE_LINES)
        self.close_and_expect_success(other)
        self.assertEqual(other.stdout.lines, [])
        self.assertEqual((in_progress_of(playing), read_collection(data_home)), (saved, ""))

        game.move("e7", "e5")
        playing.tap_key(DRAW_KEY)
        self.assertEqual(playing.wait_for_exit(), 0, playing.stderr.lines)
        [kept] = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual((moves_of(kept), comments_of(kept)), (["e4", "e5"], [DRAW_COMMENT]))
        self.assertEqual(files_beside(data_home), [])

    def test_a_left_over_whose_drops_are_cut_goes_to_the_collection_with_one_line(self):
        for name, tail in CUT_DROPS:
            with self.subTest(drops=name):
                data_home = self.data_home_of_its_own()
                left_over = left_over_path(data_home, GAME_ID)
                write_file(left_over, saved_record(["e4"], GAME_ID)
                           + f"%chess-drops {GAME_ID} {STARTED}\n" + tail)
                session = self.start_title_screen(data_home=data_home)
                self.wait_for_title(session, offering=False)
                line = CANNOT_RESUME.format(left_over, CUT)
                self.assertEqual(session.stderr.wait_until(lambda lines: lines), [line])
                wait_for(lambda: read_collection(data_home) and not files_beside(data_home),
                         "the left-over appended and its files removed")
                [kept] = self.assert_read_cleanly(read_collection(data_home))
                self.assertEqual((moves_of(kept), tags_of(kept)["GameId"]), (["e4"], GAME_ID))
                session.request_close()
                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [line])

    def test_r_over_a_game_that_cannot_be_played_again_appends_it_with_one_line(self):
        for name, entries, held, why in UNPLAYABLE_DROPS:
            with self.subTest(drops=name):
                data_home = self.data_home_of_its_own()
                held_before = saved_record(["d4"], GAME_ID, "1/2-1/2", DRAW_COMMENT) if held else ""
                if held:
                    write_file(collection_of(data_home), held_before)
                left_over = left_over_path(data_home, GAME_ID)
                write_file(left_over, left_over_with_drops(entries))
                session = self.start_offering(data_home)
                session.tap_key(RESUME_KEY)
                line = CANNOT_RESUME.format(left_over, why)
                self.assertEqual(session.stderr.wait_until(lambda lines: lines), [line])
                self.assertTrue(shows_title(session.wait_for_redraw("a frame after R")))

                # The board as at the start, white to move; the game offered in the collection.
                self.press_until(session, GAME_KEY, shows_starting_position, "a new game's board")
                wait_for(lambda: not files_beside(data_home), "the left-over's files removed")
                kept = self.assert_read_cleanly(read_collection(data_home))
                if held:
                    self.assertEqual(read_collection(data_home), held_before)
                else:
                    self.assertEqual([(moves_of(game), tags_of(game)["GameId"]) for game in kept],
                                     [(["e4"], GAME_ID)])
                Game(self, session).move("e2", "e4")
                session.request_close()
                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [line])


    def test_once_r_is_refused_the_title_screen_is_as_without_the_offer(self):
        for arguments in ((), ("--resume",)):
            with self.subTest(arguments=arguments):
                data_home = self.data_home_of_its_own()
                write_file(left_over_path(data_home, GAME_ID), left_over_with_drops([E4]))
                if arguments:
                    # Refused at the start, it is not offered on the title screen it opens.
                    session = self.start_title_screen(data_home=data_home, arguments=arguments)
                    title = self.wait_for_title(session, offering=False)
                    [line] = session.stderr.wait_until(lambda lines: lines)
                    session.tap_key(RESUME_KEY)
                    title = session.wait_for_redraw("the title screen after R")
                    self.assertEqual(len(title_lines(title)), TITLE_LINES)
                else:
                    session = self.start_title_screen(data_home=data_home)
                    offering = self.wait_for_title(session, offering=True)
                    session.tap_key(RESUME_KEY)
                    [line] = session.stderr.wait_until(lambda lines: lines)
                    title = session.wait_for_redraw("the title screen after R")
                    keep(title, "title_after_r_refused")
                    self.assert_the_offer_added(title, offering)
                session.request_close()
                self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
                self.assertEqual(session.stderr.lines, [line])

if __name__ == "__main__":
    unittest.main()
