#!/usr/bin/env bash
# The set editor through AT-SPI, on an Xvfb display with a D-Bus session and the accessibility
# bus: the names of its fields, lists and buttons, and the findings a field carries.
#   editor_access_test.sh EDITOR
set -euo pipefail
editor=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/with_xvfb.sh" 1024x768 dbus-run-session -- \
  /usr/bin/python3 "$here/editor_access.py" "$editor" "$work" 2> >(grep -v '^dbus-daemon' >&2)
