#!/usr/bin/env bash
# Checks that the tables of data/ are exactly what the import derives from the databank
# extract: builds the import, runs it into a temporary directory (with the hand-kept tables
# of data/hand) and compares. Usage: tools/check-data-reproducible.sh DATABANK_DIR
# Set QV_IMPORT_BUILD_DIR to reuse a configured build directory.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 DATABANK_DIR" >&2
  exit 2
fi
databank=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build=${QV_IMPORT_BUILD_DIR:-$scratch/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANDELLIST_TESTS=OFF \
    -DQUORVANDELLIST_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target import_databank -j"$(nproc)" >/dev/null

mkdir -p "$scratch/data"
cp -R "$repo/data/hand" "$scratch/data/hand"
"$build/tools/import_databank" "$databank" "$scratch/data"

# Everything but the hand-written README, the notes template and the hand-kept tables is the
# import's output.
if diff -r -u --exclude=README.md --exclude=DATA.md.in --exclude=hand "$repo/data" "$scratch/data"; then
  echo "data/ is reproduced exactly from $1"
else
  echo "data/ differs from what the import derives from $1 (see the diff above)" >&2
  exit 1
fi
