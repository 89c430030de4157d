#!/usr/bin/env bash
# tools/setup where there is no dpkg (as on Fedora or Arch): with everything present it succeeds
# without asking for any package; with a tool missing it names it and fails, installing nothing.
#   setup_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
# Every command of this machine but dpkg's and apt's.
for dir in /usr/local/bin /usr/bin /bin /usr/sbin /sbin; do
  for tool in "$dir"/*; do
    name=$(basename "$tool")
    case $name in dpkg* | apt*) continue ;; esac
    [ -e "$bin/$name" ] || ln -s "$tool" "$bin/$name"
  done
done
PATH=$bin "$source/tools/setup" || { echo "FAIL: setup without dpkg failed with everything there"; exit 1; }
rm "$bin/xdotool"
if out=$(PATH=$bin "$source/tools/setup" 2>&1); then
  echo "FAIL: setup without dpkg succeeded with xdotool missing"; exit 1
fi
grep -q "^  xdotool$" <<<"$out" || { echo "FAIL: xdotool not named: $out"; exit 1; }
echo "setup without dpkg: passes with everything there, names what is missing"
