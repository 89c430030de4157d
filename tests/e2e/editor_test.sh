#!/usr/bin/env bash
# A new author's course in the real editor under Xvfb, by keys alone: fifteen Cyrillic questions
# written from nothing (each text pasted, as an input method or a copy from a document gives it),
# the right answers chosen, Ctrl+S; the set on disk is Windows-1251 with CR LF, byte for byte; the
# game plays it; reopened, the editor shows it unchanged and writes nothing.
#   editor_test.sh EDITOR GAME
set -euo pipefail
editor=$(realpath "$1") game=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || exec "$here/with_xvfb.sh" 800x600 "$0" "$@"
source "$here/player.sh"

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
folder=$work/мои-наборы
mkdir "$folder"

paste_text() {
  printf "%s" "$1" | xclip -selection clipboard -i
  # Qt learns of a new clipboard owner from the X server a moment later.
  sleep 0.15
  xdotool key --clearmodifiers ctrl+v
  sleep 0.05
}

"$editor" "$folder" &
pids+=($!)
window=$(wait_for_window 'Редактор наборов')
sleep 0.5
xdotool windowfocus --sync "$window"

mapfile -t lines <"$here/editor/author_set.txt"
for ((q = 0; q < 15; q++)); do
  record=("${lines[@]:q*6:6}")
  xdotool key ctrl+n            # a new question, the focus in «Вопрос»
  sleep 0.1
  paste_text "${record[0]}"
  for answer in 2 3 4 5; do
    xdotool key Tab
    paste_text "${record[answer]}"
  done
  xdotool key Tab               # «Верный ответ»
  xdotool key Home
  for ((k = 1; k < record[1]; k++)); do xdotool key Down; done
  sleep 0.05
done
xdotool key ctrl+s
sleep 0.5

expected=$work/expected.txt
sed 's/$/\r/' "$here/editor/author_set.txt" | iconv -f UTF-8 -t WINDOWS-1251 >"$expected"
cmp "$expected" "$folder/1.txt" || { echo "the saved set is not the author's set in Windows-1251 CR LF"; exit 1; }
echo "saved: fifteen questions, Windows-1251 with CR LF, byte for byte"
[ "$(ls "$folder")" = "1.txt" ] || { echo "files other than 1.txt were written:"; ls "$folder"; exit 1; }
import -window root "${SOTNELOV_EDITOR_SHOT:-$work/editor.png}"
kill "${pids[0]}"
wait "${pids[0]}" 2>/dev/null || true

# The game plays it: the question frame shows the first question's white letters.
"$game" "$folder" &
pids+=($!)
wait_for_window 'Сотнелов' >/dev/null
sleep 1
start_game_with_set_1
shown=
for _ in $(seq 30); do
  import -window root -crop 353x121+224+168 +repage -depth 8 "$work/question.png"
  # grep reads it all: an early exit would fail convert with SIGPIPE under pipefail.
  if convert "$work/question.png" txt:- | grep '#FFFFFF' >/dev/null; then shown=1; break; fi
  sleep 0.1
done
[ -n "$shown" ] || { echo "the game shows no question"; import -window root "${TMPDIR:-/tmp}/editor-test-game.png"; exit 1; }
kill "${pids[1]}"
wait "${pids[1]}" 2>/dev/null || true
echo "played: the game shows the first question"

# Reopened: nothing changed, nothing written, and closing asks nothing.
before=$(stat -c '%Y %s' "$folder/1.txt")
"$editor" "$folder/1.txt" &
pids+=($!)
window=$(wait_for_window 'Редактор наборов')
sleep 1
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "${pids[2]}" 2>/dev/null || break; sleep 0.1; done
if kill -0 "${pids[2]}" 2>/dev/null; then echo "the reopened editor asked before closing"; exit 1; fi
[ "$(stat -c '%Y %s' "$folder/1.txt")" = "$before" ] || { echo "reopening wrote the set"; exit 1; }
cmp "$expected" "$folder/1.txt"
echo "reopened: unchanged, nothing written, closed without a question"
