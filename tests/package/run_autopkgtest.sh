#!/bin/sh
# Inside a private mount namespace: runs the package's own tests (debian/tests) with autopkgtest's
# null runner in the throw-away Debian root $2, which is the system that runner tests on and
# changes. In two steps, so that the first need not wait for the package:
#   run_autopkgtest.sh prepare ROOT REPOSITORY   installs autopkgtest and fetches what the tests
#                                                of the repository's debian/tests need
#   run_autopkgtest.sh run ROOT PACKAGE SOURCE   runs them from the source package SOURCE against
#                                                the package PACKAGE
# Exits non-zero unless the step, and in the second every test, passes.
set -eu

step=$1
root=$2

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# Every test's Depends (one line each) but the package itself, as the control file $1 lists them.
test_dependencies() {
  sed -n 's/^Depends://p' "$1" | tr ',' '\n' | tr -d ' ' | grep -vx -e chess -e '' | sort -u
}

mount -t proc proc "$root/proc"

if [ "$step" = prepare ]; then
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  in_root apt-get update -q
  in_root apt-get install -y -q --no-install-recommends autopkgtest
  # Fetched now, so that autopkgtest installs them without the network: it runs in a network
  # namespace of its own, where its X server cannot meet one of this machine.
  # shellcheck disable=SC2046
  in_root apt-get install --download-only -y -q $(test_dependencies "$2/debian/tests/control")
  exit 0
fi

package=$3
source_package=$4
package_name=$(basename "$package")
dpkg-source --no-check -x "$source_package" "$root/tmp/source" >/dev/null
# autopkgtest takes a tree that has debian/files as built, and then needs no dpkg-dev in the root
# to unpack or build it: the package it tests is the one given.
: >"$root/tmp/source/debian/files"
cp "$package" "$root/tmp/"
# The package's own dependencies, fetched as the tests' were.
# shellcheck disable=SC2046
in_root apt-get install --download-only -y -q "/tmp/$package_name" \
  $(test_dependencies "$root/tmp/source/debian/tests/control")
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
