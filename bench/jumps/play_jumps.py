"""Plays jumps on the game's real window and measures each one.

Run inside an X server by bench/jumps.sh: python3 play_jumps.py WATCH GAME ROUNDS
"""
import glob
import os
import statistics
import subprocess
import sys
import time

WATCH, GAME, ROUNDS = sys.argv[1], sys.argv[2], int(sys.argv[3])
SCREEN = (3840, 2160)

# The window's layout, in pixels of its client area: the record box on the
# left, the right-hand panel, the one-pixel bevel round the board panel and
# the guide strip at its foot.
RECORD_WIDTH = 153
PANEL_WIDTH = 134
BEVEL = 1
GUIDE_HEIGHT = 41
# One line of the record box as Qt lays IPAGothic out at 16 pixels.
RECORD_LINE_HEIGHT = 18
# How long the game gets to answer a click and paint.
SETTLE_S = 0.3
JUMPS = 10


def surface_size(width, height):
    return width - RECORD_WIDTH - PANEL_WIDTH - 2 * BEVEL, height - GUIDE_HEIGHT - 2 * BEVEL


def fitted_zoom(width, height):
    """The zoom the game fits on its first surface: the board's 14 units
    take two thirds of the smaller side, between 3 and 40."""
    w, h = surface_size(width, height)
    return max(3, min(40, min(w // 21, h // 21)))


def legal_jumps(count):
    """A line of play from the full cross with its centre peg taken: the
    first jump found at each step, keeping to rows 2 to 6, whose squares the
    normal window shows whole at zoom 40."""
    pegs = {r * 10 + c for r in range(1, 8) for c in range(1, 8) if 3 <= c <= 5 or 3 <= r <= 5}
    holes = set()
    pegs.discard(44)
    holes.add(44)
    allowed = {cell for cell in pegs | holes if 2 <= cell // 10 <= 6}

    def search(line):
        if len(line) == count:
            return line
        for frm in sorted(pegs & allowed):
            for step in (1, -1, 10, -10):
                over, to = frm + step, frm + 2 * step
                if over in pegs and to in holes and over in allowed and to in allowed:
                    pegs.difference_update({frm, over})
                    pegs.add(to)
                    holes.difference_update({to})
                    holes.update({frm, over})
                    found = search(line + [(frm, to)])
                    holes.difference_update({frm, over})
                    holes.add(to)
                    pegs.discard(to)
                    pegs.update({frm, over})
                    if found:
                        return found
        return None

    return search([])


def x(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def processor_ns(pid):
    """The processor time of every thread of the process so far."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total


def geometry(window):
    values = dict(line.split("=") for line in x("getwindowgeometry", "--shell", window).split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def play(size, jumps):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    game = subprocess.Popen([GAME], env=env)
    try:
        window = x("search", "--sync", "--onlyvisible", "--name", "ペグソリテア").split()[0]
        time.sleep(1.5)
        # Its first surface is made while the window is maximised, so the
        # zoom is fitted on the whole screen at either size.
        zoom = fitted_zoom(*SCREEN)
        if size == "maximised":
            x("windowmove", window, 0, 0)
            x("windowsize", window, *SCREEN)
            time.sleep(1.5)
        left, top, width, height = geometry(window)
        if (width, height) != ((910, 535) if size == "normal" else SCREEN):
            sys.exit(f"the {size} window is {width} by {height}")
        sw, sh = surface_size(width, height)
        surface_left, surface_top = left + RECORD_WIDTH + BEVEL, top + BEVEL

        def centre(cell):
            # World X grows right and Y down, 2 units a cell, (0, 0) at the
            # surface's centre.
            wx, wy = 2 * (cell % 10) - 8, 2 * (cell // 10) - 8
            return surface_left + sw // 2 + zoom * wx, surface_top + sh // 2 + zoom * wy

        def click(cell):
            x("mousemove", *centre(cell), "click", 1)
            time.sleep(SETTLE_S)

        watch = subprocess.Popen([WATCH, window], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

        def sent():
            watch.stdin.write("\n")
            watch.stdin.flush()
            return int(watch.stdout.readline().split()[0])

        # The square a cell's drawing covers, its frame's pen included; the
        # guide strip; one line of the record box.
        cell_area = (2 * zoom + 3) ** 2
        guide_area = sw * GUIDE_HEIGHT
        line_area = RECORD_WIDTH * RECORD_LINE_HEIGHT
        # Four cells (the chosen peg, then the jump's three), the guide text
        # twice and a new record line.
        changed = 4 * cell_area + 2 * guide_area + line_area

        click(44)  # the centre peg off: not a jump
        sent()
        rows = []
        for frm, to in jumps:
            before = processor_ns(game.pid)
            click(frm)
            click(to)
            rows.append((sent(), changed, (processor_ns(game.pid) - before) / 1e6))
        watch.stdin.close()
        watch.wait()
        return zoom, rows
    finally:
        game.terminate()
        game.wait()


def main():
    jumps = legal_jumps(JUMPS)
    results = {"normal": [], "maximised": []}
    zooms = {}
    for _ in range(ROUNDS):
        for size in results:
            zooms[size], rows = play(size, jumps)
            results[size] += rows
    print(f"{ROUNDS} rounds of {JUMPS} jumps at each size, in turn, on a {SCREEN[0]} by {SCREEN[1]} screen")
    print("medians per jump")
    med = {}
    for size, rows in results.items():
        pixels = statistics.median(r[0] for r in rows)
        changed = statistics.median(r[1] for r in rows)
        cpu = statistics.median(r[2] for r in rows)
        med[size] = cpu
        print(f"{size:10} zoom {zooms[size]:2}  pixels sent {pixels:10.0f}  area changed {changed:8.0f}  "
              f"sent/changed {pixels / changed:6.2f} (target 1.5)  processor {cpu:6.2f} ms")
    print(f"processor time maximised/normal {med['maximised'] / med['normal']:5.2f} (target 1.5)")


main()
