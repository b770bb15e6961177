#!/bin/sh
# The Debian package from end to end. Builds it and its source package from a copy of the tree
# with scripts/package.sh, which also runs lintian and appstreamcli, while debootstrap makes a
# throw-away Debian root, and checks that the build ran the package's tests. In one copy of that
# root, installs the package with apt-get, checks its installed files, plays the game as the menu
# starts it under Xvfb, purges the package and checks that nothing of it is left; in another,
# runs the package's own tests with autopkgtest's null runner; in a third, takes a newcomer's
# first step, scripts/play.sh as an ordinary user with sudo (newcomer_play.sh). The newcomer
# starts as soon as the root is made, and autopkgtest's own packages come meanwhile, so that
# only the install and the package's tests wait for the package. Needs root; the roots and the
# copy of the tree lie in a folder of their own in /var/tmp, removed at the end.
# Window captures are kept in the folder $1 (default build-package/captures). Exits non-zero on
# the first failure.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
repository=$(cd "$here/../.." && pwd)
captures=${1:-$repository/build-package/captures}
mkdir -p "$captures"
captures=$(cd "$captures" && pwd)

if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$captures"
fi

step_started=0
# Prints a step's name, and how long the previous step took.
step() {
  now=$(date +%s)
  if [ "$step_started" -ne 0 ]; then echo "package test: ($((now - step_started)) s)"; fi
  step_started=$now
  echo "package test: $*"
}

"$repository/scripts/setup.sh" package

# The compilers yield to the tests beside them, which answer within set times (as in
# scripts/test.sh); the newcomer's, which nothing after it waits for, to the other compilers too.
COMPILER_NICENESS=5
SPARE_TIME_NICENESS=10

# Waits for the background job $1, named $2; when it fails, shows its log $3 and stops.
wait_for_background() {
  status=0
  wait "$1" || status=$?
  background_jobs=$(echo "$background_jobs" | sed "s/ $1\b//")
  if [ "$status" -ne 0 ]; then
    cat "$3" >&2
    echo "package test: $2 failed with status $status (its output above)" >&2
    exit 1
  fi
}

# Not under TMPDIR, which may be anywhere: the roots need a file system that allows device files
# and programs, which a temporary one often forbids, and a path without spaces, which
# debootstrap's chroot and the build's preloaded test shims cannot take.
work=$(mktemp -d /var/tmp/chess-package.XXXXXX)
background_jobs=""
# Every mount into the throw-away roots lives in a mount namespace of its own (below) and is
# gone before this runs, so removing the roots cannot reach the machine's own files; a job still
# writing into them is waited for first, and one that failed does not keep the folder from going.
# shellcheck disable=SC2086
trap '[ -z "$background_jobs" ] || wait $background_jobs || true; rm -rf "$work"' EXIT

# The root is made while the package builds: the one waits on the network, the other on the
# processors. debootstrap mounts /proc and /sys into the root while it works; in a private mount
# namespace, even a debootstrap that is stopped leaves no mount behind.
step "making a throw-away root with debootstrap, and building the package from a copy of the tree"
. /etc/os-release
unshare --mount --propagation private debootstrap --variant=minbase "$VERSION_CODENAME" \
  "$work/root" >"$work/debootstrap.log" 2>&1 &
debootstrap_job=$!
background_jobs=" $debootstrap_job"

mkdir -p "$work/source/chess"
tar -C "$repository" --exclude-vcs --exclude='./build*' --exclude='./obj-*' \
  --exclude='./debian/.debhelper' -cf - . | tar -C "$work/source/chess" -xf -
# Terse: one line for each of the build's tests, not all they write, unless one fails. The
# compilers yield to whatever else runs, which waits on windows and the network.
(cd "$work/source/chess" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }terse" \
  nice -n "$COMPILER_NICENESS" scripts/package.sh) >"$work/package.log" 2>&1 &
package_job=$!
background_jobs="$background_jobs $package_job"

step "waiting for debootstrap"
wait_for_background "$debootstrap_job" debootstrap "$work/debootstrap.log"
# apt logs each dpkg run through a pseudo-terminal, which a chroot without /dev/pts cannot open;
# it would say so with an error line on every install.
echo 'Dpkg::Use-Pty "false";' >"$work/root/etc/apt/apt.conf.d/90no-pseudo-terminal"

# Three copies of the root: autopkgtest's null runner changes the system it tests on, the
# newcomer installs what playing needs, and the last root must hold exactly what it held before
# the package. Each one's /proc is mounted in a private mount namespace, and vanishes with it.
cp -a "$work/root" "$work/autopkgtest-root"
mkdir "$work/newcomer"
cp -a "$work/root" "$work/newcomer/root"
step "in the throw-away roots, while the package builds: the newcomer, and autopkgtest's packages"
unshare --mount --propagation private nice -n "$SPARE_TIME_NICENESS" "$here/newcomer_play.sh" \
  "$work/newcomer/root" "$repository" >"$work/newcomer.log" 2>&1 &
newcomer_job=$!
unshare --mount --propagation private "$here/run_autopkgtest.sh" prepare \
  "$work/autopkgtest-root" "$repository" >"$work/autopkgtest.log" 2>&1 &
autopkgtest_job=$!
background_jobs="$background_jobs $newcomer_job $autopkgtest_job"

step "waiting for the package"
wait_for_background "$package_job" "scripts/package.sh" "$work/package.log"
cat "$work/package.log"
# dh_auto_test's CTest run, which needs no display.
if ! grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' "$work/package.log"; then
  echo "package test: the package build ran no tests" >&2
  exit 1
fi
set -- "$work"/source/chess_*.deb
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
  echo "package test: expected one chess_<version>_<arch>.deb beside the source, found: $*" >&2
  exit 1
fi
package=$1
source_package=$(dirname "$package")/$(basename "$package" | cut -d_ -f1,2).dsc

wait_for_background "$autopkgtest_job" "autopkgtest's packages" "$work/autopkgtest.log"
step "in the throw-away roots: autopkgtest in one (its output at the end), and in the third"
autopkgtest_started=$(date +%s)
unshare --mount --propagation private "$here/run_autopkgtest.sh" run "$work/autopkgtest-root" \
  "$package" "$source_package" >>"$work/autopkgtest.log" 2>&1 &
autopkgtest_job=$!
background_jobs="$background_jobs $autopkgtest_job"
# A failure here still waits for autopkgtest's verdict, which may tell more.
installed_status=0
unshare --mount --propagation private \
  "$here/install_and_purge.sh" "$work/root" "$package" "$captures" "$repository" ||
  installed_status=$?

step "waiting for autopkgtest"
wait_for_background "$autopkgtest_job" autopkgtest "$work/autopkgtest.log"
sed -n '/^autopkgtest summary:/,$p' "$work/autopkgtest.log"
echo "package test: autopkgtest took $(($(date +%s) - autopkgtest_started)) s after the package"
step "waiting for the newcomer"
wait_for_background "$newcomer_job" "the newcomer's scripts/play.sh" "$work/newcomer.log"
cat "$work/newcomer.log"
if [ "$installed_status" -ne 0 ]; then
  echo "package test: the installed package failed its test (above)" >&2
  exit 1
fi
step "passed"
