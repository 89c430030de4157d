#!/usr/bin/env bash
# The real game on Wayland: weston at 1366 x 768 with its desktop shell and panel, run on its X11
# back end inside Xvfb so that xdotool can type into it; the game on Qt's wayland platform,
# played by keys and checked through AT-SPI. Two runs: weston as it comes, which fades a closed
# window out before it hands the keyboard back, and weston without that fade.
#   wayland_test.sh SOTNELOV
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

play() {  # play CLOSE_ANIMATION
  local work runtime compositor
  work=$(mktemp -d)
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  if [ "$1" = default ]; then : >"$work/weston.ini"; else
    printf '[shell]\nclose-animation=%s\n' "$1" >"$work/weston.ini"
  fi
  XDG_RUNTIME_DIR="$runtime" weston --config="$work/weston.ini" --backend=x11-backend.so \
    --use-pixman --width=1366 --height=768 --socket=sotnelov-test --idle-time=0 \
    >"$work/weston.log" 2>&1 &
  compositor=$!
  for _ in $(seq 50); do [ -S "$runtime/sotnelov-test" ] && break; sleep 0.1; done
  local status=0
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=sotnelov-test dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
    trap "kill $bus 2>/dev/null" EXIT
    sleep 1
    /usr/bin/python3 -u "$0" "$1" "$2" "$3"
  ' "$here/wayland_game.py" "$game" "$work" "$1" 2> >(grep -v '^dbus-daemon\|SpiRegistry' >&2) ||
    status=$?
  kill "$compositor" 2>/dev/null || true
  wait "$compositor" 2>/dev/null || true
  rm -rf "$work" "$runtime"
  return "$status"
}

export -f play
export game here
"$here/with_xvfb.sh" 1366x768 bash -c 'play default && play none'
