# What the real-window tests do as a player: find a window, read a pixel, start a game.
# Source it inside a running Xvfb (see with_xvfb.sh).

pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '([0-9,]*)' | head -1; }

# Waits up to 10 s for a window of that name and prints its id.
wait_for_window() {
  for _ in $(seq 100); do
    xdotool search --name "$1" 2>/dev/null | head -1 && return 0
    sleep 0.1
  done
  echo "no window '$1'" >&2
  return 1
}

# Presses "Начать Игру" on the 800 x 600 layout and picks set 1 in the chooser.
start_game_with_set_1() {
  wait_for_window 'Сотнелов' >/dev/null
  sleep 0.5
  xdotool mousemove 400 548 click 1
  local chooser
  chooser=$(wait_for_window 'Выбор вопросов')
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$chooser")"
  xdotool mousemove $((X + 180)) $((Y + 80)) click 1
  sleep 0.5
}
