#!/usr/bin/python3
"""Counts the sounds in a WAV recording: bursts of sound separated by at
least a short silence. Prints one line per sound (start and end in seconds)
and, last, the count. The recording may still be being written: what is in
the file so far is counted. With --quiet-for SECONDS, the exit status says
whether the recording ends in at least that much silence, so a caller can
wait until the sounds are over. Usage: count-sounds.py [--quiet-for S] FILE.wav"""
import array
import struct
import sys

# Quieter than this (of full scale) is silence; a silence shorter than
# MIN_GAP inside a sound does not split it.
THRESHOLD = 0.02
MIN_GAP = 0.03
WINDOW = 0.005


def read_wav(path):
    """The channel count, the rate and the 16-bit samples. A recorder writes
    the data's size when it closes the file: until then the data runs to
    the end of the file, whatever the header says."""
    with open(path, "rb") as f:
        data = f.read()
    if data[0:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit("not a WAV file")
    pos, channels, rate, bits = 12, 0, 0, 0
    while pos + 8 <= len(data):
        kind, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = pos + 8
        if kind == b"fmt ":
            channels, rate, bits = struct.unpack("<HI6xH", data[body + 2:body + 16])
        elif kind == b"data":
            if bits != 16:
                sys.exit("expected 16-bit samples")
            end = body + size if 0 < size <= len(data) - body else len(data)
            end -= (end - body) % (2 * channels)
            return channels, rate, array.array("h", data[body:end])
        pos = body + size + size % 2
    sys.exit("no samples yet")


def main(path, quiet_for=None):
    channels, rate, samples = read_wav(path)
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
    if quiet_for is not None:
        length = len(loud) * frame
        last_sound_end = sounds[-1][1] if sounds else 0.0
        sys.exit(0 if length - last_sound_end >= quiet_for else 1)


if __name__ == "__main__":
    if sys.argv[1] == "--quiet-for":
        main(sys.argv[3], float(sys.argv[2]))
    else:
        main(sys.argv[1])
