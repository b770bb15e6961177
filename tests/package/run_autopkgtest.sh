#!/bin/sh
# Inside a private mount namespace: runs the package's own tests (debian/tests) from its source
# package $3 against the package $2 with autopkgtest's null runner, in the throw-away Debian root
# $1, which is the system that runner tests on and changes. Exits non-zero unless every test
# passes.
set -eu

root=$1
package=$2
source_package=$3
package_name=$(basename "$package")

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}

mount -t proc proc "$root/proc"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
in_root apt-get update -q
in_root apt-get install -y -q --no-install-recommends autopkgtest

dpkg-source --no-check -x "$source_package" "$root/tmp/source" >/dev/null
# autopkgtest takes a tree that has debian/files as built, and then needs no dpkg-dev in the root
# to unpack or build it: the package it tests is the one given.
: >"$root/tmp/source/debian/files"
cp "$package" "$root/tmp/"

# Every test's Depends (one line each) but the package itself. They and the package's own
# dependencies are fetched now, so that autopkgtest installs them without the network: it runs
# in a network namespace of its own, where xvfb-run's X server cannot meet one of this machine.
test_dependencies=$(sed -n 's/^Depends://p' "$root/tmp/source/debian/tests/control" |
  tr ',' '\n' | tr -d ' ' | grep -vx -e chess -e '' | sort -u)
# shellcheck disable=SC2086
in_root apt-get install --download-only -y -q "/tmp/$package_name" $test_dependencies
status=0
unshare --net chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  DEBIAN_FRONTEND=noninteractive autopkgtest --output-dir /tmp/autopkgtest \
  "/tmp/$package_name" /tmp/source -- null || status=$?
if [ "$status" -ne 0 ]; then
  # What the failing tests wrote is kept in the output folder only.
  for output in "$root"/tmp/autopkgtest/*-stdout "$root"/tmp/autopkgtest/*-stderr; do
    [ -s "$output" ] && { echo "== $(basename "$output")"; cat "$output"; }
  done
  exit "$status"
fi
echo "autopkgtest summary:"
cat "$root/tmp/autopkgtest/summary"
