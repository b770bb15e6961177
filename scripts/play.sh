#!/bin/sh
# Installs what building and running the game needs, builds it, chess-replay and chess-pgn into
# build/ and starts it from the repository root with the arguments given
# (scripts/play.sh --no-trace).
# Everything before the game goes to standard error, so that standard output is the game's
# trace alone, ready for a pipe into build/chess-pgn.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

{
  scripts/setup.sh play
  # Only the programs, all of them, as the install and the README's examples want them; the tests
  # and benchmarks need what the test command installs. A few files to each compiler run: half
  # the work, which a laptop's few cores feel most (the package still compiles them one by one).
  # No debugging information, as in the test command's build of the same folder: neither then
  # compiles again what the other compiled.
  cmake -S . -B build -DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DCHESS_TESTS=OFF -DCHESS_BENCHMARKS=OFF
  cmake --build build --parallel "$(nproc)"
} >&2
exec build/chess "$@"
