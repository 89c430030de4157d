#!/usr/bin/env bash
# Runs a part of checker.py on a private Xvfb (the system's buttons of the pictures and the
# console windows need a display under Wine), in the Wine prefix in WINEPREFIX or one made for
# the run.
#   check_test.sh findings|output|console|pictures CHECK_EXE LINUX_CHECK RUN_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${WINEPREFIX:-}" ]; then
  exec "$here/../with_wine_prefix.sh" "$0" "$@"
fi
exec "$here/../../e2e/with_xvfb.sh" 800x640 python3 "$here/checker.py" "$@"
