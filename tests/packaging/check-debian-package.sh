#!/usr/bin/env bash
# Builds the Debian package as Debian builds it, twice, each time from a clean copy of the
# tree in a directory of its own (dpkg-buildpackage -us -uc -b): the first build runs the
# unit tests during the build (dh_auto_test); the second, later, in a deeper directory, under
# another time zone, locale and umask, leaves them out (nocheck), which changes nothing that
# the package holds. Lintian must report nothing at all (no error, warning or information)
# on the first build's .changes and packages, and the packages of the two builds must be
# identical byte for byte; where they are not, diffoscope shows what differs.
# Usage: tests/packaging/check-debian-package.sh OUT_DIR
# The first build's packages, .changes and .buildinfo are left in OUT_DIR, its logs too.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-debian-package: $*" >&2
  exit 1
}

# The tree's own files, without build directories or installed node modules, copied to DIR.
copy_tree() {
  mkdir -p "$1"
  if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
      tar -c --null --ignore-failed-read -T -) | tar -x -C "$1"
  else
    tar -C "$repo" -c --exclude='./build*' --exclude='./obj-*' --exclude=node_modules . |
      tar -x -C "$1"
  fi
}

# build_package DIR LOG UMASK NAME=VALUE...: the package built from a copy of the tree in
# DIR/quorvandellist, with the environment given; its output in LOG.
build_package() {
  local dir=$1 log=$2 mask=$3
  shift 3
  copy_tree "$dir/quorvandellist"
  (cd "$dir/quorvandellist" && umask "$mask" && env "$@" dpkg-buildpackage -us -uc -b) \
    >"$log" 2>&1 ||
    { tail -n 60 "$log" >&2; fail "dpkg-buildpackage failed (the whole output: $log)"; }
}

# What the program needs to build (tools/packages/run.txt) is what the source package asks
# for; build-essential every Debian build has.
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$repo/debian/control")
for package in $(sed 's/#.*//' "$repo/tools/packages/run.txt"); do
  [ "$package" = build-essential ] || grep -Eq "[ :]$package( |,|$)" <<<"$build_depends" ||
    fail "debian/control does not build-depend on $package of tools/packages/run.txt"
done

start=$SECONDS
echo "-- dpkg-buildpackage, with the unit tests"
build_package "$work/first" "$out/first-build.log" 022 DEB_BUILD_OPTIONS="parallel=$jobs"
tests_line=$(grep -E '^100% tests passed, 0 tests failed out of [1-9]' "$out/first-build.log") ||
  fail "the build ran no tests, or not all passed (see $out/first-build.log)"
echo "ok   the build's tests: $tests_line ($((SECONDS - start)) s)"

echo "-- lintian"
changes=$(ls "$work"/first/quorvandellist_*.changes)
lintian --display-info "$changes" >"$work/lintian.out" 2>"$work/lintian.err" ||
  { cat "$work/lintian.out" "$work/lintian.err"; fail "lintian failed"; }
# As root, lintian says that it would rather not run as root; that is no finding.
grep -v '^running with root privileges is not recommended!$' "$work/lintian.err" >&2 || true
[ ! -s "$work/lintian.out" ] || { cat "$work/lintian.out"; fail "lintian reports the above"; }
echo "ok   lintian reports nothing for $(basename "$changes") and its packages"

start=$SECONDS
echo "-- dpkg-buildpackage again, elsewhere and later (nocheck)"
build_package "$work/second/in/a/deeper/directory" "$out/second-build.log" 002 \
  DEB_BUILD_OPTIONS="parallel=$jobs nocheck" TZ=Pacific/Kiritimati LC_ALL=C
echo "ok   built again ($((SECONDS - start)) s)"

for deb in "$work"/first/*.deb; do
  again="$work/second/in/a/deeper/directory/$(basename "$deb")"
  [ -f "$again" ] || fail "the second build made no $(basename "$deb")"
  if ! cmp "$deb" "$again"; then
    if command -v diffoscope >/dev/null; then diffoscope "$deb" "$again" || true; fi
    fail "$(basename "$deb") differs between the two builds"
  fi
  echo "ok   $(basename "$deb") is identical in both builds ($(sha256sum <"$deb" | cut -c1-16)...)"
done
cp "$work"/first/quorvandellist*_* "$out"/
