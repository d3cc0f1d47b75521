#!/usr/bin/python3
"""Counts the sounds in a WAV recording: bursts of sound separated by at
least a short silence. Prints one line per sound (start and end in seconds)
and, last, the count. Usage: count-sounds.py FILE.wav"""
import array
import sys
import wave

# Quieter than this (of full scale) is silence; a silence shorter than
# MIN_GAP inside a sound does not split it.
THRESHOLD = 0.02
MIN_GAP = 0.03
WINDOW = 0.005


def main(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit("expected 16-bit samples")
        channels, rate = w.getnchannels(), w.getframerate()
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    step = max(1, int(rate * WINDOW)) * channels
    loud = [max((abs(s) for s in samples[i:i + step]), default=0) > THRESHOLD * 32768
            for i in range(0, len(samples), step)]
    frame = step // channels / rate
    sounds = []
    for i, on in enumerate(loud):
        if not on:
            continue
        t = i * frame
        if sounds and t - sounds[-1][1] < MIN_GAP:
            sounds[-1][1] = t + frame
        else:
            sounds.append([t, t + frame])
    for start, end in sounds:
        print(f"sound {start:.3f} s to {end:.3f} s")
    print(len(sounds))


if __name__ == "__main__":
    main(sys.argv[1])
