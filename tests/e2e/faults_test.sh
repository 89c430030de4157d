#!/usr/bin/env bash
# The real game at the edges of its world, as a player would meet them:
#  1. no wav folder and no audio server: an answer is revealed in silence and the game goes on;
#  2. the audio server killed in the middle of a sound: the game goes on, and a server started
#     again is heard at the next sound;
#  3. the X server gone: the program ends with a message, no hang.
#   faults_test.sh SOTNELOV RUN_DIR
set -euo pipefail
game=$(realpath "$1") run=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || exec "$here/with_xvfb.sh" 800x600 "$0" "$@"
source "$here/player.sh"

work=$(mktemp -d)
game_pid= server=
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$server" ] || kill -9 "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
printf 'First?\r\n1\r\nyes\r\nno\r\nno\r\nno\r\nSecond?\r\n2\r\nno\r\nyes\r\nno\r\nno\r\nThird?\r\n3\r\nx\r\ny\r\nz\r\nw\r\n' >"$work/1.txt"

question_frame() { import -window root -crop 353x121+224+168 -depth 8 rgb:- | md5sum; }

# Chooses an answer at a place and confirms it; waits out the reveal; fails unless the game still
# runs and the question frame changed.
answer_and_wait() {
  local before
  before=$(question_frame)
  xdotool mousemove "$1" 340 click 1
  local confirm
  confirm=$(wait_for_window 'Confirm')
  sleep 0.3
  xdotool windowfocus "$confirm" key Return
  sleep "${2:-4.5}"
  kill -0 "$game_pid" || { echo "the game is gone"; return 1; }
  [ "$(question_frame)" != "$before" ] || { echo "the game did not go on"; return 1; }
}

start_pulse() {
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
    --load="module-null-sink sink_name=null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse.socket" \
    >"$work/pulse.log" 2>&1 &
  server=$!
  for _ in $(seq 50); do [ -S "$work/pulse.socket" ] && return 0; sleep 0.1; done
  cat "$work/pulse.log"
  return 1
}

echo "== 1. no wav folder, no audio server"
mkdir "$work/one" && cp "$work/1.txt" "$work/one/"
(cd "$work/one" && PULSE_SERVER=unix:$work/no.socket exec "$game") 2>"$work/one.log" &
game_pid=$!
start_game_with_set_1
answer_and_wait 300
echo "revealed in silence; the next question came"
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=

echo "== 2. the audio server killed mid-sound, then started again"
mkdir "$work/two" && cp "$work/1.txt" "$work/two/" && cp -r "$run/wav" "$work/two/"
export HOME=$work PULSE_SERVER=unix:$work/pulse.socket
start_pulse
(cd "$work/two" && exec "$game") 2>"$work/two.log" &
game_pid=$!
start_game_with_set_1
(sleep 1.2; kill -9 "$server") &
answer_and_wait 300
wait "$server" 2>/dev/null || true
echo "the server was killed during the reveal; the next question came"
rm -f "$work/pulse.socket"
start_pulse
parec -d null.monitor --raw --format=s16le --rate=8000 --channels=1 >"$work/heard.raw" 2>/dev/null &
recorder=$!
sleep 0.5
answer_and_wait 500
kill "$recorder" 2>/dev/null || true
loud=$(python3 -c "
import sys, array
a = array.array('h'); a.frombytes(open(sys.argv[1], 'rb').read()[: len(open(sys.argv[1], 'rb').read()) // 2 * 2])
print(sum(1 for s in a if abs(s) > 1000))" "$work/heard.raw")
echo "loud samples heard from the restarted server: $loud"
[ "$loud" -gt 1000 ]
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=
kill -9 "$server" 2>/dev/null || true; server=
unset PULSE_SERVER

echo "== 3. the X server gone"
Xvfb -displayfd 4 -screen 0 800x600x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
x_server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
(cd "$work/one" && DISPLAY=":$(cat "$work/display")" exec "$game") 2>"$work/three.log" &
game_pid=$!
sleep 2
kill -9 "$x_server"
status=none
for _ in $(seq 100); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" && status=0 || status=$?
    break
  fi
  sleep 0.1
done
game_pid_left=$game_pid
game_pid=
echo "exit status: $status; the program said: $(head -c 300 "$work/three.log" | tr '\n' ' ')"
[ "$status" != none ] || { kill -9 "$game_pid_left"; echo "the program hangs without its X server"; exit 1; }
[ "$status" != 0 ] && [ -s "$work/three.log" ]
