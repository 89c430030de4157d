#!/usr/bin/env bash
# Runs a command on a private Xvfb display of the given size, then stops the server. The server
# keeps its keyboard layout between clients (-noreset), so a test may switch it with setxkbmap.
#   with_xvfb.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail
size=$1
shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$runtime/display" 2>/dev/null &
server=$!
cleanup() { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"; }
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$runtime/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$runtime/display")"
export DISPLAY
"$@"
