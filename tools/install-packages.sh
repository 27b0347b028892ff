#!/usr/bin/env bash
# Installs the Debian packages of the named lists (tools/packages/NAME.txt, or a path to a
# list) that are not installed yet. Says which before installing them, uses sudo only when
# not run as root, and does nothing at all when every package is already there.
#   tools/install-packages.sh run        what the program needs
#   tools/install-packages.sh run test   and what the tests need
set -euo pipefail
lists_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/packages"

if [ $# -eq 0 ]; then
  echo "usage: $0 LIST... (lists: $(cd "$lists_dir" && ls -- *.txt | sed 's/\.txt$//' | xargs))" >&2
  exit 2
fi

# The file of a list named on the command line.
list_file() {
  case "$1" in
    */*) echo "$1" ;;
    *) echo "$lists_dir/$1.txt" ;;
  esac
}

# Installed, or provided by an installed package (as some builds of nodejs provide npm).
installed() {
  [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null)" = "ii " ] ||
    dpkg-query -W -f='${db:Status-Abbrev}${Provides}\n' 2>/dev/null |
    grep -q "^ii .*\(^\| \|,\)$1\( \|,\|$\)"
}

missing=()
for list in "$@"; do
  file="$(list_file "$list")"
  if [ ! -f "$file" ]; then
    echo "$0: no package list $file" >&2
    exit 2
  fi
  # Comments and blank lines dropped, one name a word.
  for package in $(sed 's/#.*//' "$file"); do
    installed "$package" || missing+=("$package")
  done
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$0: these Debian packages are missing: ${missing[*]}" >&2
    echo "$0: install them as root (apt-get install ${missing[*]}), or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing the Debian packages that are missing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
