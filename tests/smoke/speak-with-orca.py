# Plays a whole game from the full board by keys alone, with Orca running,
# and checks what Orca speaks after every key: the cursor's hole and what
# it holds, and after Space what the key did and what the guide says now.
# A refused move is played first, and at the end the buttons are reached
# and pressed by keys: undo, start and close. Orca's words are read from the
# file orca-with-log.py writes, waiting for each as long as it may take.
# Usage: speak-with-orca.py SPEECH_FILE GAME_PID
import os
import re
import subprocess
import sys
import time

speech_path, game_pid = sys.argv[1], int(sys.argv[2])

PEG, CHOSEN, EMPTY = "ペグ", "選択中のペグ", "空きマス"
SELECT_PEG = "移動するペグを選んでください"
SELECT_TARGET = "移動する空きマスを選んでください"
CONGRATULATION = "お　め　で　と　う"

# One way through the full board, the centre taken first, chosen so that
# each jump starts near where the last one ended.
JUMPS = [(24, 44), (54, 34), (42, 44), (44, 24), (14, 34), (23, 43), (53, 33), (51, 53), (56, 54), (54, 52),
         (31, 51), (51, 53), (63, 43), (43, 23), (13, 33), (36, 56), (75, 55), (34, 36), (37, 35), (32, 34),
         (34, 36), (15, 35), (45, 25), (57, 37), (37, 35), (25, 45), (45, 65), (73, 75), (75, 55), (56, 54),
         (54, 74)]
HOLES = {r * 10 + c for r in range(1, 8) for c in range(1, 8) if 3 <= r <= 5 or 3 <= c <= 5}
ARROWS = {-10: "Up", -1: "Left", 1: "Right", 10: "Down"}
WAIT = 60  # seconds: Orca on a loaded machine may fall far behind

failures = []
keys_on_board = 0


class Speech:
    """The lines Orca spoke, read as they come."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def spoken(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        said = []
        for line in lines:
            # A key's echo carries its voice after the text.
            m = re.match(r"SPEECH OUTPUT: '(.*?)'(?: \{.*\})?$", line)
            if m:
                said.append(m.group(1))
        return said

    def expect(self, after, *wanted):
        """Waits until the lines spoken since the last call hold each of
        `wanted` (regular expressions) in that order; returns them."""
        deadline = time.monotonic() + WAIT
        while True:
            new = self.spoken()[self.seen:]
            at, found = 0, 0
            for i, text in enumerate(new):
                if found < len(wanted) and re.fullmatch(wanted[found], text):
                    found += 1
                    at = i + 1
            if found == len(wanted):
                self.seen += at
                print(f"{after:>14}: " + " | ".join(new[:at]))
                return new[:at]
            if time.monotonic() > deadline:
                # What follows would only wait in vain.
                print(f"FAIL: after {after}: wanted {list(wanted)}, Orca said {new}")
                sys.exit(1)
            time.sleep(0.05)


speech = Speech(speech_path)


def key(name, on_board=True):
    global keys_on_board
    subprocess.run(["xdotool", "key", name], check=True)
    if on_board:
        keys_on_board += 1


def said_of(cell, holds, guide=None):
    text = holds if guide is None else f"{holds}、{guide}"
    return [re.escape(f"{cell}."), re.escape(f"{text}.")]


pegs = set(HOLES)
chosen = None
cursor = 44


def holds(cell):
    if cell not in pegs:
        return EMPTY
    return CHOSEN if cell == chosen else PEG


def path_to(cell):
    """The arrows from the cursor to `cell`, each step to the next hole."""
    steps = {cursor: []}
    todo = [cursor]
    while todo and cell not in steps:
        at = todo.pop(0)
        for step, name in ARROWS.items():
            to = at + step
            if to in HOLES and to not in steps:
                steps[to] = steps[at] + [(name, to)]
                todo.append(to)
    return steps[cell]


def walk_to(cell):
    global cursor
    for name, to in path_to(cell):
        key(name)
        cursor = to
        speech.expect(name, *said_of(to, holds(to)))


# The window has the record's focus first; the board is the last stop.
speech.expect("start", re.escape("ペグソリテア frame."), re.escape("棋譜 text."))
key("shift+Tab")
speech.expect("shift+Tab", re.escape("盤 canvas."), *said_of(44, PEG))

key("space")
pegs.discard(44)
speech.expect("space", *said_of(44, EMPTY, SELECT_PEG))

# Refused: an empty hole is no peg to move. The beep, and the hole again.
key("Return")
speech.expect("Return (refused)", *said_of(44, EMPTY, SELECT_PEG))

for number, (source, target) in enumerate(JUMPS, 1):
    walk_to(source)
    key("space")
    chosen = source
    speech.expect(f"space on {source}", *said_of(source, CHOSEN, SELECT_TARGET))
    walk_to(target)
    key("space")
    pegs -= {source, (source + target) // 2}
    pegs.add(target)
    chosen = None
    if number < len(JUMPS):
        speech.expect(f"space on {target}", *said_of(target, PEG, SELECT_PEG))
    else:
        # One peg left: the congratulation, in a box that Enter closes;
        # the board then has the focus again.
        speech.expect(f"space on {target}", f".*{CONGRATULATION}.*")
        key("Return", on_board=False)
        speech.expect("Return", *said_of(target, PEG))

print(f"KEYS: {keys_on_board} on the board for {len(JUMPS)} jumps, "
      f"{keys_on_board / len(JUMPS):.2f} a jump")
if keys_on_board > 8 * len(JUMPS):
    failures.append(f"{keys_on_board} keys for {len(JUMPS)} jumps")

# The record reads line by line: Tab from the board to the record, whose
# caret stands after the last line; Up reads the jumps from the last back.
key("Tab", on_board=False)
speech.expect("Tab", re.escape("棋譜 text."))
for number in (len(JUMPS), len(JUMPS) - 1, len(JUMPS) - 2):
    source, target = JUMPS[number - 1]
    key("Up", on_board=False)
    speech.expect("Up", rf"\s*{number}\) {source} → {target}\s*")
key("Down", on_board=False)
speech.expect("Down", rf"\s*{len(JUMPS) - 1}\) {JUMPS[-2][0]} → {JUMPS[-2][1]}\s*")
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", re.escape("盤 canvas."), *said_of(JUMPS[-1][1], PEG))

# The buttons are tab stops while a screen reader runs: back from the board
# to 終了, 一手戻る; undo takes the last jump back.
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", "終了.*")
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", "一手戻る.*")
key("space", on_board=False)
key("Tab", on_board=False)
speech.expect("Tab", "終了.*")
key("Tab", on_board=False)
last_source, last_target = JUMPS[-1]
speech.expect("Tab", re.escape("盤 canvas."), *said_of(last_target, EMPTY))
# 開始 starts again from the full board.
for name in ("終了", "一手戻る", "開始"):
    key("shift+Tab", on_board=False)
    speech.expect("shift+Tab", f"{name}.*")
key("space", on_board=False)
key("Tab", on_board=False)
speech.expect("Tab", "終了.*")
key("Tab", on_board=False)
speech.expect("Tab", re.escape("盤 canvas."), *said_of(last_target, PEG))
# 終了 closes the window, and the program ends.
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", "終了.*")
key("space", on_board=False)
deadline = time.monotonic() + WAIT
while time.monotonic() < deadline:
    try:
        os.kill(game_pid, 0)
    except ProcessLookupError:
        break
    # A child of the shell that started it stays a zombie until reaped.
    with open(f"/proc/{game_pid}/stat") as stat:
        if stat.read().split()[2] == "Z":
            break
    time.sleep(0.1)
else:
    failures.append("the program did not end after 終了")

if failures:
    print(f"FAIL: {len(failures)} of Orca's answers were not as they should be")
    sys.exit(1)
print("PASS: Orca spoke the cursor's hole and what changed after every key")
