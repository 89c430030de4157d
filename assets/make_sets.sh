#!/usr/bin/env bash
# Writes the question sets of run/ from their UTF-8 sources in sets/: Windows-1251, CRLF.
set -euo pipefail
cd "$(dirname "$0")"
for n in 1 2 3 4 5 6; do
  iconv -f UTF-8 -t CP1251 "sets/$n.txt" | sed 's/$/\r/' > "../run/$n.txt"
done
