#!/bin/sh
# The desktop entry passes desktop-file-validate and the AppStream metainfo appstreamcli
# validate --no-net; skipped (status 77) where neither tool is installed.
# Usage: desktop_files_test.sh DESKTOP_ENTRY METAINFO
set -eu
if ! command -v desktop-file-validate >/dev/null 2>&1 && ! command -v appstreamcli >/dev/null 2>&1; then
  echo "neither desktop-file-validate nor appstreamcli is installed: skipped"
  exit 77
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$1"
  echo "ok   desktop-file-validate $1"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$2"
fi
