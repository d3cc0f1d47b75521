"""Times every action of the game on its real window, click to last damage.

Run by bench/latency.sh inside an X server under openbox:
    python3 play_latency.py WATCH GAME FLOOR ROUNDS CASE [CASE...]
CASE is normal, maximised or scale2: the game's normal window, the game
maximised, or the game maximised at QT_SCALE_FACTOR=2. Prints one line per
action with its median and p95, and then maximise and restore beside the
floor, a minimal Qt window of the game's normal size (FLOOR), with the
ratios.
"""
import math
import os
import statistics
import subprocess
import sys
import time

WATCH, GAME, FLOOR = sys.argv[1], sys.argv[2], sys.argv[3]
ROUNDS = int(sys.argv[4])
CASES = sys.argv[5:]

# The window's layout in its own pixels, before any scale factor: the
# record box on the left, the right-hand panel and its controls, the
# one-pixel bevel round the board panel and the guide strip at its foot.
RECORD_WIDTH = 153
PANEL_WIDTH = 134
BEVEL = 1
GUIDE_HEIGHT = 41
START_BUTTON = (66, 286)  # centres, from the panel's top-left corner
UNDO_BUTTON = (66, 329)
START_ITEM = lambda i: (50, 30 + 22 * i)  # the start-position choice
COLOURING_ITEM = lambda i: (70, 184 + 15 * i)  # on the label, not the tick box
ZOOM = 40  # fitted on the maximised window of either screen
COLOURINGS = ["pegs", "cells down-left", "cells down-right"]


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def client_geometry(window):
    """The client area's place on the screen and its size, in screen pixels."""
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


class Window:
    """A program's window, driven through latency_watch."""

    def __init__(self, program, name, scale):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.scale = scale
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.id = xdotool("search", "--sync", "--onlyvisible", "--name", name).split()[0]
        time.sleep(1.5)
        self.watch = subprocess.Popen([WATCH, self.id], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.pointer = None

    def ask(self, line):
        self.watch.stdin.write(line + "\n")
        self.watch.stdin.flush()
        return self.watch.stdout.readline().split()

    def timed(self, line):
        ms, rectangles, pixels = self.ask(line)
        return float(ms), int(pixels)

    def geometry(self):
        """In the window's own pixels: left and top on the screen, width, height."""
        left, top, width, height = client_geometry(self.id)
        return left, top, width // self.scale, height // self.scale

    def click(self, x, y):
        """(x, y) in the window's own pixels from its client area's corner."""
        left, top, _, _ = self.geometry()
        at = (left + round(x * self.scale), top + round(y * self.scale))
        if at != self.pointer:
            self.ask(f"move {at[0]} {at[1]}")
            self.pointer = at
        return self.timed("click")

    def state(self, which):
        self.ask("move 0 0")  # off the window: no hover to repaint
        self.pointer = None
        return self.timed(which)

    def close(self):
        self.watch.stdin.close()
        self.watch.wait()
        self.process.terminate()
        self.process.wait()


class Game(Window):
    def __init__(self, scale):
        super().__init__(GAME, "ペグソリテア", scale)
        _, _, _, height = self.geometry()
        # The record box's caret blinks by itself: not counted.
        self.ask(f"ignore 0 0 {RECORD_WIDTH * scale} {height * 4 * scale} {8 * scale}")

    def panel(self, at):
        _, _, width, _ = self.geometry()
        return self.click(width - PANEL_WIDTH + at[0], at[1])

    def cell(self, cell):
        _, _, width, height = self.geometry()
        sw = width - RECORD_WIDTH - PANEL_WIDTH - 2 * BEVEL
        sh = height - GUIDE_HEIGHT - 2 * BEVEL
        wx, wy = 2 * (cell % 10) - 8, 2 * (cell // 10) - 8
        return self.click(RECORD_WIDTH + BEVEL + sw // 2 + ZOOM * wx, BEVEL + sh // 2 + ZOOM * wy)


def cell_box(scale):
    return (scale * (2 * ZOOM + 3)) ** 2


def rounds_of_play(game, results):
    """One round: every action once, each colouring on and off."""
    for _ in range(ROUNDS):
        results.setdefault("new game", []).append(game.panel(START_BUTTON))
        game.cell(44)  # the first peg off: not timed
        results.setdefault("choose", []).append(game.cell(42))
        results.setdefault("jump", []).append(game.cell(44))
        results.setdefault("undo", []).append(game.panel(UNDO_BUTTON))
        for item, name in enumerate(COLOURINGS):
            results.setdefault(f"colouring {name}", []).append(game.panel(COLOURING_ITEM(item)))
        for item, name in enumerate(COLOURINGS):
            results.setdefault(f"colouring {name}", []).append(game.panel(COLOURING_ITEM(item)))
        # To the 37-hole board and back to the cross.
        results.setdefault("start choice", []).append(game.panel(START_ITEM(5)))
        results.setdefault("start choice", []).append(game.panel(START_ITEM(0)))


def rounds_of_states(window, maximised_first, results, prefix=""):
    order = ["maximise", "restore"] if not maximised_first else ["restore", "maximise"]
    for _ in range(ROUNDS):
        for which in order:
            results.setdefault(prefix + which, []).append(window.state(which))


def p95(values):
    ordered = sorted(values)
    return ordered[math.ceil(0.95 * len(ordered)) - 1]


def report(case, results):
    print(f"{case}: ms from the click to the last damage (median / p95), and the pixels sent (median)")
    for action, samples in results.items():
        ms = [s[0] for s in samples]
        pixels = statistics.median(s[1] for s in samples)
        print(f"  {action:28} {statistics.median(ms):7.2f} / {p95(ms):7.2f} ms  {pixels:10.0f} px  (n={len(ms)})")


def run_case(case):
    scale = 2 if case == "scale2" else 1
    maximised = case != "normal"
    game = Game(scale)
    try:
        if maximised:
            game.state("maximise")
            time.sleep(1)
        actions = {}
        rounds_of_play(game, actions)
        states = {}
        rounds_of_states(game, maximised, states)
    finally:
        game.close()
    floor = Window(FLOOR, "baseline", scale)
    try:
        if maximised:
            floor.state("maximise")
            time.sleep(1)
        rounds_of_states(floor, maximised, states, "floor ")
    finally:
        floor.close()
    report(case, actions)
    print(f"  (a cell's box is {cell_box(scale)} px; the cross's 33 cells' boxes {33 * cell_box(scale)} px)")
    print(f"  {'':28} {'the game':>17}  {'the floor':>17}  ratio median / p95")
    for which in ("maximise", "restore"):
        g = [s[0] for s in states[which]]
        f = [s[0] for s in states["floor " + which]]
        print(f"  {which:28} {statistics.median(g):7.2f} / {p95(g):7.2f}  {statistics.median(f):7.2f} / {p95(f):7.2f}"
              f"  {statistics.median(g) / statistics.median(f):5.2f} / {p95(g) / p95(f):5.2f} (target 1.10)")
    sys.stdout.flush()


for case in CASES:
    run_case(case)
