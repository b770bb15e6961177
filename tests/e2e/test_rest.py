"""At rest the game sleeps: on the title screen and on the board, with nothing happening, its
main thread wakes a few times a second and uses next to no processor time."""

import sys
import time
import unittest

from game_test_case import GameTestCase

# Long enough for a fair count of wake-ups, short enough for a test.
MEASURED_SECONDS = 3
# The input the test gave may still bring a frame or two.
SETTLE_SECONDS = 0.5
# The loop at rest looks for events four times a second; one that never sleeps on the display
# runs at the frame rate, some sixty times a second.
MOST_WAKE_UPS_PER_SECOND = 20
NANOSECONDS = 1e9


def main_thread_schedule(pid):
    """(seconds run, times scheduled) of the process's main thread, as the kernel counts them."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as stat:
        run_nanoseconds, _, times_scheduled = map(int, stat.read().split())
    return run_nanoseconds / NANOSECONDS, times_scheduled


class RestTest(GameTestCase):
    def assert_at_rest(self, session, screen):
        time.sleep(SETTLE_SECONDS)
        pid = session.pid
        (run_before, woken_before), started = main_thread_schedule(pid), time.monotonic()
        time.sleep(MEASURED_SECONDS)
        (run_after, woken_after), ended = main_thread_schedule(pid), time.monotonic()
        elapsed = ended - started
        wake_ups = (woken_after - woken_before) / elapsed
        print(f"{screen}: {wake_ups:.1f} wake-ups a second, "
              f"{100 * (run_after - run_before) / elapsed:.3f} % of a processor", file=sys.stderr)
        self.assertLess(wake_ups, MOST_WAKE_UPS_PER_SECOND)

    def test_the_title_screen_at_rest(self):
        session = self.start_title_screen()
        self.assert_at_rest(session, "title screen")
        self.close_and_expect_success(session)

    def test_the_board_at_rest(self):
        session = self.start_board()
        self.assert_at_rest(session, "board")
        self.close_and_expect_success(session)


if __name__ == "__main__":
    unittest.main()
