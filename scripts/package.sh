#!/bin/sh
# Builds the Debian package of the game: installs what the build needs, runs dpkg-buildpackage,
# which leaves chess_<version>_<arch>.deb beside the source folder, and checks that package with
# lintian (no errors, no warnings) and its AppStream metadata with appstreamcli.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

root_needed_for="package: the build's packages must be installed"
. scripts/as_root.sh

echo "package: installing the build's packages"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  build-essential dpkg-dev debhelper lintian appstream
$as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q ./

# On every core: the package builds only the programs, so it is quick, but not in one job.
dpkg-buildpackage -us -uc -b -Jauto

version=$(dpkg-parsechangelog -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
package="$root/../chess_${version}_${architecture}.deb"
package=$(cd "$(dirname "$package")" && pwd)/$(basename "$package")

echo "package: lintian"
lintian --fail-on error,warning --info "$package"

echo "package: appstreamcli"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
appstreamcli validate --no-net --explain "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "package: built $package"
