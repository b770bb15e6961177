"""Looking back at the kept games on the board: the title screen's line for it, each position of a
game played shown as it was shown in the play, the caption naming the game and the move where
window managers read it, other programs' games read to their end as pgn-extract reads them, a
game played on from any of its positions through the rules, and nothing written meanwhile."""

import os
import re
import subprocess
import sys
import time
import unittest

from game_session import keep, repository_root
from game_test_case import DRAW_KEY, GAME_KEY, GameTestCase, shows_board
from kept_games import (KeptGameChecks, collection_of, comments_of, files_beside, moves_of,
                        read_collection, tags_of, wait_for, write_file)
from resume_steps import ResumeSteps, shows_starting_position, title_lines
from square_pictures import shows
from test_game_play import Game, square
from test_text_fits import EDGE_COLUMNS
from test_title_screen import TITLE_LINES

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "record"))
from pgn_checks import games_of, reader_path  # noqa: E402

LOOK_BACK_KEY = "l"
PLAY_ON_KEY = "p"
DASH = "\u2013"
# A dozen moves with a capture and a castling: 1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. O-O Nxe4 5. d3
# Nf6 6. Nc3 d6, each its drag and what the rook does beside it.
DOZEN = [("e2", "e4"), ("e7", "e5"), ("g1", "f3"), ("b8", "c6"), ("f1", "c4"), ("g8", "f6"),
         ("e1", "g1"), ("f6", "e4"), ("d2", "d3"), ("e4", "f6"), ("b1", "c3"), ("d7", "d6")]
DOZEN_SAN = ["e4", "e5", "Nf3", "Nc6", "Bc4", "Nf6", "O-O", "Nxe4", "d3", "Nf6", "Nc3", "d6"]
ROOK_JUMPS = {("e1", "g1"): (("h1", "f1"),)}
# Played on after the castling and the capture that follows it.
PLAYED_ON_AFTER = 8
PLAYED_ON = [("d2", "d4"), ("e5", "d4")]
EN_PASSANT = """[Event "?"]
[Date "2026.05.01"]
[Result "*"]

1. e4 a6 2. e5 d5 3. exd6 Nc6 *

"""
FOREIGN_GAMES = os.path.join(repository_root(), "tests", "look_back", "kept_and_foreign_games.pgn")
# The move of the fixture's last game that standard chess does not allow: read up to it.
REFUSED_MOVE = " 5. Ke3 "
PIECE_CODES = {"p": "pawn", "r": "rook", "n": "knight", "b": "bishop", "q": "queen", "k": "king"}
FEN_COMMENT = re.compile(r'\{ "([^"]+)" \}')
READER_TIMEOUT_SECONDS = 120
# A key held this long steps once at once, then after 0.4 s about eight times a second.
HELD_SECONDS = 1.5
STEPS_WHILE_HELD = range(6, 14)


def captions(session):
    """The window's caption as old and new window managers read it."""
    return session.window_caption("WM_NAME"), session.window_caption("_NET_WM_NAME")


def board_of_fen(fen):
    """The piece placement of a FEN as rows of square codes, row 0 at the top."""
    rows = []
    for text in fen.split()[0].split("/"):
        row = []
        for letter in text:
            if letter.isdigit():
                row.extend([None] * int(letter))
            else:
                row.append(("w" if letter.isupper() else "b") + PIECE_CODES[letter.lower()])
        rows.append(row)
    return rows


def final_boards(collection):
    """pgn-extract's board after the last move of each game that it reads, by the game's text."""
    read = subprocess.run([reader_path(), "-s", "-F", "--nofauxep", "-w1000"], input=collection,
                          capture_output=True, text=True, timeout=READER_TIMEOUT_SECONDS)
    return [board_of_fen(FEN_COMMENT.findall(game)[-1]) for game in games_of(read.stdout)]


def shows_position(board):
    return lambda frame: all(shows(frame, code, column, row) for row, codes in enumerate(board)
                             for column, code in enumerate(codes))


class LookBackTest(GameTestCase, KeptGameChecks, ResumeSteps):
    def wait_for_caption(self, session, expected):
        """Until both captions read `expected`; then checks they do."""
        wait_for(lambda: captions(session) == (expected, expected), f"the caption {expected!r}")

    def look_back(self, session, predicate, description):
        """L held on the title screen until the board shows what it should; that frame."""
        return self.press_until(session, LOOK_BACK_KEY, predicate, description)

    def play_a_dozen(self, data_home):
        """The dozen moves played in the window, then D: the frame after each move, the starting
        position's first."""
        session = self.start_board(data_home=data_home)
        game = Game(self, session)
        frames = [game.capture_when_shown("look_back_played_0")]
        for count, (origin, destination) in enumerate(DOZEN, start=1):
            game.move(origin, destination, *ROOK_JUMPS.get((origin, destination), ()))
            frames.append(game.capture_when_shown(f"look_back_played_{count}"))
        session.tap_key(DRAW_KEY)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        return frames

    def test_each_position_of_a_game_played_is_shown_as_it_was_in_the_play(self):
        plain = self.start_title_screen()
        before = self.wait_for_title(plain, offering=False)
        self.close_and_expect_success(plain)

        data_home = self.data_home_of_its_own()
        frames = self.play_a_dozen(data_home)
        kept = read_collection(data_home)
        [record] = games_of(kept)
        when = (f"{int(tags_of(record)['Date'][8:])} "
                f"{time.strftime('%b %Y', time.strptime(tags_of(record)['Date'], '%Y.%m.%d'))} "
                f"{tags_of(record)['Time'][:5]}")

        session = self.start_title_screen(data_home=data_home)
        title = session.wait_for_frame(lambda frame: len(title_lines(frame)) == TITLE_LINES + 1,
                                       "the title offering to look back")
        keep(title, "look_back_title")
        self.assert_the_offer_added(before, title)
        self.look_back(session, lambda frame: frame.same_picture(frames[-1]), "the last position")
        for ply in range(len(DOZEN), -1, -1):
            self.wait_for_caption(session, f"Chess {DASH} {when} {DASH} move {ply} of {len(DOZEN)}")
            shown = session.wait_for_frame(lambda frame, ply=ply: frame.same_picture(frames[ply]),
                                           f"the position after move {ply}")
            keep(shown, f"look_back_shown_{ply}")
            if ply:
                session.tap_key("Left")

        session.tap_key("Escape")
        again = session.wait_for_frame(lambda frame: frame.same_picture(title), "the title again")
        self.wait_for_caption(session, "Chess")
        keep(again, "look_back_title_again")
        # Looking back wrote nothing: no trace, no byte of the collection, no file beside it.
        self.assertEqual((session.stdout.lines, read_collection(data_home), files_beside(data_home)),
                         ([], kept, []))
        self.press_until(session, GAME_KEY, shows_starting_position, "a new game's board")
        Game(self, session).move("d2", "d4")
        session.tap_key(DRAW_KEY)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])
        games = self.assert_read_cleanly(read_collection(data_home))
        self.assertEqual([moves_of(game) for game in games], [DOZEN_SAN, ["d4"]])

    def test_a_game_played_on_from_a_position_is_a_new_game_through_the_rules(self):
        data_home = self.data_home_of_its_own()
        self.play_a_dozen(data_home)
        kept = read_collection(data_home)

        session = self.start_title_screen(data_home=data_home)
        self.look_back(session, shows_board, "the kept game")
        for _ in range(len(DOZEN) - PLAYED_ON_AFTER):
            session.tap_key("Left")
        wait_for(lambda: captions(session)[1].endswith(f"move {PLAYED_ON_AFTER} of {len(DOZEN)}"),
                 "the position played on from")
        session.tap_key(PLAY_ON_KEY)
        self.wait_for_caption(session, "Chess")
        # The board as the moves played on from left it, each of them a drop in the trace.
        game = Game(self, session)
        for origin, destination in DOZEN[:PLAYED_ON_AFTER]:
            for start, end in ((origin, destination),) + ROOK_JUMPS.get((origin, destination), ()):
                (c, r), (c2, r2) = square(start), square(end)
                game.position[r2][c2], game.position[r][c] = game.position[r][c], None
        game.dumps_seen = PLAYED_ON_AFTER
        game.capture_when_shown("look_back_played_on")
        for origin, destination in PLAYED_ON:
            game.move(origin, destination)
        session.tap_key(DRAW_KEY)
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual(session.stderr.lines, [])

        drags = "".join(f"drag {origin} {destination}\n"
                        for origin, destination in DOZEN[:PLAYED_ON_AFTER] + PLAYED_ON)
        replayed = subprocess.run([os.environ["CHESS_REPLAY_PROGRAM"]], input=drags,
                                  capture_output=True, text=True, timeout=READER_TIMEOUT_SECONDS)
        self.assertEqual(session.stdout.lines, replayed.stdout.splitlines())
        collection = read_collection(data_home)
        self.assertTrue(collection.startswith(kept), "the old record changed")
        old, new = self.assert_read_cleanly(collection)
        self.assertEqual(moves_of(new), DOZEN_SAN[:PLAYED_ON_AFTER] + ["d4", "exd4"])
        self.assertNotEqual(tags_of(new)["GameId"], tags_of(old)["GameId"])
        self.assertIn("Played on from the game of", " ".join(comments_of(new)))
        self.assertIn(f"({tags_of(old)['GameId']}), after its move {PLAYED_ON_AFTER}",
                      " ".join(comments_of(new)))
        self.assertEqual(files_beside(data_home), [])

    def test_a_position_these_rules_cannot_reach_is_not_played_on(self):
        data_home = self.data_home_of_its_own()
        write_file(collection_of(data_home), EN_PASSANT)
        session = self.start_game(data_home=data_home, arguments=("--look-back",))
        session.wait_for_window()
        session.focus_window()
        self.wait_for_caption(session, f"Chess {DASH} 1 May 2026 {DASH} move 6 of 6")
        session.tap_key(PLAY_ON_KEY)
        [line] = session.stderr.wait_until(lambda lines: lines)
        self.assertEqual(line, "look back: cannot play on from here: move 5, exd6, takes en "
                               "passant, which these rules do not")
        # The look-back goes on.
        session.tap_key("Left")
        self.wait_for_caption(session, f"Chess {DASH} 1 May 2026 {DASH} move 5 of 6")
        session.request_close()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual((session.stderr.lines, session.stdout.lines), ([line], []))
        self.assertEqual((read_collection(data_home), files_beside(data_home)), (EN_PASSANT, []))

    def test_other_programs_games_are_shown_to_their_end_as_pgn_extract_plays_them(self):
        with open(FOREIGN_GAMES, encoding="utf-8") as fixture:
            collection = fixture.read()
        games = games_of(collection)
        data_home = self.data_home_of_its_own()
        record = os.path.join(data_home, "theirs.pgn")
        write_file(record, collection)
        session = self.start_game(data_home=data_home, arguments=("--record", record,
                                                                  "--look-back"))
        session.wait_for_window()
        session.focus_window()
        for age, game in enumerate(reversed(games)):
            if "[FEN " in game:
                # Nothing of a game set up from a position of its own is shown.
                wait_for(lambda: captions(session)[1].endswith("set up from a position, not shown"),
                         "the set-up game's caption")
                shown = session.wait_for_frame(shows_position([[None] * 8] * 8), "an empty board")
            else:
                readable = (game.split(REFUSED_MOVE)[0] + " *\n\n" if REFUSED_MOVE in game
                            else game)
                [board] = final_boards(readable)
                shown = session.wait_for_frame(shows_position(board),
                                               f"the last position of game {age} from the end")
                if readable != game:
                    self.assertTrue(captions(session)[1].endswith(", the record goes on unread"))
            keep(shown, f"look_back_foreign_{age}")
            session.tap_key("Up")
        session.request_close()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
        self.assertEqual((session.stderr.lines, session.stdout.lines), ([], []))

    def test_a_game_to_resume_and_games_to_look_back_at_each_have_their_line(self):
        data_home = self.data_home_of_its_own()
        write_file(collection_of(data_home), EN_PASSANT)
        unfinished = self.start_board(data_home=data_home)
        Game(self, unfinished).move("e2", "e4")
        wait_for(lambda: files_beside(data_home), "the game in progress saved")
        unfinished.request_close()
        self.assertEqual(unfinished.wait_for_exit(), 0, unfinished.stderr.lines)

        session = self.start_title_screen(data_home=data_home)
        both = self.wait_for_title(session, offering=True, kept=True)
        keep(both, "look_back_title_with_resume")
        lines = title_lines(both)
        steps = {second[0] - first[0] for first, second in zip(lines, lines[1:])}
        self.assertLessEqual(max(steps) - min(steps), 1, lines)
        self.assertLess(lines[-1][1], both.height - EDGE_COLUMNS)
        self.close_and_expect_success(session)

    def test_the_option_starts_looking_back_or_says_there_is_nothing_to_look_back_at(self):
        nothing = self.start_title_screen(arguments=("--look-back",))
        self.wait_for_title(nothing, offering=False)
        [line] = nothing.stderr.wait_until(lambda lines: lines)
        self.assertTrue(line.startswith("look back: "), line)
        nothing.request_close()
        self.assertEqual(nothing.wait_for_exit(), 0)
        self.assertEqual(nothing.stderr.lines, [line])

    def test_a_held_key_steps_at_a_pace_a_person_can_follow(self):
        data_home = self.data_home_of_its_own()
        # The knights out and home again, ten times over: forty moves.
        shuffles = " ".join(f"{2 * n + 1}. Nf3 Nf6 {2 * n + 2}. Ng1 Ng8" for n in range(10))
        write_file(collection_of(data_home), f'[Event "?"]\n[Result "*"]\n\n{shuffles} *\n\n')
        session = self.start_game(data_home=data_home, arguments=("--look-back",))
        session.wait_for_window()
        session.focus_window()
        self.wait_for_caption(session, f"Chess {DASH} undated game {DASH} move 40 of 40")
        session.key_down("Left")
        time.sleep(HELD_SECONDS)
        session.key_up("Left")
        time.sleep(0.3)
        ply = int(re.search(r"move (\d+) of", captions(session)[1]).group(1))
        self.assertIn(40 - ply, STEPS_WHILE_HELD)
        session.request_close()
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)


if __name__ == "__main__":
    unittest.main()
