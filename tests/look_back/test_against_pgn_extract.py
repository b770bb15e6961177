"""The look-back's reading of a collection held against pgn-extract's, position by position.

The collection holds records as this game keeps them and games as other programs write them
(kept_and_foreign_games.pgn: promotions to every kind, en passant, comments, variations, NAGs,
other tags, a game set up from a position, a move standard chess refuses), then random games
played through chess-replay and recorded by chess-pgn. pgn-extract writes the position after
every move of each game as FEN. Stepping from the newest game to the oldest, the look-back must
give the same position after each ply, stop where pgn-extract fails to make a move, and read
nothing of a game set up from a position, which pgn-extract plays from there.
"""

import os
import random
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "record"))
from pgn_checks import games_of, reader_path  # noqa: E402
from random_games import play_random_game  # noqa: E402

FIXTURE = os.path.join(HERE, "kept_and_foreign_games.pgn")
RANDOM_GAMES = 40
DRAGS_PER_GAME = 120
SEED = int(os.environ.get("CHESS_RANDOM_SEED", "32"))
TIMEOUT_SECONDS = 120
FEN_COMMENT = re.compile(r"\{ ?([^}]*?) ?\}")
FEN_FIELDS = 4
GAME_LINE = re.compile(r"^game (\d+) (\w+)(?: (.*))?$")


def run(command, text=None):
    result = subprocess.run(command, input=text, capture_output=True, text=True,
                            timeout=TIMEOUT_SECONDS)
    return result.returncode, result.stdout, result.stderr


def random_records(count):
    rng = random.Random(SEED)
    records = []
    for _ in range(count):
        _, trace = play_random_game(os.environ["CHESS_REPLAY_PROGRAM"], rng, DRAGS_PER_GAME)
        status, record, errors = run([os.environ["CHESS_PGN_PROGRAM"]], trace)
        assert (status, errors) == (0, ""), errors
        records.append(record)
    return records


def extracted(collection):
    """pgn-extract's games, oldest first, each as (its text, the position after each move as the
    first four fields of FEN), and what it said on standard error."""
    status, out, errors = run([reader_path(), "-s", "-C", "-N", "-V", "--fencomments",
                               "--keepbroken", "-w1000", collection])
    assert status == 0, errors
    games = []
    for game in games_of(out):
        moves = game[game.index("\n\n"):]
        games.append((game, [" ".join(fen.split()[:FEN_FIELDS])
                             for fen in FEN_COMMENT.findall(moves)]))
    return games, errors


def looked_back(collection):
    """The look-back's games, newest first, each as (plies, stop, word, positions)."""
    status, out, errors = run([os.environ["CHESS_POSITIONS_OF_GAMES"], collection])
    assert (status, errors) == (0, ""), errors
    games = []
    for line in out.splitlines():
        found = GAME_LINE.match(line)
        if found:
            games.append((int(found.group(1)), found.group(2), found.group(3), []))
        else:
            games[-1][3].append(line)
    return games


class AgainstPgnExtract(unittest.TestCase):
    def test_every_game_is_read_as_pgn_extract_reads_it(self):
        with open(FIXTURE, encoding="utf-8") as fixture:
            text = fixture.read() + "".join(random_records(RANDOM_GAMES))
        with tempfile.TemporaryDirectory() as folder:
            collection = os.path.join(folder, "games.pgn")
            with open(collection, "w", encoding="utf-8") as output:
                output.write(text)
            theirs, complaints = extracted(collection)
            ours = list(reversed(looked_back(collection)))
        self.assertEqual(len(ours), len(games_of(text)))
        self.assertEqual(len(ours), len(theirs))
        stops = []
        for number, ((game, their_positions), (plies, stop, word, positions)) in enumerate(
                zip(theirs, ours)):
            with self.subTest(game=number):
                stops.append(stop)
                self.assertEqual(len(positions), plies)
                if stop == "setUpPosition":
                    self.assertIn('[FEN "', game)
                    self.assertEqual(plies, 0)
                    continue
                self.assertEqual(positions, their_positions[:plies])
                if stop == "refusedMove":
                    self.assertEqual(len(their_positions), plies)
                    self.assertIn(f"Failed to make move {plies // 2 + 1}. {word}", complaints)
                else:
                    self.assertEqual(stop, "none")
                    self.assertEqual(len(their_positions), plies)
        self.assertEqual(stops.count("setUpPosition"), 1)
        self.assertEqual(stops.count("refusedMove"), 1)
        self.assertGreater(sum(len(positions) for *_, positions in ours), 40 * RANDOM_GAMES)


if __name__ == "__main__":
    unittest.main()
