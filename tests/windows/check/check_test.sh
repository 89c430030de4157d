#!/usr/bin/env bash
# Runs a part of checker.py on a private Xvfb (the system's buttons of the pictures and the
# console windows need a display under Wine), in the Wine prefix in WINEPREFIX or one made for
# the run.
#   check_test.sh findings|output|console|pictures CHECK_EXE LINUX_CHECK RUN_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The console windows get a Wine of their own: in a prefix whose first programs ran without a
# display, while its server was still starting, wineconsole came up with no window at all.
if [ -z "${WINEPREFIX:-}" ] || { [ "$1" = console ] && [ -z "${SOTNELOV_FRESH_PREFIX:-}" ]; }; then
  SOTNELOV_FRESH_PREFIX=1 exec "$here/../with_wine_prefix.sh" "$0" "$@"
fi
exec "$here/../../e2e/with_xvfb.sh" 800x640 python3 "$here/checker.py" "$@"
