#!/bin/sh
# Installs what is missing, builds optimised into build-bench/ (or the folder given as the only
# argument) and runs every benchmark: the rule work of one drop, the trace writer's cost per drop,
# the record's cost per drop, the append to a collection of many games, one game frame and the
# look-back at collections of many games, off-screen; standard chess counting move
# sequences; chess-pgn reading a long trace against chess-replay writing it; then start-up and the
# CPU used at rest by the real game under Xvfb. Each figure is reported against references
# measured in the same run. Exits non-zero if a benchmark could not run.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build-bench}

scripts/setup.sh play test || exit 1
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCHESS_TESTS=OFF -DCHESS_BENCHMARKS=ON &&
  cmake --build "$build" --parallel "$(nproc)" --target chess rule_work_bench frame_bench \
    trace_writer_bench record_keeping_bench collection_append_bench look_back_bench \
    move_counts_bench bare_window \
    start_up_steps \
    chess-replay chess-pgn || exit 1

# Debian's interpreter, which sees python3-xlib where another python3 comes first on the path.
python=/usr/bin/python3
failed=0
for benchmark in "$build/bench/rule_work_bench" "$build/bench/trace_writer_bench" \
  "$build/bench/record_keeping_bench" "$build/bench/collection_append_bench" \
  "$build/bench/frame_bench" "$build/bench/look_back_bench" "$build/bench/move_counts_bench"; do
  echo "== $benchmark"
  "$benchmark" || failed=1
done
echo "== chess-pgn against chess-replay on a long trace"
"$python" bench/record/pgn_bench.py --replay "$build/chess-replay" --pgn "$build/chess-pgn" ||
  failed=1
echo "== the game under Xvfb"
"$python" bench/screen/screen_bench.py --game "$build/chess" --bare "$build/bench/bare_window" \
  --steps "$build/bench/start_up_steps" \
  --assets-root "$root" || failed=1

exit "$failed"
