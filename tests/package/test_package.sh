#!/bin/sh
# The Debian package from end to end. Builds it from a copy of the tree with scripts/package.sh,
# which also runs lintian and appstreamcli; makes a throw-away Debian root with debootstrap;
# there installs the package with apt-get, starts /usr/games/chess from an empty folder under
# Xvfb, purges the package and checks that nothing of it is left. Needs root; the root and the
# copy are removed at the end. Window captures are kept in the folder $1 (default
# build-package/captures). Exits non-zero on the first failure.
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

if ! command -v debootstrap >/dev/null 2>&1; then
  step "installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/chess-package.XXXXXX")
# Every mount into the throw-away root lives in a mount namespace of its own (below) and is
# gone before this runs, so removing the root cannot reach the machine's own files.
trap 'rm -rf "$work"' EXIT

step "building the package from a copy of the tree"
mkdir -p "$work/source/chess"
tar -C "$repository" --exclude-vcs --exclude='./build*' --exclude='./obj-*' \
  --exclude='./debian/.debhelper' -cf - . | tar -C "$work/source/chess" -xf -
(cd "$work/source/chess" && scripts/package.sh)
set -- "$work"/source/chess_*.deb
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
  echo "package test: expected one chess_<version>_<arch>.deb beside the source, found: $*" >&2
  exit 1
fi
package=$1

step "making a throw-away root with debootstrap"
. /etc/os-release
if ! debootstrap --variant=minbase "$VERSION_CODENAME" "$work/root" >"$work/debootstrap.log" 2>&1
then
  cat "$work/debootstrap.log" >&2
  exit 1
fi

step "in the throw-away root"
# That needs /proc inside the root: mounted in a private mount namespace, it vanishes with it.
unshare --mount --propagation private \
  "$here/install_and_purge.sh" "$work/root" "$package" "$captures" "$repository"
step "passed"
