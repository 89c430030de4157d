#!/usr/bin/env bash
# Runs the back end's tests under Wine on a private Xvfb a little taller than the layout, so that a
# maximised window's client area holds the 800 x 600 design below Wine's title bar.
#   platform_test.sh WIN32_PLATFORM_TESTS_EXE [GTEST_ARGS...]
# Uses the Wine prefix in WINEPREFIX, or makes one for the run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${WINEPREFIX:-}" ]; then
  exec "$here/../with_wine_prefix.sh" "$0" "$@"
fi
exe=$(realpath "$1")
shift
# Wine speaks Russian, as the players' systems do, so that the system's own captions ("&Да") differ
# from the program's ("&Yes"). Where no Russian locale can be made, the run is in the system's.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
language=()
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1 || true
if [ -d "$locales/ru_RU.UTF-8" ]; then
  language=(-u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG=ru_RU.UTF-8)
fi
"$here/../../e2e/with_xvfb.sh" 800x640 env "${language[@]}" wine "$exe" "$@"
