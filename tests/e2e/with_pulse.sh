#!/usr/bin/env bash
# Runs a command with a private PulseAudio server whose only sink is a null sink ("null"), then
# stops the server by its process id.   with_pulse.sh COMMAND...
set -euo pipefail
home=$(mktemp -d)
chmod 700 "$home"
export HOME="$home" XDG_RUNTIME_DIR="$home"
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
  --load="module-null-sink sink_name=null" \
  --load="module-native-protocol-unix auth-anonymous=1" >"$home/pulse.log" 2>&1 &
server=$!
cleanup() { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$home"; }
trap cleanup EXIT
for _ in $(seq 50); do [ -S "$home/pulse/native" ] && break; sleep 0.1; done
[ -S "$home/pulse/native" ] || { cat "$home/pulse.log"; exit 1; }
"$@"
