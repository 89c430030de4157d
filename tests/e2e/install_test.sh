#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts down exactly the expected files, whose desktop entry
# and AppStream metadata validate; the installed game, started under Xvfb in an empty folder,
# plays its installed set 1, and started in a folder with a 1.txt of its own, plays that one.
#   install_test.sh BUILD_DIR RUN_DIR
set -euo pipefail
build=$(realpath "$1") run=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || exec "$here/with_xvfb.sh" 800x600 "$0" "$@"

work=$(mktemp -d)
game_pid=
trap '[ -z "$game_pid" ] || kill $game_pid 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

expected="bin/sotnelov
bin/sotnelov-check
bin/sotnelov-edit
share/applications/ru.sotnelov.Sotnelov.desktop
share/applications/ru.sotnelov.Sotnelov.Editor.desktop
share/doc/sotnelov/README.md
share/doc/sotnelov/changelog.gz
share/doc/sotnelov/copyright
share/sotnelov/1.txt
share/sotnelov/2.txt
share/sotnelov/3.txt
share/sotnelov/4.txt
share/sotnelov/5.txt
share/sotnelov/6.txt
share/sotnelov/wav/ANGELS_F.WAV
share/sotnelov/wav/APPLAUDE.WAV
share/icons/hicolor/128x128/apps/ru.sotnelov.Sotnelov.png
share/icons/hicolor/256x256/apps/ru.sotnelov.Sotnelov.png
share/icons/hicolor/48x48/apps/ru.sotnelov.Sotnelov.png
share/icons/hicolor/64x64/apps/ru.sotnelov.Sotnelov.png
share/icons/hicolor/scalable/apps/ru.sotnelov.Sotnelov.svg
share/man/man6/sotnelov-check.6.gz
share/man/man6/sotnelov-edit.6.gz
share/man/man6/sotnelov.6.gz
share/metainfo/ru.sotnelov.Sotnelov.metainfo.xml"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  echo "installed files differ from the expected list:"
  diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") || true
  exit 1
fi
[ -x "$prefix/bin/sotnelov" ]
echo "installed files: as expected"

# The installed checker passes the installed sets.
summary=$("$prefix/bin/sotnelov-check" "$prefix/share/sotnelov" | tail -1)
echo "installed checker on the installed sets: $summary"
[ "$summary" = "итог: наборов 6, ошибок 0, предупреждений 0, замечаний 18" ]

# The validators print nothing, or a pedantic hint only, on files that pass.
desktop_report=$(desktop-file-validate "$prefix"/share/applications/*.desktop 2>&1)
[ -z "$desktop_report" ] || { echo "$desktop_report"; exit 1; }
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
for size in 48 64 128 256; do
  identify -format '%w %h\n' "$prefix/share/icons/hicolor/${size}x$size/apps/ru.sotnelov.Sotnelov.png" |
    grep -qx "$size $size" || { echo "icon $size is not $size x $size"; exit 1; }
done

source "$here/player.sh"
# A fingerprint of the question frame's pixels once the first question of set 1 is on screen.
question_pixels() {
  (cd "$1" && exec "$prefix/bin/sotnelov") &
  game_pid=$!
  start_game_with_set_1
  local frame=$work/frame.png
  for _ in $(seq 30); do
    import -window root -crop 353x121+224+168 +repage -depth 8 "$frame"
    convert "$frame" txt:- | grep -q '#FFFFFF' && break
    sleep 0.1
  done
  sleep 0.3
  import -window root -crop 353x121+224+168 +repage -depth 8 "$frame"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  convert "$frame" rgb:- | md5sum
}

mkdir "$work/empty" "$work/copy" "$work/own"
cp "$run/1.txt" "$work/copy/1.txt"
printf 'Свой вопрос о ёжиках?\r\n1\r\nда\r\nнет\r\nне знаю\r\nиногда\r\n' >"$work/own/1.txt"
from_empty=$(question_pixels "$work/empty")
from_copy=$(question_pixels "$work/copy")
from_own=$(question_pixels "$work/own")
[ "$from_empty" = "$from_copy" ] || { echo "an empty folder does not play the installed set 1"; exit 1; }
[ "$from_own" != "$from_empty" ] || { echo "a folder's own 1.txt is not played"; exit 1; }
echo "installed game: plays installed set 1 from an empty folder, a folder's own set where it has one"
