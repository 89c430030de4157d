#!/usr/bin/env bash
# The real main window on larger screens: the controls stand at their scaled places, and the
# layout stands in the middle of a screen wider or taller than 4:3.
#   screens_test.sh SOTNELOV RUN_DIR
set -euo pipefail
game=$(realpath "$1") run=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

# For each screen: x y expected-colour, at points inside scaled controls.
check_screen() {
  local size=$1
  shift
  "$here/with_xvfb.sh" "$size" bash -c '
    set -euo pipefail
    cd "$1"; shift
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null" EXIT
    for _ in $(seq 100); do xdotool search --name "Сотнелов" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 1
    shot=$(mktemp --suffix=.png); import -window root "$shot"
    failed=0
    while [ $# -gt 0 ]; do
      got=$(convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o "([0-9,]*)" | head -1)
      if [ "$3" = "!teal" ]; then [ "$got" != "(0,128,128)" ] || { echo "($1,$2) $4 is background"; failed=1; }
      elif [ "$got" != "$3" ]; then echo "($1,$2) $4: $got, not $3"; failed=1; fi
      shift 4
    done
    rm -f "$shot"
    exit $failed
  ' "$game" "$run" "$@"
  echo "$size: controls in place"
}

W="(255,255,255)" K="(0,0,0)"
check_screen 1024x768 \
  257 100 "$W" "divider's white middle" 256 100 "$K" "divider's black edge" \
  845 620 "$K" "rung 1 prize label" 512 702 '!teal' "start button" \
  100 669 "$W" "divider over the credits"
# 16:9: the layout, 1390 wide, stands in the middle: it moves right by (1920 - 1390) / 2 = 265;
# both margins are teal.
check_screen 1920x1080 \
  627 100 "$W" "divider's white middle" 625 100 "$K" "divider's black edge" \
  1451 870 "$K" "rung 1 prize label" 986 987 '!teal' "start button" \
  365 942 "$W" "divider over the credits" \
  100 500 "(0,128,128)" "left margin" 1820 500 "(0,128,128)" "right margin"
# 5:4: the layout, 907 high, moves down by (1024 - 907) / 2 = 58.
check_screen 1280x1024 \
  322 176 "$W" "divider's white middle" 320 176 "$K" "divider's black edge" \
  100 540 "$W" "divider under the sums" 100 538 "$K" "its black edge, 58 lower" \
  100 10 "(0,128,128)" "top margin" \
  100 1014 "(0,128,128)" "bottom margin"
