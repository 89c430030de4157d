#!/usr/bin/env bash
# Runs a command while an Orca screen reader of its own listens, inside an X display and a D-Bus
# session that the caller provides (with_xvfb.sh, dbus-run-session), with a home of its own: any
# other Orca of the user goes on as it was. Orca speaks through speech-dispatcher's dummy output
# and writes every phrase to its debug log, whose path the command gets as ORCA_LOG.
#   with_orca.sh COMMAND...
set -euo pipefail
home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
export XDG_CACHE_HOME="$home/cache" ORCA_LOG="$home/orca.log"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
/usr/bin/python3 "$(dirname "$0")/orca_listener.py" "$ORCA_LOG" >/dev/null 2>&1 &
orca=$!
cleanup() {
  kill "$orca" "$bus" 2>/dev/null || true
  sleep 0.5
  kill -9 "$orca" "$bus" 2>/dev/null || true
  wait "$orca" "$bus" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
for _ in $(seq 100); do grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG" || { echo "Orca did not start" >&2; exit 1; }
"$@"
