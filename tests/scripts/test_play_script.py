"""scripts/play.sh against stand-ins for apt-get, dpkg-query and cmake: the set-up and the build
write only to standard error, so that standard output carries the game's trace alone, as
`scripts/play.sh | build/chess-pgn` needs; and it builds every program the install and the
README's examples use."""

import unittest

from stand_ins import APT_OUTPUT, CMAKE_OUTPUT, GAME_OUTPUT, StandIns

PROGRAMS = ("chess", "chess-replay", "chess-pgn")


class PlayScriptTest(unittest.TestCase):
    def setUp(self):
        self.stand_ins = StandIns()
        self.addCleanup(self.stand_ins.close)

    def test_standard_output_carries_the_game_alone(self):
        status, out, errors = self.stand_ins.run("play.sh", "--no-trace")
        self.assertEqual((status, out), (0, f"{GAME_OUTPUT} --no-trace\n"), errors)
        # What the set-up and the build said reached standard error instead.
        for said in ("setup: installing", APT_OUTPUT, CMAKE_OUTPUT):
            self.assertIn(said, errors)

    def test_every_program_is_built(self):
        status, _, errors = self.stand_ins.run("play.sh", "--help")
        self.assertEqual(status, 0, errors)
        [build] = [arguments for arguments in self.stand_ins.calls("cmake")
                   if arguments[0] == "--build"]
        # A build of named targets only must name every program; one of no target builds all.
        if "--target" in build:
            self.assertLessEqual(set(PROGRAMS), set(build[build.index("--target") + 1:]), build)


if __name__ == "__main__":
    unittest.main()
