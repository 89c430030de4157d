#!/usr/bin/env bash
# The real game played while the Orca screen reader listens; checks what it says. A process named
# orca stands for the developer's own screen reader, which the test must leave running.
#   screen_reader_test.sh SOTNELOV
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cp /bin/sleep "$work/orca"
"$work/orca" 600 &
other=$!
trap 'kill $other 2>/dev/null; wait $other 2>/dev/null || true; rm -rf "$work"' EXIT
"$here/with_xvfb.sh" 800x600 dbus-run-session -- "$here/with_orca.sh" \
  /usr/bin/python3 -u "$here/screen_reader_game.py" "$game" "$work" 2> >(grep -v '^dbus-daemon\|^QSpiApplication::' >&2)
kill -0 "$other" 2>/dev/null || { echo "FAIL: the other Orca was stopped" >&2; exit 1; }
echo "the other Orca still runs"
