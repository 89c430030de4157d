#!/usr/bin/env python3
"""Writes the two answer sounds of run/wav/: 16-bit PCM, 44.1 kHz, mono, about two seconds.

ANGELS_F.WAV, for a right answer, is a bright chime rising through C, E, G and the upper C.
APPLAUDE.WAV, for a wrong answer, is a soft tone falling an octave.
"""
import math
import os
import struct
import wave

RATE = 44100
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "run", "wav")


def bell(t, freq):
    """A struck bell: a few inharmonic partials, each dying away."""
    partials = ((1.0, 1.0, 3.0), (2.0, 0.45, 4.5), (3.01, 0.25, 6.0), (4.2, 0.12, 8.0))
    return sum(a * math.exp(-d * t) * math.sin(2 * math.pi * freq * m * t) for m, a, d in partials)


def chime(seconds=2.0):
    notes = (523.25, 659.25, 783.99, 1046.5)
    samples = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        value = 0.0
        for n, freq in enumerate(notes):
            start = n * 0.18
            if t >= start:
                value += bell(t - start, freq)
        fade = min(1.0, (seconds - t) / 0.15)
        samples.append(0.32 * value * fade)
    return samples


def falling(seconds=2.0):
    samples = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        freq = 440.0 * 2 ** (-min(t, 1.6) / 1.6)  # an octave down over 1.6 s
        phase += 2 * math.pi * freq / RATE
        attack = min(1.0, t / 0.03)
        fade = min(1.0, (seconds - t) / 0.4)
        tone = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.15 * math.sin(3 * phase)
        samples.append(0.45 * tone * attack * fade)
    return samples


def write(name, samples):
    scale = 30000 / max(abs(s) for s in samples)  # normalise to just under full scale
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in samples))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("ANGELS_F.WAV", chime())
    write("APPLAUDE.WAV", falling())
