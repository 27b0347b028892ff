#!/bin/sh
# The desktop entry passes desktop-file-validate and the AppStream metainfo appstreamcli
# validate --no-net; skipped (status 77) where neither tool is installed.
# Usage: desktop_files_test.sh DESKTOP_ENTRY METAINFO
set -eu
have() { command -v "$1" >/dev/null 2>&1; }
if ! have desktop-file-validate && ! have appstreamcli; then
  echo "neither desktop-file-validate nor appstreamcli is installed: skipped"
  exit 77
fi
if have desktop-file-validate; then
  desktop-file-validate "$1"
  echo "ok   desktop-file-validate $1"
fi
if have appstreamcli; then
  appstreamcli validate --no-net "$2"
fi
