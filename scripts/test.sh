#!/bin/sh
# Installs what is missing, checks that every kept mutant still applies to the tree, then builds and runs every test in a plain build (build/), in a
# sanitizer build (build-asan/), the trace writer's tests in a thread sanitizer build
# (build-tsan/) and in a fuzz build (build-fuzz/), and last builds the Debian package and tests
# it in a throw-away root; exits non-zero if any build or test fails.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh || exit 1

jobs=$(nproc)
failed=0

# Cheap, so first: a patch that no longer applies would make scripts/mutants.sh fail later.
echo "== mutants apply"
if tests/mutants/patches_apply.sh "$root"; then
  echo "== mutants apply: passed"
else
  echo "== mutants apply: FAILED"
  failed=1
fi

# Builds into $1 with the remaining cmake options, then runs all its tests.
build_and_test() {
  directory=$1
  shift
  echo "== $directory"
  if cmake -S . -B "$directory" "$@" &&
    cmake --build "$directory" --parallel "$jobs" &&
    ctest --test-dir "$directory" --no-tests=error --output-on-failure --parallel "$jobs"; then
    echo "== $directory: passed"
  else
    echo "== $directory: FAILED"
    failed=1
  fi
}

build_and_test build
# Libraries that keep caches until exit would otherwise fail every test that touches them. The
# tests that reach fontconfig also unwind slowly on every allocation, so that its frames can be
# named; they set that themselves, since it slows the allocation-heavy random play many times.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# Benchmarks gain nothing from sanitizers, so that build leaves them out.
build_and_test build-asan -DCHESS_SANITIZE=ON -DCHESS_BENCHMARKS=OFF
# The trace writer's tests alone, under ThreadSanitizer: the writer's thread is the only one.
build_and_test build-tsan -DCHESS_THREAD_SANITIZE=ON
# The fuzz target alone, built by clang, which brings libFuzzer; CTest runs it for a bounded time.
build_and_test build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCHESS_SANITIZE=ON -DCHESS_FUZZ=ON \
  -DCHESS_TESTS=OFF -DCHESS_BENCHMARKS=OFF

# The Debian package: built, checked, installed, played and purged in a throw-away root.
echo "== package"
if tests/package/test_package.sh build-package/captures; then
  echo "== package: passed"
else
  echo "== package: FAILED"
  failed=1
fi

exit "$failed"
