#!/usr/bin/env bash
# Builds and runs every test: the plain build, the address and undefined-behaviour
# sanitizer build, the fuzzers for a bounded time, and, where the databank extract is
# beside the repository, the check that the bundled tables are reproducible from it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# The tests of permission bits skip themselves as root, whom the bits do not bind. As root,
# run them once more as the unprivileged user nobody, from a copy of the unit tests that
# nobody can read, with a temporary directory of its own; a failure or a skip there fails.
run_permission_tests_unprivileged() {
  local tests='AwardFileTest.DirectoryRefusingBothOpeningAndCreatingIsAFailure'
  if [ "$(id -u)" -ne 0 ]; then
    echo "(not root: the permission tests ran unskipped above)"
    return
  fi
  local copy
  copy=$(mktemp -d)
  chmod 755 "$copy"
  cp "$1" "$copy/unit_tests"
  mkdir "$copy/tmp"
  chown 65534:65534 "$copy/tmp"
  local output status=0
  output=$(cd "$copy" && TMPDIR="$copy/tmp" setpriv --reuid=65534 --regid=65534 --clear-groups \
    ./unit_tests --gtest_filter="$tests" 2>&1) || status=$?
  rm -rf "$copy"
  echo "$output"
  if [ "$status" -ne 0 ] || ! grep -q '^\[  PASSED  \] 1 test\.$' <<<"$output" ||
    grep -q '^\[  SKIPPED \]' <<<"$output"; then
    echo "the permission tests failed or skipped as an unprivileged user" >&2
    exit 1
  fi
}

echo "== the web page's packages and the node modules of its browser test"
tools/install-packages.sh web
[ web/tests/node_modules/.package-lock.json -nt web/tests/package-lock.json ] ||
  npm ci --prefix web/tests --no-audit --no-fund

echo "== plain build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANDELLIST_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== permission tests as an unprivileged user"
run_permission_tests_unprivileged build/tests/unit_tests

echo "== sanitizer build (address, undefined behaviour)"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANDELLIST_SANITIZE=ON -DQUORVANDELLIST_WERROR=ON \
  -DQUORVANDELLIST_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if [ -x tests/fuzz/run-fuzzers.sh ] && command -v clang++ >/dev/null; then
  echo "== fuzzers"
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORVANDELLIST_FUZZ=ON -DQUORVANDELLIST_BENCH=OFF
  cmake --build build-fuzz -j"$jobs"
  tests/fuzz/run-fuzzers.sh build-fuzz "${QV_FUZZ_SECONDS:-60}"
fi

if [ -d ../shared/baseball ] && [ -x tools/check-data-reproducible.sh ]; then
  echo "== bundled data reproducible from the databank extract"
  QV_IMPORT_BUILD_DIR=build tools/check-data-reproducible.sh ../shared/baseball
fi
echo "== all tests passed"
