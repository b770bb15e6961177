#!/bin/sh
# Checks that every kept mutant still applies to the tree and names the tests that kill it, so
# that a patch never goes stale unnoticed; trying them all is scripts/mutants.sh's slower work.
# Argument: the root of the tree. Exits non-zero naming each patch that fails.
set -u

root=$1
cd "$root" || exit 1
failed=0
found=0
for patch in tests/mutants/*.patch; do
  [ -f "$patch" ] || continue
  found=$((found + 1))
  if ! grep -q '^Killed by: *[^ ]' "$patch"; then
    echo "MALFORMED   $patch: no 'Killed by:' line"
    failed=1
  fi
  if ! error=$(git apply --check "$patch" 2>&1); then
    echo "NOT APPLIED $patch: $(echo "$error" | head -n 1)"
    failed=1
  fi
done
if [ "$found" -eq 0 ]; then
  echo "no patches in $root/tests/mutants"
  exit 1
fi
[ "$failed" -eq 0 ] && echo "all $found patches apply"
exit "$failed"
