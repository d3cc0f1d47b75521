# Plays a whole game from the full board by keys alone, with Orca running,
# at a sighted player's pace: two digits to a peg where an arrow will not
# do, then Shift and an arrow for the jump. Checks what Orca speaks after
# every key: the cursor's hole and what it holds, and what the key did.
# A refused move is played first; after the end, the questions (S, J, R),
# an undo by Ctrl+Z and a new game by Ctrl+N; at the end the buttons are
# reached and pressed by keys (undo, start, a start choice, close), each
# telling what it did. Orca's words are read from the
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
REMOVE_FIRST = "最初に取り除くペグを選んでください"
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
                delay = time.monotonic() - last_key_at
                delays.setdefault(after.split()[0], []).append(delay)
                print(f"{after:>14}: " + " | ".join(new[:at]) + f"  ({delay:.2f} s)")
                return new[:at]
            if time.monotonic() > deadline:
                # What follows would only wait in vain.
                print(f"FAIL: after {after}: wanted {list(wanted)}, Orca said {new}")
                sys.exit(1)
            time.sleep(0.05)


speech = Speech(speech_path)


last_key_at = time.monotonic()
# Seconds from each key to the end of what Orca said of it, by kind.
delays = {}


def key(name, on_board=True):
    global keys_on_board, last_key_at
    subprocess.run(["xdotool", "key", name], check=True)
    last_key_at = time.monotonic()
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


def pegs_left():
    return f"残り {len(pegs)} 本"


def go_to(cell):
    """Puts the cursor on `cell` with the fewest keys: none, one arrow to
    the next hole, or the two digits of its number."""
    global cursor
    if cell == cursor:
        return
    path = path_to(cell)
    if len(path) == 1:
        name, _ = path[0]
        key(name)
    else:
        for digit in str(cell):
            key(digit)
    cursor = cell
    speech.expect(f"to {cell}", *said_of(cell, holds(cell)))


# The window has the record's focus first; the board is the last stop, and
# says what to do there once, after its hole.
speech.expect("start", re.escape("ペグソリテア frame."), re.escape("棋譜 text."))
key("shift+Tab")
speech.expect("shift+Tab", re.escape("盤 canvas."), *said_of(44, PEG, REMOVE_FIRST))

key("space")
pegs.discard(44)
speech.expect("space", *said_of(44, EMPTY, f"44 を取りました、{pegs_left()}、{SELECT_PEG}"))

# Refused, with the reason: an empty hole is no peg to move.
key("Return")
speech.expect("Return (refused)", *said_of(44, EMPTY, "ペグがありません"))


def jump(source, target, last=False):
    """Jumps the peg on `source` to `target` with Shift and an arrow."""
    global cursor
    go_to(source)
    key("shift+" + ARROWS[(target - source) // 2])
    middle = (source + target) // 2
    pegs.difference_update({source, middle})
    pegs.add(target)
    cursor = target
    news = f"{source} → {target}、{middle} を取りました、{pegs_left()}"
    if last:
        # One peg left: the congratulation, in a box that Enter closes;
        # the board then has the focus again and tells the jump.
        speech.expect(f"shift on {source}", f".*{CONGRATULATION}.*")
        key("Return", on_board=False)
        speech.expect("Return", *said_of(target, PEG, news))
    else:
        speech.expect(f"shift on {source}", *said_of(target, PEG, news))


keys_before = keys_on_board
for number, (source, target) in enumerate(JUMPS, 1):
    jump(source, target, last=number == len(JUMPS))
jump_keys = keys_on_board - keys_before
print(f"KEYS: {jump_keys} on the board for {len(JUMPS)} jumps, {jump_keys / len(JUMPS):.2f} a jump")
if jump_keys > 2.5 * len(JUMPS):
    failures.append(f"{jump_keys} keys for {len(JUMPS)} jumps")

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

# The questions: the pegs left; after an undo by Ctrl+Z, the jumps of a
# hole and its row.
last_source, last_target = JUMPS[-1]
key("s")
speech.expect("s", *said_of(last_target, PEG, f"{pegs_left()}、{len(JUMPS)} 手、跳べるペグ 0 本"))
key("ctrl+z")
pegs.difference_update({last_target})
pegs.update({last_source, (last_source + last_target) // 2})
speech.expect("ctrl+z", *said_of(last_target, EMPTY, f"{last_source} → {last_target} を戻しました、{pegs_left()}"))
go_to(last_source)
key("j")
speech.expect("j", *said_of(last_source, PEG, f"{last_source} から跳べる先 {last_target}"))
row = last_source // 10
row_text = "、".join(f"{c} {holds(c)}" for c in sorted(HOLES) if c // 10 == row)
key("r")
speech.expect("r", *said_of(last_source, PEG, f"{row} 行目、{row_text}"))

# The last jump again, its box closed; then a new game by Ctrl+N.
jump(last_source, last_target, last=True)
key("ctrl+n")
pegs = set(HOLES)
speech.expect("ctrl+n", *said_of(last_target, PEG, f"先頭から、ペグ 33 本、{REMOVE_FIRST}"))
key("space")
pegs.discard(last_target)
speech.expect("space", *said_of(last_target, EMPTY, f"{last_target} を取りました、{pegs_left()}、{SELECT_PEG}"))
# Two jumps, the second for the undo button to take back.
jump(last_target - 20, last_target)
undo_source, undo_target = 52, 54
jump(undo_source, undo_target)

# The buttons are tab stops while a screen reader runs: back from the board
# to 終了, 一手戻る; undo takes the last jump back and says so, with the
# focus still on the button.
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", "終了.*")
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", "一手戻る.*")
key("space", on_board=False)
pegs.difference_update({undo_target})
pegs.update({undo_source, (undo_source + undo_target) // 2})
speech.expect("space on 一手戻る", re.escape(f"{undo_source} → {undo_target} を戻しました、{pegs_left()}."))
key("Tab", on_board=False)
speech.expect("Tab", "終了.*")
key("Tab", on_board=False)
speech.expect("Tab", re.escape("盤 canvas."), *said_of(undo_target, EMPTY, SELECT_PEG))
# 開始 starts again from the full board, and says so.
for name in ("終了", "一手戻る", "開始"):
    key("shift+Tab", on_board=False)
    speech.expect("shift+Tab", f"{name}.*")
key("space", on_board=False)
pegs = set(HOLES)
speech.expect("space on 開始", re.escape(f"先頭から、ペグ 33 本、{REMOVE_FIRST}."))
# The colouring list names the item Space flips, and says each flip.
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", ".*色分け.*", re.escape("ペグ check box not checked."))
for state in ("checked", "not checked"):
    key("space", on_board=False)
    speech.expect("space on 色分け", state)
# A start chosen: back from the list to the choice, which Shift+Tab, like
# Tab, reaches at the start chosen; the choice says its name, the news the
# pegs.
key("shift+Tab", on_board=False)
speech.expect("shift+Tab", ".*どこから.*", ".*先頭から.*", ".*selected radio button")
key("Down", on_board=False)
speech.expect("Down", ".*通過点１から.*", re.escape(f"ペグ 26 本、{SELECT_PEG}."))
key("Up", on_board=False)
speech.expect("Up", ".*先頭から.*", re.escape(f"ペグ 33 本、{REMOVE_FIRST}."))
# 終了 closes the window, and the program ends.
for name in ("色分け", "開始", "終了"):
    key("Tab", on_board=False)
    speech.expect("Tab", f".*{name}.*")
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

# How soon Orca spoke, for the record; a loaded machine may be slower, so
# this is no test.
for kind, seconds in sorted(delays.items()):
    seconds.sort()
    print(f"DELAY {kind}: median {seconds[len(seconds) // 2]:.2f} s, most {seconds[-1]:.2f} s over {len(seconds)}")

if failures:
    print(f"FAIL: {len(failures)} of Orca's answers were not as they should be")
    sys.exit(1)
print("PASS: Orca spoke the cursor's hole and what changed after every key")
