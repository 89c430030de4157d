#!/usr/bin/env bash
# The real game played by keys while the Orca screen reader listens; checks what it says.
#   screen_reader_test.sh SOTNELOV
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/with_xvfb.sh" 800x600 dbus-run-session -- "$here/with_orca.sh" \
  /usr/bin/python3 -u "$here/screen_reader_game.py" "$game" "$work" 2> >(grep -v '^dbus-daemon\|^QSpiApplication::' >&2)
