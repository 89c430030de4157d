#!/usr/bin/env bash
# The real game on Wayland: weston's headless back end at 1366 x 768 with its desktop shell and
# panel, the game on Qt's wayland platform, checked and played through AT-SPI.
#   wayland_test.sh SOTNELOV
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY
weston --backend=headless-backend.so --width=1366 --height=768 --socket=sotnelov-test \
  --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$work" "$runtime"' EXIT
for _ in $(seq 50); do [ -S "$runtime/sotnelov-test" ] && break; sleep 0.1; done
export WAYLAND_DISPLAY=sotnelov-test
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  trap "kill $bus 2>/dev/null" EXIT
  sleep 1
  /usr/bin/python3 -u "$0" "$1" "$2"
' "$here/wayland_game.py" "$game" "$work" 2> >(grep -v '^dbus-daemon\|SpiRegistry' >&2)
