#!/usr/bin/env bash
# Builds and runs every test: the plain build (with the web page and its tests in headless
# Chromium where emscripten and chromium are installed), the address and undefined-behaviour
# sanitizer build, the fuzzers for a bounded time, and, where the databank extract is
# beside the repository, the check that the bundled tables are reproducible from it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

echo "== plain build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizer build (address, undefined behaviour)"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANDELLIST_SANITIZE=ON \
  -DQUORVANDELLIST_BENCH=OFF -DQUORVANDELLIST_WEB_PAGE=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if [ -x tests/fuzz/run-fuzzers.sh ] && command -v clang++ >/dev/null; then
  echo "== fuzzers"
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORVANDELLIST_FUZZ=ON -DQUORVANDELLIST_BENCH=OFF -DQUORVANDELLIST_WEB_PAGE=OFF
  cmake --build build-fuzz -j"$jobs"
  tests/fuzz/run-fuzzers.sh build-fuzz "${QV_FUZZ_SECONDS:-60}"
fi

if [ -d ../shared/baseball ] && [ -x tools/check-data-reproducible.sh ]; then
  echo "== bundled data reproducible from the databank extract"
  QV_IMPORT_BUILD_DIR=build tools/check-data-reproducible.sh ../shared/baseball
fi
echo "== all tests passed"
