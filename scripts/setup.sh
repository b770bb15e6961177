#!/bin/sh
# Installs the Debian packages that the uses named on the command line need, skipping those
# already there, through sudo when not run as root:
#   play     building the game and running it
#   test     what the tests add: their frameworks, the X server and tools that drive the window,
#            the readers and checkers they compare against, the fuzz build's compiler
#   package  what building the Debian package adds, with the package's own build dependencies,
#            and debootstrap, which makes the throw-away root the package is tested in
# Usage: scripts/setup.sh play|test|package...
set -eu

PLAY_PACKAGES="
build-essential
cmake
pkg-config
libsdl1.2-compat-dev
libsdl-image1.2-dev
libsdl-ttf2.0-dev
libfontconfig-dev
libx11-dev
fonts-dejavu-core
fonts-comic-neue
"

# clang-format is no test's: it is the formatter of whoever changes the code.
TEST_PACKAGES="
libgtest-dev
libbenchmark-dev
python3
python3-xlib
python3-pil
xvfb
xdotool
x11-utils
imagemagick
librsvg2-bin
desktop-file-utils
appstream
fontconfig
pgn-extract
tmux
strace
mandoc
clang
libclang-rt-14-dev
clang-format
"

PACKAGE_PACKAGES="
dpkg-dev
debhelper
lintian
appstream
debootstrap
"

root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -eq 0 ]; then
  echo "usage: scripts/setup.sh play|test|package..." >&2
  exit 2
fi
wanted=""
for use in "$@"; do
  case $use in
    play) wanted="$wanted $PLAY_PACKAGES" ;;
    test) wanted="$wanted $TEST_PACKAGES" ;;
    package) wanted="$wanted $PACKAGE_PACKAGES" ;;
    *)
      echo "setup: no such use: $use (play, test or package)" >&2
      exit 2
      ;;
  esac
done

missing=""
for package in $wanted; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [ "$status" != "installed" ]; then
    case " $missing " in
      *" $package "*) ;;
      *) missing="$missing $package" ;;
    esac
  fi
done

# The package's build dependencies, as debian/control lists them; dpkg-checkbuilddeps comes
# with dpkg-dev, so it can only tell once that is there.
build_dependencies_missing() {
  case " $* " in
    *" package "*) ;;
    *) return 1 ;;
  esac
  ! command -v dpkg-checkbuilddeps >/dev/null 2>&1 ||
    ! (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1)
}

if [ -z "$missing" ] && ! build_dependencies_missing "$@"; then
  exit 0
fi

root_needed_for="setup: installing packages needs root"
. "$root/scripts/as_root.sh"

apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -q "$@"
}

# A fresh machine may have no package lists yet; refresh them once before installing.
apt_get update
if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  # shellcheck disable=SC2086
  apt_get install -y --no-install-recommends $missing
fi
if build_dependencies_missing "$@"; then
  echo "setup: installing the package's build dependencies (debian/control)"
  apt_get build-dep -y "$root"
fi
