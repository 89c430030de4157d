#!/usr/bin/env bash
# The real game given a folder of sets, as a file manager gives it when a folder or a set file
# is dropped on the game's icon:
#  1. a folder with one set and no sounds, from a working folder of other sets: the given set is
#     played (its right answer moves the ladder) and the reveal sounds the game's own WAV;
#  2. the folder's set file given instead of the folder: the same set is played;
#  3. a folder without sets: an error box, and the game does not start.
#   folder_argument_test.sh SOTNELOV RUN_DIR
set -euo pipefail
game=$(realpath "$1") run=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || exec "$here/with_pulse.sh" "$here/with_xvfb.sh" 800x600 "$0" "$@"
export PULSE_SERVER="unix:$HOME/pulse/native"
source "$here/player.sh"

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$run" "$work/home"
# The shipped set 1 wants answer c first; this one wants a.
mkdir "$work/Наборы Пети" "$work/empty"
printf 'Первый?\r\n1\r\nда\r\nнет\r\nнет\r\nнет\r\nВторой?\r\n2\r\nнет\r\nда\r\nнет\r\nнет\r\n' \
  >"$work/Наборы Пети/1.TXT"

# Answers a (the given set's right answer) and tells whether the ladder went on to rung 2.
answer_a_and_see_the_ladder() {
  xdotool mousemove 300 340 click 1
  xdotool windowfocus "$(wait_for_window 'Confirm')"
  sleep 0.3
  xdotool key Return
  sleep 5
  [ "$(pixel 712 460)" = "(255,192,128)" ]
}

echo "== 1. a folder of sets without sounds"
parec -d null.monitor --raw --format=s16le --rate=8000 --channels=1 >"$work/heard.raw" \
  2>/dev/null &
recorder=$!
(cd "$work/home" && exec "$game" "$work/Наборы Пети") &
game_pid=$!
start_game_with_set_1
answer_a_and_see_the_ladder || { echo "the given folder's set was not played"; exit 1; }
kill "$recorder"
loud=$(python3 -c "
import array, sys
data = open(sys.argv[1], 'rb').read()
a = array.array('h'); a.frombytes(data[: len(data) // 2 * 2])
print(sum(1 for s in a if abs(s) > 1000))" "$work/heard.raw")
echo "the given set was played; loud samples heard: $loud"
# More than half a second: the beep that stands in for a missing file lasts 0.3 s.
[ "$loud" -gt 4000 ] || { echo "the game's own sound was not heard"; exit 1; }
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=

echo "== 2. a set file of that folder"
(cd "$work/home" && exec "$game" "$work/Наборы Пети/1.TXT") &
game_pid=$!
start_game_with_set_1
answer_a_and_see_the_ladder || { echo "the set file's folder was not played"; exit 1; }
echo "the set file's folder was played"
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=

echo "== 3. a folder without sets"
(cd "$work/home" && exec "$game" "$work/empty") &
game_pid=$!
box=
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --name 'Sotnelov' 2>/dev/null | head -1) && [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || { echo "no error box"; exit 1; }
sleep 0.5
if xdotool search --onlyvisible --name 'Игра' >/dev/null 2>&1; then
  echo "the game started all the same"
  exit 1
fi
xdotool windowfocus "$box" key Return
status=0
wait "$game_pid" || status=$?
game_pid=
echo "error box answered; exit status $status"
[ "$status" = 1 ]
