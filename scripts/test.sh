#!/bin/sh
# Installs what is missing, checks that every kept mutant still applies to the tree, then builds
# and runs every test in a plain build (build/) and in a sanitizer build (build-asan/), the trace
# writer's tests in a thread sanitizer build (build-tsan/) and the fuzz target in a fuzz build
# (build-fuzz/), and builds the Debian package and tests it in throw-away roots; exits non-zero
# if any build or test fails. Ends with each stage's time, naming the tests each one failed,
# stopped at their time-out or skipped, whether the user's home was out of the tests' reach, and
# the slowest tests.
#
# The stages run side by side in four lanes, each stage's output kept in build-logs/ and shown
# once it is done: the end-to-end tests spend most of their time waiting on a window, and the
# package much of its own on downloads, while the compilers take what the cores have left.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

jobs=$(nproc)
# Most tests wait on a window or a pipe most of the time, so several run on each core; a module
# whose tests run side by side counts as several (tests/e2e/CMakeLists.txt).
TESTS_PER_CORE=4
test_jobs=$((TESTS_PER_CORE * jobs))
# The compilers yield to the tests, which answer within set times, and take the time the tests
# leave idle; the fuzz target's, whose lane holds nothing after its short run, yield to the other
# compilers too (as the newcomer's build does in the package stage).
COMPILER_NICENESS=5
SPARE_TIME_NICENESS=10
logs=$root/build-logs
rm -rf "$logs"
mkdir -p "$logs"
# How many of the slowest tests the summary lists.
SLOWEST_SHOWN=5

# Keeps the summary's line of stage $1: its time in seconds $2 and its outcome $3 (passed,
# FAILED or skipped), then what else $4 tells of it, if anything.
note_result() {
  printf '%-13s %5d s  %s%s\n' "$1" "$2" "$3" "${4:+; $4}" >"$logs/$1.result"
}

# Runs the command as the stage named $1: its output into the stage's log, which is shown when
# the stage ends, and its time and outcome into the stage's result file, with the tests that
# did not pass.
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
  note_result "$name" "$seconds" "$outcome" \
    "$(python3 scripts/unfinished_tests.py "$logs/$name.log" "$outcome")"
  [ "$outcome" = passed ]
}

# The tests cannot write the user's home: they run in a mount namespace of their own where it is
# read-only, and so are the XDG folders the user keeps outside it, so that a test that tries
# fails by name. The tree and TMPDIR stay writable, wherever they are. Not as root, the namespace
# lies in a user namespace, inside which a second one gives the user back their own user ID.
protected_folders() {
  for folder in "$HOME" "${XDG_DATA_HOME:-}" "${XDG_CONFIG_HOME:-}" "${XDG_CACHE_HOME:-}" \
    "${XDG_STATE_HOME:-}"; do
    case $folder in
      /*) ;;
      *) continue ;;
    esac
    # A home that is the tree itself is the tests' to write; one that holds it keeps it writable.
    [ "$folder" != "$root" ] && [ -d "$folder" ] && echo "$folder"
  done | LC_ALL=C sort -u
}
writable_folders() {
  for folder in "$root" "${TMPDIR:-}"; do
    [ -n "$folder" ] && [ -d "$folder" ] && echo "$folder"
  done
}
# The mounts, made inside the namespace: the writable folders bound onto themselves first, so
# that they stay writable below the protected ones, each bound with what lies below it and
# then made read-only on top.
PROTECTING_MOUNTS='
  writable=$1 protected=$2
  shift 2
  printf "%s\n" "$writable" | while IFS= read -r folder; do
    [ -z "$folder" ] || mount --bind "$folder" "$folder" || exit 1
  done || exit 1
  printf "%s\n" "$protected" | while IFS= read -r folder; do
    [ -z "$folder" ] || { mount --rbind "$folder" "$folder" &&
      mount -o remount,bind,ro "$folder" "$folder"; } || exit 1
  done || exit 1
  exec "$@"'
if [ "$(id -u)" -eq 0 ]; then
  namespace="unshare --mount --propagation private"
  as_the_user=""
else
  namespace="unshare --user --map-root-user --mount --propagation private"
  as_the_user="unshare --user --map-user=$(id -u) --map-group=$(id -g)"
fi
# Runs the command with the protected folders read-only.
protected() {
  # shellcheck disable=SC2086
  $namespace sh -c "$PROTECTING_MOUNTS" protect "$(writable_folders)" "$(protected_folders)" \
    $as_the_user "$@"
}
if protected_test=$(protected sh -c 'printf "%s\n" "$1" | while IFS= read -r folder; do
    [ -z "$folder" ] || [ ! -w "$folder" ] || exit 1
  done' check "$(protected_folders)" 2>&1); then
  home_outcome="passed"
  home_note="read-only to the tests: $(protected_folders | tr '\n' ' ' | sed 's/ $//')"
else
  # The tests still run, unguarded, as they would by hand.
  protected() { "$@"; }
  home_outcome="skipped"
  home_note="no namespace to make it read-only to the tests here: $(echo "$protected_test" | head -n 1)"
  if [ "${CI:-}" = true ]; then home_outcome="FAILED"; fi
fi

# Builds the target $2 (all for everything) into $1, its compilers at the niceness $3, with the
# remaining cmake options, then runs all its tests at the niceness $4, CTest's own timings kept
# for the summary.
# Tests are named on the command line, since scripts/play.sh builds into build/ without them. A
# few files go to each compiler run, which halves the work; the package builds them one by one,
# so a file that misses an include still fails there.
build_and_test() {
  directory=$1
  target=$2
  niceness=$3
  test_niceness=$4
  shift 4
  cmake -S . -B "$directory" -DCMAKE_UNITY_BUILD=ON -DCHESS_TESTS=ON "$@" &&
    nice -n "$niceness" cmake --build "$directory" --parallel "$jobs" --target "$target" &&
    protected nice -n "$test_niceness" ctest --test-dir "$directory" --no-tests=error \
      --output-on-failure \
      --parallel "$test_jobs" --output-junit "$logs/$directory.junit.xml"
}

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

# Libraries that keep caches until exit would otherwise fail every test that touches them.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

plain_lane() {
  # No debugging information: nothing here reads it, and it took a sixth of the build.
  stage build build_and_test build all "$COMPILER_NICENESS" 0 \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCHESS_BENCHMARKS=ON
  # The parts with threads of their own, the trace writer and the record keeper, and their tests,
  # under ThreadSanitizer.
  stage build-tsan build_and_test build-tsan all "$COMPILER_NICENESS" 0 -DCHESS_THREAD_SANITIZE=ON
}

sanitizer_lane() {
  # Benchmarks gain nothing from sanitizers, so that build leaves them out.
  stage build-asan build_and_test build-asan all "$COMPILER_NICENESS" 0 -DCHESS_SANITIZE=ON \
    -DCHESS_BENCHMARKS=OFF
}

# The Debian package: built, checked, installed, played and purged in throw-away roots. It runs
# as root, through sudo unless it is, so outside the tests' namespace; its roots and its copy of
# the tree lie in a folder of its own (tests/package/test_package.sh).
package_lane() {
  stage package tests/package/test_package.sh build-package/captures
}

# The fuzz target alone, built by clang, which brings libFuzzer; CTest runs it for a bounded
# time, on one core, in the time the other lanes leave: it tries fewer inputs on a busy machine,
# where the tests beside it answer within set times.
fuzz_lane() {
  stage build-fuzz build_and_test build-fuzz script_fuzzer "$SPARE_TIME_NICENESS" \
    "$SPARE_TIME_NICENESS" \
    -DCMAKE_CXX_COMPILER=clang++ -DCHESS_SANITIZE=ON -DCHESS_FUZZ=ON -DCHESS_TESTS=OFF \
    -DCHESS_BENCHMARKS=OFF
}

plain_lane &
plain=$!
sanitizer_lane &
sanitizer=$!
package_lane &
package=$!
fuzz_lane &
fuzz=$!
wait "$plain" "$sanitizer" "$package" "$fuzz"

note_result home 0 "$home_outcome" "$home_note"

echo "== stage times"
failed=0
for name in packages mutants-apply build build-tsan build-asan build-fuzz package home; do
  if [ -f "$logs/$name.result" ]; then
    cat "$logs/$name.result"
    ! grep -Eq '^[^ ]+ +[0-9]+ s  FAILED' "$logs/$name.result" || failed=1
  else
    printf '%-13s  not run\n' "$name"
    failed=1
  fi
done
echo "== the $SLOWEST_SHOWN slowest tests"
python3 scripts/slowest_tests.py "$SLOWEST_SHOWN" "$logs"/*.junit.xml

exit "$failed"
