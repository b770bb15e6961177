"""chess-pgn on a long trace against chess-replay writing that trace, both timed in this run.

The game is standard chess throughout, so chess-pgn writes a move for every board change: both
knights of white shuffle so that every other move needs its origin file, and a refused drop
follows each move.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

DROPS = 100_000
RUNS = 5
OPENING = ["e2 e4", "e7 e5", "g1 f3", "b8 c6", "f1 c4", "g8 f6", "d2 d3", "d7 d6"]
# Each move followed by a drop the rules refuse: a pawn three squares forward.
CYCLE = ["b1 d2", "a2 a5", "f6 g8", "a7 a4", "d2 b1", "a2 a5", "g8 f6", "a7 a4"]
MOVES_PER_CYCLE = 4


def script():
    drags = list(OPENING)
    while len(drags) < DROPS:
        drags.extend(CYCLE)
    return "".join(f"drag {drag}\n" for drag in drags[:DROPS])


def committed_moves():
    cycle_drops = DROPS - len(OPENING)
    whole, rest = divmod(cycle_drops, len(CYCLE))
    return len(OPENING) + whole * MOVES_PER_CYCLE + (rest + 1) // 2


def timed(command, stdin, stdout):
    start = time.perf_counter()
    subprocess.run(command, stdin=stdin, stdout=stdout, check=True)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--replay", required=True)
    parser.add_argument("--pgn", required=True)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        script_path = os.path.join(folder, "game.script")
        trace_path = os.path.join(folder, "game.trace")
        record_path = os.path.join(folder, "game.pgn")
        with open(script_path, "w") as out:
            out.write(script())
        writing, reading = [], []
        for _ in range(RUNS):
            with open(script_path) as given, open(trace_path, "w") as trace:
                writing.append(timed([arguments.replay], given, trace))
            with open(trace_path) as trace, open(record_path, "w") as record:
                reading.append(timed([arguments.pgn], trace, record))
        size = os.path.getsize(trace_path)
        with open(record_path) as record:
            text = record.read()

    move_text = text[text.index("\n\n"):].split()
    moves = len([word for word in move_text if not word.endswith(".") and word != "*"])
    write_time, read_time = statistics.median(writing), statistics.median(reading)
    print(f"trace of {DROPS} drops, {size / 1e6:.1f} MB; medians of {RUNS} runs")
    print(f"chess-replay writing it: {write_time:.3f} s")
    print(f"chess-pgn reading it:    {read_time:.3f} s ({read_time / write_time:.0%} of the "
          f"replay's time), {moves} moves recorded")
    if moves != committed_moves():
        print(f"FAILED: expected {committed_moves()} moves in the record", file=sys.stderr)
        return 1
    if read_time >= write_time:
        print("FAILED: chess-pgn took longer than chess-replay", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
