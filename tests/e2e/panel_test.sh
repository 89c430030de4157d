#!/usr/bin/env bash
# The real game on a 1366 x 768 laptop screen whose desktop keeps a 48-pixel panel at the bottom
# (openbox reserves the margin and frames the window): the maximised window's whole layout,
# bottom row included, stands above the panel, centred between equal margins.
#   panel_test.sh SOTNELOV RUN_DIR
set -euo pipefail
game=$(realpath "$1") run=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
cat >"$config/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>48</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML

"$here/with_xvfb.sh" 1366x768 bash -c '
  set -euo pipefail
  config=$1 game=$2 run=$3
  openbox --config-file "$config/rc.xml" >/dev/null 2>&1 & wm=$!
  sleep 1
  cd "$run"; "$game" & pid=$!
  trap "kill $pid $wm 2>/dev/null" EXIT
  for _ in $(seq 100); do xdotool search --name "^Игра \"Сотнелов\"$" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 2
  id=$(xdotool search --name "^Игра \"Сотнелов\"$" | head -1)
  info=$(xwininfo -id "$id")  # the client area on the screen
  X=$(awk "/Absolute upper-left X/ {print \$4}" <<<"$info")
  Y=$(awk "/Absolute upper-left Y/ {print \$4}" <<<"$info")
  WIDTH=$(awk "/Width:/ {print \$2}" <<<"$info")
  HEIGHT=$(awk "/Height:/ {print \$2}" <<<"$info")
  echo "client area ${WIDTH}x${HEIGHT} at $X,$Y"
  # Task bars match the window to the menu entry (StartupWMClass=Sotnelov) by its class.
  xprop -id "$id" WM_CLASS | grep -q "\"Sotnelov\"$" || { echo "FAIL: WM_CLASS"; exit 1; }
  [ $((Y + HEIGHT)) -le 720 ] || { echo "FAIL: the window reaches under the panel"; exit 1; }
  shot=$(mktemp --suffix=.png); import -window root "$shot"
  pixel() { convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o "([0-9,]*)" | head -1; }
  failed=0
  teal="(0,128,128)"
  # The layout at 720 / 600 = 1.2 is 926 wide: (1366 - 926) / 2 = 220 on each side.
  for spot in "$((X + 220 + 413 + 67)) $((Y + 643 + 15)) start_button" \
              "$((X + 220 + 768 + 67)) $((Y + 643 + 15)) money_button" \
              "$((X + 220 + 768 + 67)) $((Y + 643 + 28)) money_button_bottom" \
              "$((X + 219)) $((Y + 300)) left_margin" "$((X + 220 + 926)) $((Y + 300)) right_margin"; do
    set -- $spot
    got=$(pixel "$1" "$2")
    case "$3" in
      *margin) [ "$got" = "$teal" ] || { echo "FAIL: $3 at $1,$2 is $got"; failed=1; } ;;
      *) [ "$got" != "$teal" ] || { echo "FAIL: $3 at $1,$2 is the background"; failed=1; } ;;
    esac
  done
  # The layout'"'"'s own left edge: the divider under the clock, black at its top row.
  got=$(pixel "$((X + 220))" "$((Y + 60))")
  [ "$got" = "(0,0,0)" ] || { echo "FAIL: the layout does not start at 220 ($got)"; failed=1; }
  rm -f "$shot"
  [ $failed -eq 0 ] && echo "bottom row whole above the panel, layout centred"
  exit $failed
' panel "$config" "$game" "$run"
