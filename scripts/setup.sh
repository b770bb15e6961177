#!/bin/sh
# Installs the Debian packages needed to build, play and test, skipping those already there.
set -eu

PACKAGES="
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
libgtest-dev
libbenchmark-dev
python3
python3-xlib
xvfb
xdotool
desktop-file-utils
appstream
librsvg2-bin
x11-utils
imagemagick
clang-format
clang
libclang-rt-14-dev
pgn-extract
tmux
strace
mandoc
"

missing=""
for package in $PACKAGES; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [ "$status" != "installed" ]; then
    missing="$missing $package"
  fi
done

if [ -z "$missing" ]; then
  exit 0
fi

root_needed_for="setup: missing packages:$missing"
. "$(dirname "$0")/as_root.sh"

echo "setup: installing$missing"
# A fresh machine may have no package lists yet; refresh them once before installing.
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
