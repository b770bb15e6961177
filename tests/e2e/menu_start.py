"""The game as a desktop's menu starts it: the menu entry's command, in an empty folder. The
same for an install under a prefix and for the Debian package in a throw-away root."""

import os
import shlex

import installed_files
from game_test_case import DRAW_KEY, GAME_KEY, shows_board
from test_game_endings import shows_banner
from test_text_fits import assert_title_fits
from test_title_screen import shows_title


def write_menu_start(share, folder, runner=()):
    """A script in the folder that runs the menu entry's command as a menu does, through the
    runner's command if one is given; its path."""
    script = os.path.join(folder, "menu-start")
    command = list(runner) + installed_files.menu_command(share)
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
