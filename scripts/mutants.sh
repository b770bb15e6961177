#!/bin/sh
# Puts each deliberate fault of tests/mutants/ into a scratch copy of the tree, builds it and
# runs the tests its "Killed by:" line names, then the fast (non-e2e) tests if those passed.
# Lists every fault that no test catches, every patch that no longer applies or builds, and
# every one caught only by tests other than those it names. Exits non-zero if there is any.
# Not part of CI: run it by hand after changing the tests. Arguments, if any, are the names of
# the mutants to try (file names without .patch); by default all of them.
#
# A patch is the output of `git diff` at the repository root after two header lines:
#   Mutant: <what it breaks, one line>
#   Killed by: <ctest -R regular expression of the tests that must catch it>
# and, for a fault only a special build can see, a third:
#   Build: <cmake options of that build, e.g. -DCHESS_SANITIZE=ON> (the rest of the line is a note)
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
# Others build on the same machine.
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

scratch=$(mktemp -d "${TMPDIR:-/tmp}/chess-mutants.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM
tree=$scratch/tree
plain_build=$scratch/build
build=$plain_build
log=$scratch/log
problems=$scratch/problems
: >"$problems"

# The working tree as it stands, uncommitted changes included, without build folders.
mkdir "$tree"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$tree" || exit 1
# The patches of the copy, so that they match the tree they are tried on.
mutants=$tree/tests/mutants

build_tree() {
  cmake --build "$build" --parallel "$jobs" >"$log" 2>&1
}

# ctest in the scratch build with the given selection; quiet unless asked. A fault that makes a
# test loop forever meets the build's own time-outs.
run_tests() {
  ctest --test-dir "$build" --parallel "$jobs" "$@" >"$log" 2>&1
}

echo "== building the scratch copy in $scratch"
if ! cmake -S "$tree" -B "$build" -DCHESS_BENCHMARKS=OFF >"$log" 2>&1 || ! build_tree; then
  cat "$log"
  echo "the unchanged tree does not build"
  exit 1
fi
if ! run_tests --no-tests=error -LE e2e; then
  cat "$log"
  echo "the fast tests fail on the unchanged tree, so no mutant could survive them"
  exit 1
fi

# Builds named by a "Build:" line, each configured and built the first time a mutant needs it.
use_build() {
  options=$1
  if [ -z "$options" ]; then
    build=$plain_build
    return 0
  fi
  build=$scratch/build-$(echo "$options" | tr -c 'A-Za-z0-9\n' '_')
  [ -d "$build" ] && return 0
  echo "== building the scratch copy with $options"
  # shellcheck disable=SC2086
  cmake -S "$tree" -B "$build" -DCHESS_BENCHMARKS=OFF $options >"$log" 2>&1
}

# The sanitizer build's settings, as the test command sets them.
export LSAN_OPTIONS="suppressions=$tree/tests/lsan.supp:print_suppressions=0"

note() {
  echo "$1"
  echo "$1" >>"$problems"
}

if [ $# -eq 0 ]; then
  set -- "$mutants"/*.patch
else
  names=$*
  set --
  for name in $names; do set -- "$@" "$mutants/$name.patch"; done
fi

tried=0
for patch in "$@"; do
  name=$(basename "$patch" .patch)
  tried=$((tried + 1))
  if [ ! -f "$patch" ]; then
    note "MISSING     $name: no such patch"
    continue
  fi
  killers=$(sed -n 's/^Killed by: *//p' "$patch" | head -n 1)
  if [ -z "$killers" ]; then
    note "MALFORMED   $name: no 'Killed by:' line"
    continue
  fi
  # Only the options (words starting with -D) count; what follows them is a note.
  options=$(sed -n 's/^Build: *//p' "$patch" | head -n 1 | tr ' ' '\n' | grep '^-D' | tr '\n' ' ')
  if ! use_build "$options"; then
    note "NOT BUILT   $name: the build '$options' does not configure"
    continue
  fi
  if ! (cd "$tree" && git apply "$patch" 2>"$log"); then
    note "NOT APPLIED $name: $(head -n 1 "$log")"
    continue
  fi
  if ! build_tree; then
    note "NOT BUILT   $name: $(grep -m 1 'error' "$log")"
  elif ! ctest --test-dir "$build" -N -R "$killers" | grep -q 'Test *#'; then
    note "NO KILLERS  $name: no test matches '$killers'"
  elif ! run_tests -R "$killers"; then
    echo "killed      $name"
  elif ! run_tests -LE e2e; then
    note "MISNAMED    $name: '$killers' pass; caught only by $(grep -m 1 -o '[^ ]* (Failed)' "$log")"
  else
    note "SURVIVED    $name: $(sed -n 's/^Mutant: *//p' "$patch")"
  fi
  (cd "$tree" && git apply -R "$patch") || {
    note "the tree could not be restored after $name; stopping"
    break
  }
done

echo "== $tried mutants tried"
if [ -s "$problems" ]; then
  echo "== not killed as they should be:"
  cat "$problems"
  exit 1
fi
echo "== every mutant was killed by the tests it names"
