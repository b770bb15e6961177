#!/bin/sh
# Installs what building and running the game needs, builds it and chess-pgn into build/ and
# starts it from the repository root with the arguments given (scripts/play.sh --no-trace).
# Everything before the game goes to standard error, so that standard output is the game's
# trace alone, ready for a pipe into build/chess-pgn.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

{
  scripts/setup.sh play
  # Only the programs: the tests and benchmarks need what the test command installs.
  cmake -S . -B build -DCHESS_TESTS=OFF -DCHESS_BENCHMARKS=OFF
  cmake --build build --target chess chess-pgn --parallel "$(nproc)"
} >&2
exec build/chess "$@"
