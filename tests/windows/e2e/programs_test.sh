#!/usr/bin/env bash
# What sotnelov.exe and sotnelov-check.exe load and how they are built, under Wine on a private
# Xvfb (the checker measures its text in windows).
#   programs_test.sh SOTNELOV_EXE CHECK_EXE RUN_DIR
# Uses the Wine prefix in WINEPREFIX, or makes one for the run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${WINEPREFIX:-}" ]; then
  exec "$here/../with_wine_prefix.sh" "$0" "$@"
fi
exec "$here/../../e2e/with_xvfb.sh" 800x640 python3 "$here/programs.py" "$@"
