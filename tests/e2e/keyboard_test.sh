#!/usr/bin/env bash
# The real game played with the keyboard alone and through a screen reader's actions alone, on
# an Xvfb display with a D-Bus session and the accessibility bus.
#   keyboard_test.sh SOTNELOV
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/with_xvfb.sh" 800x600 dbus-run-session -- \
  /usr/bin/python3 "$here/keyboard_and_screen_reader.py" "$game" "$work" 2> >(grep -v '^dbus-daemon' >&2)
