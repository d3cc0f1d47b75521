#!/usr/bin/python3
"""Finds the full 33-hole board in a screenshot (binary PPM) by its pegs:
prints the screen position of the centre cell's peg and the distance from
one cell to the next, as "X Y PITCH". Usage: find-board.py SHOT.ppm"""
import sys

PEG = (0x00, 0x00, 0x80)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit("expected an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def runs(flags):
    """The [first, last] index pairs of the runs of true values."""
    out, start = [], None
    for i, on in enumerate(flags + [False]):
        if on and start is None:
            start = i
        elif not on and start is not None:
            out.append((start, i - 1))
            start = None
    return out


def main(path):
    width, height, pixels = read_ppm(path)
    peg = bytes(PEG)
    cols = [[] for _ in range(width)]
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        x = row.find(peg)
        while x >= 0:
            if x % 3 == 0:
                cols[x // 3].append(y)
            x = row.find(peg, x + 1)
    column_runs = runs([bool(c) for c in cols])
    if len(column_runs) < 3:
        sys.exit("no board")
    # Columns 3 to 5 of the cross reach over all seven rows: the tallest
    # three, and the middle one of them is the centre's.
    def extent(run):
        ys = [y for x in range(run[0], run[1] + 1) for y in cols[x]]
        return max(ys) - min(ys)
    tallest = max(extent(r) for r in column_runs)
    middle = [r for r in column_runs if extent(r) >= tallest - 2]
    if len(middle) != 3:
        sys.exit("no full board")
    centre = middle[1]
    x = (centre[0] + centre[1]) / 2
    pitch = ((middle[2][0] + middle[2][1]) - (middle[0][0] + middle[0][1])) / 4
    # The centre column's pegs, one run of rows per peg: rows 3 to 5 are
    # the middle three of its seven.
    ys = sorted({y for cx in range(centre[0], centre[1] + 1) for y in cols[cx]})
    row_runs = runs([y in set(ys) for y in range(height)])
    row_centres = [(a + b) / 2 for a, b in row_runs]
    # The run nearest the middle of the column's span, measured in pitches
    # from its bottom peg (row 7 is never above the screen's top).
    bottom = row_centres[-1]
    y = bottom - 3 * pitch
    print(round(x), round(y), round(pitch))


if __name__ == "__main__":
    main(sys.argv[1])
