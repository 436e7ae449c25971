"""The two sound effects, synthesised from sine partials with bell-like envelopes.

- chime: played when a colour is finished; two bright bell notes a fifth apart, 0.8 s.
- flourish: played when a picture is finished; a rising arpeggio that lands on a ringing
  major chord with a shimmer on top, about 2.4 s.

Both are mono, 44.1 kHz, 16-bit PCM WAV, peak-normalised and faded to silence at the end.
Everything is computed from fixed numbers, so the files are the same on every run.
"""

import math
import struct
import wave

RATE = 44100


def note(semitones):
    """Frequency of the note `semitones` above A4 (440 Hz)."""
    return 440.0 * 2.0 ** (semitones / 12.0)


def bell(buffer, start, frequency, amplitude, decay, partials):
    """Adds a struck tone at `start` seconds: each partial (ratio, level, decay factor)
    rises in 4 ms and decays exponentially."""
    first = int(start * RATE)
    length = int(decay * 7.0 * RATE)
    attack = 0.004 * RATE
    for ratio, level, decay_factor in partials:
        omega = 2.0 * math.pi * frequency * ratio / RATE
        tau = decay * decay_factor * RATE
        for i in range(min(length, len(buffer) - first)):
            envelope = min(1.0, i / attack) * math.exp(-i / tau)
            buffer[first + i] += amplitude * level * envelope * math.sin(omega * i)


BELL = [(1.0, 1.0, 1.0), (2.0, 0.45, 0.6), (3.0, 0.18, 0.4), (4.2, 0.08, 0.25)]
GLASS = [(1.0, 1.0, 1.0), (2.76, 0.3, 0.5), (5.4, 0.12, 0.3)]


def chime():
    seconds = 0.8
    buffer = [0.0] * int(seconds * RATE)
    bell(buffer, 0.0, note(19), 1.0, 0.16, BELL)    # E6
    bell(buffer, 0.07, note(26), 0.8, 0.14, BELL)   # B6
    return buffer


def flourish():
    seconds = 2.4
    buffer = [0.0] * int(seconds * RATE)
    arpeggio = [3, 7, 10, 15, 19, 22]  # C5 E5 G5 C6 E6 G6
    for k, semitones in enumerate(arpeggio):
        bell(buffer, k * 0.09, note(semitones), 0.55, 0.18, BELL)
    landing = 0.6
    for semitones, level in ((15, 0.6), (19, 0.5), (22, 0.45), (27, 0.35)):  # C6 E6 G6 C7
        bell(buffer, landing, note(semitones), level, 0.45, BELL)
    for k, semitones in enumerate((34, 31, 39, 34, 43)):  # a sparkle high above
        bell(buffer, landing + 0.12 + k * 0.11, note(semitones), 0.12, 0.12, GLASS)
    return buffer


def finish(buffer):
    """Normalises to a peak of 0.8 and fades the last 60 ms to silence."""
    peak = max(abs(v) for v in buffer) or 1.0
    fade = int(0.06 * RATE)
    out = []
    for i, v in enumerate(buffer):
        gain = 0.8 / peak
        remaining = len(buffer) - i
        if remaining < fade:
            gain *= remaining / fade
        out.append(max(-32767, min(32767, round(v * gain * 32767))))
    return out


def write(kind, path):
    samples = finish({"chime": chime, "flourish": flourish}[kind]())
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    import sys
    write(sys.argv[1], sys.argv[2])
