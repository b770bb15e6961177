#!/bin/sh
# Installs what is missing, builds the game into build/ and starts it from the repository root.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh
cmake -S . -B build
cmake --build build --target chess --parallel "$(nproc)"
exec build/chess
