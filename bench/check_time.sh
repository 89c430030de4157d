#!/usr/bin/env bash
# How long sotnelov-check takes, start to exit: checking shipped set 1, the six shipped sets, and set 1 with
# --render of its fifteen questions. Prints the median of RUNS runs of each.
# Usage: bench/check_time.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
check=${1:-build/release}/src/check/sotnelov-check
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen

median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

echo "check one set:            $(median_ms "$check" run/1.txt) ms"
echo "check the six sets:       $(median_ms "$check" run) ms"
echo "check and render 15 PNGs: $(median_ms "$check" --render "$work/pictures" run/1.txt) ms"
