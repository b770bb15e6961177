#!/bin/sh
# Installs what is missing, checks that every kept mutant still applies to the tree, then builds
# and runs every test in a plain build (build/) and in a sanitizer build (build-asan/), the trace
# writer's tests in a thread sanitizer build (build-tsan/) and the fuzz target in a fuzz build
# (build-fuzz/), and builds the Debian package and tests it in a throw-away root; exits non-zero
# if any build or test fails. Ends with each stage's time, naming the tests each one skipped or
# stopped at their time-out, whether the user's home was left as it was, and the slowest tests.
#
# The stages run side by side in three lanes, each stage's output kept in build-logs/ and shown
# once it is done: the end-to-end tests spend most of their time waiting on a window, and the
# package mostly on downloads, while another lane compiles.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

jobs=$(nproc)
logs=$root/build-logs
rm -rf "$logs"
mkdir -p "$logs"
# How many of the slowest tests the summary lists.
SLOWEST_SHOWN=5

# Keeps the summary's line of stage $1: its time in seconds $2 and its outcome $3 (passed or
# FAILED), then what else $4 tells of it, if anything.
note_result() {
  printf '%-12s %5d s  %s%s\n' "$1" "$2" "$3" "${4:+; $4}" >"$logs/$1.result"
}

# Runs the command as the stage named $1: its output into the stage's log, which is shown when
# the stage ends, and its time and outcome into the stage's result file.
stage() {
  name=$1
  shift
  started=$(date +%s)
  if "$@" >"$logs/$name.log" 2>&1; then outcome=passed; else outcome=FAILED; fi
  seconds=$(($(date +%s) - started))
  # One lane at a time shows its log, so that no two are mixed.
  until mkdir "$logs/showing" 2>/dev/null; do sleep 1; done
  echo "== $name"
  cat "$logs/$name.log"
  echo "== $name: $outcome ($seconds s)"
  rmdir "$logs/showing"
  note_result "$name" "$seconds" "$outcome" "$(python3 scripts/unfinished_tests.py "$logs/$name.log")"
  [ "$outcome" = passed ]
}

# Builds the target $2 (all for everything) into $1 with the remaining cmake options, then runs
# all its tests, CTest's own timings kept for the summary. Tests are named on the command line,
# since scripts/play.sh builds into build/ without them. A few files go to each compiler run,
# which halves the work; the package builds them one by one, so a file that misses an include
# still fails there.
build_and_test() {
  directory=$1
  target=$2
  shift 2
  cmake -S . -B "$directory" -DCMAKE_UNITY_BUILD=ON -DCHESS_TESTS=ON "$@" &&
    cmake --build "$directory" --parallel "$jobs" --target "$target" &&
    ctest --test-dir "$directory" --no-tests=error --output-on-failure --parallel "$jobs" \
      --output-junit "$logs/$directory.junit.xml"
}

# No test may read or write the user's own home: each gives the game and the shells it starts
# a home of their own. What would show that one did not is listed before and after: the kept
# games' folder, and the lines of the shell's history that name this tree's builds, as a test's
# shell would. Not the history's time: any other shell of the user's that ends meanwhile writes it.
home_state() {
  data_home=${XDG_DATA_HOME:-}
  case $data_home in /*) ;; *) data_home=$HOME/.local/share ;; esac
  if [ -e "$data_home/chess" ]; then
    find "$data_home/chess" -printf '%p %s %T@\n' | LC_ALL=C sort
  else
    echo "$data_home/chess: none"
  fi
  named=$(grep -c -F "$root/build" "$HOME/.bash_history" 2>/dev/null) || true
  echo "$HOME/.bash_history: ${named:-0} lines name $root/build"
}
home_state >"$logs/home-before"

# In the foreground, where apt-get and sudo may talk to the person at the terminal.
started=$(date +%s)
scripts/setup.sh play test package || exit 1
note_result packages "$(($(date +%s) - started))" passed
# The package stage's test runs as root, through sudo from a lane in the background, where sudo
# could not ask for a password: so it asks now, unless it need not.
if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null && ! sudo -v; then
  echo "test: the package stage runs as root through sudo: run this at a terminal, as root, or with a sudo rule that asks no password" >&2
  exit 1
fi

# Cheap, so first: a patch that no longer applies would make scripts/mutants.sh fail later.
stage mutants-apply tests/mutants/patches_apply.sh "$root"

# Libraries that keep caches until exit would otherwise fail every test that touches them. The
# tests that reach fontconfig also unwind slowly on every allocation, so that its frames can be
# named; they set that themselves, since it slows the allocation-heavy random play many times.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

plain_lane() {
  # No debugging information: nothing here reads it, and it took a sixth of the build.
  stage build build_and_test build all -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DCHESS_BENCHMARKS=ON
  # The parts with threads of their own, the trace writer and the record keeper, and their tests,
  # under ThreadSanitizer.
  stage build-tsan build_and_test build-tsan all -DCHESS_THREAD_SANITIZE=ON
}

sanitizer_lane() {
  # Benchmarks gain nothing from sanitizers, so that build leaves them out.
  stage build-asan build_and_test build-asan all -DCHESS_SANITIZE=ON -DCHESS_BENCHMARKS=OFF
}

# The Debian package: built, checked, installed, played and purged in a throw-away root.
package_lane() {
  stage package tests/package/test_package.sh build-package/captures
}

# The fuzz target alone, built by clang, which brings libFuzzer; CTest runs it for a bounded
# time. Run by whichever lane is done first: which one that is depends on the machine.
fuzz_if_first() {
  mkdir "$logs/fuzz-claimed" 2>/dev/null || return 0
  stage build-fuzz build_and_test build-fuzz script_fuzzer -DCMAKE_CXX_COMPILER=clang++ \
    -DCHESS_SANITIZE=ON -DCHESS_FUZZ=ON -DCHESS_TESTS=OFF -DCHESS_BENCHMARKS=OFF
}

{ plain_lane; fuzz_if_first; } &
plain=$!
{ sanitizer_lane; fuzz_if_first; } &
sanitizer=$!
{ package_lane; fuzz_if_first; } &
package=$!
wait "$plain" "$sanitizer" "$package"

home_state >"$logs/home-after"
if diff -u "$logs/home-before" "$logs/home-after" >"$logs/home.log"; then
  note_result home 0 passed "$HOME unchanged"
else
  cat "$logs/home.log"
  note_result home 0 FAILED "a test changed $HOME (above)"
fi

echo "== stage times"
failed=0
for name in packages mutants-apply build build-tsan build-asan build-fuzz package home; do
  if [ -f "$logs/$name.result" ]; then
    cat "$logs/$name.result"
    grep -Eq '^[^ ]+ +[0-9]+ s  passed' "$logs/$name.result" || failed=1
  else
    printf '%-12s  not run\n' "$name"
    failed=1
  fi
done
echo "== the $SLOWEST_SHOWN slowest tests"
python3 scripts/slowest_tests.py "$SLOWEST_SHOWN" "$logs"/*.junit.xml

exit "$failed"
