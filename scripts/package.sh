#!/bin/sh
# Builds the Debian package of the game as an upload: installs what the build needs, runs
# dpkg-buildpackage for the source and the binary package, which leaves them and their .changes
# beside the source folder, lints the whole upload with lintian (every tag shown, errors and
# warnings failing) and checks the AppStream metadata with appstreamcli.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh package

# On every core: the package builds only the programs, so it is quick, but not in one job.
dpkg-buildpackage -us -uc -Jauto

version=$(dpkg-parsechangelog -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
built=$(cd "$root/.." && pwd)
package="$built/chess_${version}_${architecture}.deb"
changes="$built/chess_${version}_${architecture}.changes"

echo "package: lintian"
lintian --display-info --display-experimental --pedantic --fail-on error,warning "$changes"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"

# Of lintian's list of functions fortifying can check, each program calls only those named here
# unchecked (debian/chess.lintian-overrides says why for the two filters, which have no checked
# call at all; the game has, so lintian needs no override for it): a new one must be looked at.
echo "package: the programs' unfortified calls"
grep -v '^#' /usr/share/lintian/data/binaries/hardened-functions | grep . >"$unpacked/hardened"
for expected in "usr/libexec/chess/chess:poll pread read" "usr/games/chess-replay:poll read" \
  "usr/games/chess-pgn:poll read"; do
  program=${expected%%:*}
  allowed=${expected#*:}
  unfortified=$(nm -D --undefined-only "$unpacked/$program" |
    awk '{ sub(/@.*/, "", $2); print $2 }' | grep -Fx -f "$unpacked/hardened" | LC_ALL=C sort |
    tr '\n' ' ' | sed 's/ $//')
  if [ "$unfortified" != "$allowed" ]; then
    echo "package: $program calls these unfortified: $unfortified; looked at and allowed: $allowed" >&2
    exit 1
  fi
done

echo "package: appstreamcli"
appstreamcli validate --pedantic --no-net --explain "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "package: built $package and the source package, listed in $changes"
