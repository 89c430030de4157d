#!/usr/bin/env bash
# Plays sotnelov.exe under Wine as a player would, with its sound going to a PulseAudio null
# sink and its screen on a private Xvfb.
#   game_test.sh game SOTNELOV_EXE RUN_DIR    a whole game
#   game_test.sh zip ZIP                      a question from the unzipped portable game
#   game_test.sh msi MSI STAGE                the installer, in and out, with a question played,
#                                             a rebuild from a copy of STAGE installed over it
#   game_test.sh folder SOTNELOV_EXE RUN_DIR  the game given a folder of sets
# Uses the Wine prefix in WINEPREFIX, or makes one for the run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../../e2e
# The installer is tried in a prefix of its own, as on a machine that never had the game.
if [ -z "${WINEPREFIX:-}" ] || { [ "$1" = msi ] && [ -z "${SOTNELOV_FRESH_PREFIX:-}" ]; }; then
  SOTNELOV_FRESH_PREFIX=1 exec "$here/../with_wine_prefix.sh" "$0" "$@"
fi
# The screen is a little taller than the layout, so that the maximised window's client area
# holds the 800 x 600 design unscaled below Wine's title bar.
exec "$e2e/with_pulse.sh" bash -c '
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  exec "$0" 800x640 python3 "$@"' "$e2e/with_xvfb.sh" "$here/game.py" "$@"
