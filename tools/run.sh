#!/usr/bin/env bash
# Installs what the program needs, builds the program and its bundled data in Release and
# starts it on that data; from any directory, and a second run rebuilds only what changed.
# Arguments are passed on to the program.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build-run"

"$repo/tools/install-packages.sh" run
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DQUORVANDELLIST_TESTS=OFF -DQUORVANDELLIST_BENCH=OFF -DQUORVANDELLIST_SCREENSHOTS=OFF
fi
cmake --build "$build" --target quorvandellist bundled_data \
  -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
exec "$build/quorvandellist" --data-dir "$build/data" "$@"
