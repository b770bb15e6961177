"""At rest the game sleeps: on the title screen and on the board, with nothing happening, none of
its threads wakes at all, and a key pressed then is answered at once."""

import glob
import sys
import time
import unittest

from board_geometry import is_reddish
from game_test_case import GAME_KEY, DRAW_KEY, GameTestCase, shows_board

# Long enough for a loop that looks around a few times a second to be seen doing it.
MEASURED_SECONDS = 3
# The input the test gave may still bring a frame or two, and the trace of the board a write.
SETTLE_SECONDS = 0.5
# Many frames on a loaded machine, and far less than a loop that missed the key would wait: for
# the next event, which at rest never comes.
ANSWER_SECONDS = 2
BANNER_MIN_PIXELS = 500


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
    def assert_asleep(self, session, screen):
        time.sleep(SETTLE_SECONDS)
        before = context_switches(session.pid)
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

    def test_the_title_screen_sleeps_and_answers_its_key(self):
        session = self.start_title_screen()
        self.assert_asleep(session, "title screen")
        self.assert_answered_at_once(session, GAME_KEY, shows_board, "the board")

    def test_the_board_sleeps_and_answers_its_key(self):
        session = self.start_board()
        self.assert_asleep(session, "board")
        self.assert_answered_at_once(session, DRAW_KEY, shows_banner, "the Draw banner")
        self.assertEqual(session.wait_for_exit(), 0, session.stderr.lines)


if __name__ == "__main__":
    unittest.main()
