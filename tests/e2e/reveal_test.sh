#!/usr/bin/env bash
# Plays the real game under Xvfb as a player would: start, pick a set, answer a, confirm. During
# the reveal the frame of the right answer turns RGB(0, 128, 0) on screen; afterwards it is black
# again and the next question has come.   reveal_test.sh SOTNELOV RUN_DIR
set -euo pipefail
game=$(realpath "$1") run=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || exec "$here/with_xvfb.sh" 800x600 "$0" "$@"

work=$(mktemp -d)
cp -r "$run/wav" "$work/"
printf 'First?\r\n1\r\nyes\r\nno\r\nno\r\nno\r\nSecond?\r\n2\r\nx\r\ny\r\nz\r\nw\r\n' >"$work/1.txt"
cd "$work"
"$game" &
game_pid=$!
trap 'kill $game_pid 2>/dev/null; rm -rf "$work"' EXIT

source "$here/player.sh"
start_game_with_set_1
xdotool mousemove 300 340 click 1                 # answer a
confirm=$(wait_for_window 'Confirm')
sleep 0.3
xdotool windowfocus "$confirm" key Return          # Yes is the default

# Frame a's fill below its label: green during a flash, black after the reveal.
green=no
for _ in $(seq 40); do
  [ "$(pixel 300 363)" = "(0,128,0)" ] && { green=yes; break; }
  sleep 0.05
done
# The reveal has ended when the ladder lights rung 2 (its prize label's fill, left of "200").
next=no
for _ in $(seq 200); do
  [ "$(pixel 660 452)" = "(255,192,128)" ] && { next=yes; break; }
  sleep 0.05
done
after=$(pixel 300 363)
echo "green during the reveal: $green; rung 2 lit: $next; frame a afterwards: $after"
[ "$green" = yes ] && [ "$next" = yes ] && [ "$after" = "(0,0,0)" ]
