"""The game as a desktop's menu starts it: the menu entry's command, in an empty folder. The
same for an install under a prefix and for the Debian package in a throw-away root."""

import os
import shlex

import installed_files
from game_session import keep
from game_test_case import DRAW_KEY, GAME_KEY, KINGS_PAWN, KINGS_PAWN_TO, shows_board
from square_pictures import shows
from test_game_endings import shows_banner
from test_text_fits import assert_title_fits
from test_title_screen import shows_title


def write_menu_start(share, folder, runner=(), action=None):
    """A script in the folder that runs the menu entry's command, or that of its action named so,
    as a menu does, through the runner's command if one is given; its path."""
    script = os.path.join(folder, f"menu-start-{action}" if action else "menu-start")
    command = list(runner) + installed_files.menu_command(share, action)
    with open(script, "w") as start:
        start.write(f"#!/bin/sh\nexec {shlex.join(command)}\n")
    os.chmod(script, 0o755)
    return script


def play_from_the_menu(test, session, share, capture_prefix):
    """The window docks know, the whole title, G, a drop, D: the game ends with status 0 and
    writes nothing, neither to standard error nor, though a piece was dropped, its trace to
    standard output, where a desktop's log would take it."""
    session.wait_for_window()
    installed_files.check_window_class(test, session, share)
    session.wait_for_frame(shows_title, "the title texts")
    assert_title_fits(test, session.capture(save_as=f"{capture_prefix}_title"))
    session.focus_window()
    test.press_until(session, GAME_KEY, shows_board, "the board")
    test.drop_the_kings_pawn(session)
    session.capture(save_as=f"{capture_prefix}_board")
    test.press_until(session, DRAW_KEY, shows_banner, "the Draw banner")
    test.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)
    test.assertEqual(session.stderr.lines, [])
    test.assertEqual(session.stdout.lines, [])


def resume_from_the_menu(test, start, share, folder, capture_prefix):
    """A game left with its first move played, by a closed window, and the menu's action to
    resume it: it starts on the board as the game was left and ends as the menu's game does; then
    the action to look back at the kept games shows it.
    `start(script)` starts a script of the menu, written in the folder, in a session of the same
    data folder each time."""
    first = start(write_menu_start(share, folder))
    first.wait_for_window()
    first.focus_window()
    test.press_until(first, GAME_KEY, shows_board, "the board")
    test.drop_the_kings_pawn(first)
    first.request_close()
    test.assertEqual(first.wait_for_exit(), 0, first.stderr.lines)
    again = start(write_menu_start(share, folder, action="resume"))
    again.wait_for_window()
    frame = again.wait_for_frame(
        lambda frame: shows_board(frame) and shows(frame, KINGS_PAWN, *KINGS_PAWN_TO),
        "the board as it was left")
    keep(frame, f"{capture_prefix}_resumed")
    again.focus_window()
    test.press_until(again, DRAW_KEY, shows_banner, "the Draw banner")
    test.assertEqual(again.wait_for_exit(), 0, again.stderr.lines)
    test.assertEqual((again.stderr.lines, again.stdout.lines), ([], []))
    # The game kept, the menu's other action looks back at it: its last position, and no title.
    back = start(write_menu_start(share, folder, action="look-back"))
    back.wait_for_window()
    frame = back.wait_for_frame(
        lambda frame: shows_board(frame) and shows(frame, KINGS_PAWN, *KINGS_PAWN_TO),
        "the kept game's last position")
    keep(frame, f"{capture_prefix}_looked_back")
    back.request_close()
    test.assertEqual(back.wait_for_exit(), 0, back.stderr.lines)
    test.assertEqual((back.stderr.lines, back.stdout.lines), ([], []))
