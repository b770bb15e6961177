"""At rest the game sleeps: on the title screen and on the board, with nothing happening, none of
its threads wakes at all. What it drew before the rest is on the screen, a key pressed then is
answered at once, and so is an ending signal, with no event from the window to wake it."""

import glob
import signal
import subprocess
import sys
import time
import unittest

from board_geometry import is_reddish
from game_test_case import GAME_KEY, DRAW_KEY, GameTestCase, shows_board
from test_title_screen import shows_title

# Long enough for a loop that looks around a few times a second to be seen doing it.
MEASURED_SECONDS = 3
# The game is at rest once none of its threads has been switched for this long: until then it
# may still be answering what the test did to reach the screen, which on a loaded machine, under
# the sanitizers, takes longer than a frame or two. A loop that looks around more often than
# this never comes to rest; one that looks around less often is caught in the measured time.
QUIET_SECONDS = 0.5
LOOK_SECONDS = 0.05
# Many times the longest a loaded machine took to come to rest.
SETTLE_TIMEOUT_SECONDS = 20
# Many frames on a loaded machine, and far less than a loop that missed the key or the signal
# would wait: for the next event, which at rest never comes.
ANSWER_SECONDS = 2
BANNER_MIN_PIXELS = 500
TERMINATED_STATUS = 128 + signal.SIGTERM


def context_switches(pid):
    """{thread id: (name, times it was switched out, willingly or not)} of the process."""
    switches = {}
    for path in glob.glob(f"/proc/{pid}/task/*/status"):
        with open(path) as status:
            fields = dict(line.split(":", 1) for line in status if ":" in line)
        switches[path.split("/")[-2]] = (
            fields["Name"].strip(),
            int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"]))
    return switches


def shows_banner(frame):
    return frame.count(is_reddish) >= BANNER_MIN_PIXELS


class RestTest(GameTestCase):
    def wait_until_at_rest(self, session, screen):
        """Returns the threads' switches once none has been switched for QUIET_SECONDS."""
        started = time.monotonic()
        last = context_switches(session.pid)
        quiet_since = started
        while time.monotonic() - quiet_since < QUIET_SECONDS:
            self.assertLess(time.monotonic() - started, SETTLE_TIMEOUT_SECONDS,
                            f"{screen}: the game never rested for {QUIET_SECONDS} s")
            time.sleep(LOOK_SECONDS)
            now = context_switches(session.pid)
            if now != last:
                last, quiet_since = now, time.monotonic()
        print(f"{screen}: at rest {time.monotonic() - started:.1f} s after the test's last input",
              file=sys.stderr)
        return last

    def assert_asleep(self, session, screen):
        before = self.wait_until_at_rest(session, screen)
        time.sleep(MEASURED_SECONDS)
        after = context_switches(session.pid)
        woken = {f"{name} {thread}": switches - before.get(thread, (name, 0))[1]
                 for thread, (name, switches) in after.items()}
        print(f"{screen}: wake-ups in {MEASURED_SECONDS} s by thread: {woken}", file=sys.stderr)
        self.assertEqual(sum(woken.values()), 0, woken)

    def assert_answered_at_once(self, session, key, predicate, description):
        pressed = time.monotonic()
        session.key_down(key)
        try:
            session.wait_for_frame(predicate, description, timeout=ANSWER_SECONDS)
        finally:
            session.key_up(key)
        print(f"{description}: {1000 * (time.monotonic() - pressed):.0f} ms after the press",
              file=sys.stderr)

    def test_the_title_screen_is_shown_sleeps_and_answers_its_key(self):
        session = self.start_game()
        session.wait_for_window()
        # Nothing is sent to the window before the title shows: a title the game drew and then
        # left unsent while it slept would wait for the next event.
        session.wait_for_frame(shows_title, "the title texts, with no event sent to the window")
        session.focus_window()
        self.assert_asleep(session, "title screen")
        self.assert_answered_at_once(session, GAME_KEY, shows_board, "the board")

    def test_the_board_sleeps_and_answers_its_key(self):
        session = self.start_board()
        self.assert_asleep(session, "board")
        self.assert_answered_at_once(session, DRAW_KEY, shows_banner, "the Draw banner")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)

    def test_an_ending_signal_at_rest_ends_the_game_at_once(self):
        session = self.start_title_screen()
        self.assert_asleep(session, "title screen")
        signalled = time.monotonic()
        session.send_signal(signal.SIGTERM)
        try:
            status = session.wait_for_exit(timeout=ANSWER_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail(f"SIGTERM at rest left the game running for {ANSWER_SECONDS} s")
        print(f"SIGTERM: ended {1000 * (time.monotonic() - signalled):.0f} ms after it",
              file=sys.stderr)
        self.assertEqual(status, TERMINATED_STATUS, session.stderr.lines)


if __name__ == "__main__":
    unittest.main()
