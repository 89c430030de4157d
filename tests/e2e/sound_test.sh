#!/usr/bin/env bash
# The sound output plays a whole sound without a gap, also one that ends at full loudness in its
# very last sample, and starts it within 50 ms.   sound_test.sh SOUND_PROBE RUN_DIR
set -euo pipefail
probe=$1 run=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/loud_to_the_end.wav" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(2); w.setsampwidth(2); w.setframerate(48000)
    w.writeframes(b"".join(struct.pack("<hh", *(int(20000 * math.sin(2 * math.pi * 440 * i / 48000)),) * 2)
                           for i in range(int(1.5 * 48000))))
PY
"$here/with_pulse.sh" bash -c "
  set -e
  '$probe' '$work/loud_to_the_end.wav' --check
  '$probe' '$run/wav/APPLAUDE.WAV' --check
"
