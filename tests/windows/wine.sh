#!/bin/sh
# Runs a Windows test program under Wine, in the prefix of the run that with_wine_prefix.sh made.
# Without one Wine would make and use ~/.wine.
if [ -z "${WINEPREFIX:-}" ]; then
  echo "No WINEPREFIX: run the Windows tests as tests/windows/with_wine_prefix.sh ctest --preset windows" >&2
  exit 1
fi
# The Wine services that the program's start brings up inherit its output; should the server die
# under them, they would hold ctest's pipe open for ever. They get files in the prefix instead,
# which goes at the end of the run.
out=$(mktemp "$WINEPREFIX/output.XXXXXX") && err=$(mktemp "$WINEPREFIX/errors.XXXXXX") || exit 1
wine "$@" >"$out" 2>"$err"
status=$?
cat "$out"
cat "$err" >&2
rm -f "$out" "$err"
exit $status
