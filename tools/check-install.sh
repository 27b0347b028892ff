#!/usr/bin/env bash
# Checks what users get: `cmake --install` into a temporary prefix and the Debian package of
# `cpack -G DEB` unpacked into a temporary root (dpkg -x). Each must hold the program, the
# sixteen data files and the honours file, the manual page and the documents, and each installed program must
# reach the Main menu in the pseudo-terminal, started with no flag from an empty directory.
# The package must depend on the run-time ncurses library.
# Usage: tools/check-install.sh BUILD_DIR (a build with the end-to-end tests)
set -euo pipefail
build=$(cd "$1" && pwd)
e2e="$build/tests/e2e/e2e_tests"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-install: $*" >&2
  exit 1
}

# The files below PREFIX (relative), sorted.
files_below() {
  (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

# What an installation under PREFIX must hold: the same data files as the build made.
expected_files() {
  {
    echo bin/quorvandellist
    (cd "$build/data" && ls) | sed 's|^|share/quorvandellist/|'
    echo share/man/man1/quorvandellist.1
    printf 'share/doc/quorvandellist/%s\n' README.md LICENSE DATA.md
  } | LC_ALL=C sort
}

# The program at PATH reaches the Main menu from an empty directory, with no flag.
run_from_empty_directory() {
  local output
  output=$(QUORVANDELLIST_PROGRAM_UNDER_TEST="$1" "$e2e" \
    --gtest_filter='DataLookupE2e.TheProgramUnderTestStartsOnItsDataFromAnEmptyDirectory' 2>&1) ||
    { echo "$output"; fail "$1 did not reach the Main menu"; }
  grep -q '^\[  PASSED  \] 1 test\.$' <<<"$output" && ! grep -q '^\[  SKIPPED \]' <<<"$output" ||
    { echo "$output"; fail "the end-to-end run of $1 was skipped"; }
  echo "ok   $1 reaches the Main menu from an empty directory"
}

[ "$(expected_files | grep -c '^share/quorvandellist/')" -eq 17 ] ||
  fail "$build/data does not hold the sixteen data files and the honours file"

echo "-- cmake --install"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
diff <(expected_files) <(files_below "$work/prefix") || fail "the installation holds other files"
run_from_empty_directory "$work/prefix/bin/quorvandellist"

echo "-- cpack -G DEB"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
  >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): Depends: $depends"
grep -Eq '(^|, )libncursesw6( |,|$)' <<<"$depends" || fail "the package does not depend on libncursesw6"
dpkg -x "$deb" "$work/root"
diff <(expected_files) <(files_below "$work/root/usr") || fail "the package holds other files"
run_from_empty_directory "$work/root/usr/bin/quorvandellist"
