#!/usr/bin/env bash
# Runs a command with a Wine prefix made for it in a temporary folder (never the user's own), then
# removes the prefix.   with_wine_prefix.sh COMMAND...
# Windows are unmanaged: without a window manager, Wine's managed mode stalls every hidden window
# for about 2 s, draws no frames and ignores maximising. Shortcuts that an installer makes stay
# in the prefix: no menu entries of the host are written for them.
set -euo pipefail
folder=$(mktemp -d)
export WINEPREFIX="$folder/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$folder"; }
trap cleanup EXIT
DISPLAY= wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver -w
"$@"
