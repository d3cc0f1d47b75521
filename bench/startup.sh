#!/usr/bin/env bash
# Start-up figures under Xvfb: for the game and two baselines, an empty Qt
# window and one that shows a line of Japanese in IPAGothic, taken in turn,
# the time from the process start to the window mapped and drawn, and the
# resident memory 2 s after start. Prints the medians and the fastest runs,
# with the ratios of the game to each baseline.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
runs=${2:-7}

if [ -z "${STARTUP_INSIDE_XVFB:-}" ]; then
  cmake --build "$build_dir" --target pegsoritea minimal_qt_window japanese_label_window startup_watch > /dev/null
  export STARTUP_INSIDE_XVFB=1
  # -noreset: a server that resets when its last client leaves refuses
  # the next run's connection for a moment.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$build_dir" "$runs"
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

watch=$build_dir/bench/startup_watch
# With three processors or more, the X server keeps the first and the
# programs the others, so that neither waits for the other's core. With
# fewer the scheduler shares them out: pinned to one core, a program could
# not set fontconfig up on a second thread while it starts, as it does on
# any desktop. STARTUP_PIN=1 pins even then, STARTUP_PIN=0 never.
pin=()
pin_default=0
[ "$(nproc)" -ge 3 ] && pin_default=1
if [ "${STARTUP_PIN:-$pin_default}" != 0 ] && [ "$(nproc)" -ge 2 ] && command -v taskset > /dev/null && command -v pgrep > /dev/null; then
  for server in $(pgrep -f "^Xvfb ${DISPLAY} " || true); do taskset -p -c 0 "$server" > /dev/null || true; done
  pin=(taskset -c "1-$(($(nproc) - 1))")
fi
results=$(mktemp)
cpu_before=$(head -1 /proc/stat 2>/dev/null || true)
for i in $(seq 1 "$runs"); do
  # The game: the centre hole's navy peg, 1 px inside the board panel right
  # of the 153 px record, at the middle of the 621 by 492 surface.
  echo "game $("${pin[@]}" "$watch" 463 247 000080 "$build_dir/pegsoritea")" >> "$results"
  # The empty window: its plain background.
  echo "empty $("${pin[@]}" "$watch" 10 10 efefef "$build_dir/bench/minimal_qt_window")" >> "$results"
  # The Japanese label: its olive background.
  echo "label $("${pin[@]}" "$watch" 10 10 808000 "$build_dir/bench/japanese_label_window")" >> "$results"
done

cpu_after=$(head -1 /proc/stat 2>/dev/null || true)

python3 - "$results" "$cpu_before" "$cpu_after" <<'PY'
import statistics, sys
# The game's picture on this 1280 by 1024 screen with no window manager: the
# maximised board area, the screen less the record box, the right-hand
# panel and the guide strip, 4 bytes a pixel.
picture_kb = (1280 - 153 - 134) * (1024 - 41) * 4 / 1024
rows = {}
for line in open(sys.argv[1]):
    f = line.split()
    rows.setdefault(f[0], []).append((float(f[2]), float(f[4]), int(f[6])))
def med(name, i):
    return statistics.median(r[i] for r in rows[name])
def fastest(name, i):
    return min(r[i] for r in rows[name])
print(f"runs: {len(rows['game'])} each, alternating game, empty window, Japanese label")
print("medians")
for label, i in (("mapped (ms)", 0), ("drawn (ms)", 1), ("RSS at 2 s (kB)", 2)):
    g, e, j = med("game", i), med("empty", i), med("label", i)
    print(f"{label:16} game {g:9.1f}  empty {e:9.1f}  label {j:9.1f}  "
          f"game/label {g / j:5.2f}  game/empty {g / e:5.2f}  label/empty {j / e:5.2f}")
# A busy machine adds its delays to every program alike, which pulls the
# median ratios towards 1; the fastest runs show the programs' own costs.
print("fastest runs")
for label, i in (("mapped (ms)", 0), ("drawn (ms)", 1)):
    g, e, j = fastest("game", i), fastest("empty", i), fastest("label", i)
    print(f"{label:16} game {g:9.1f}  empty {e:9.1f}  label {j:9.1f}  "
          f"game/label {g / j:5.2f}  game/empty {g / e:5.2f}  label/empty {j / e:5.2f}")
budget = med("label", 2) + picture_kb + 5 * 1024
# On a virtual machine the host may run other guests on the processors this
# one was given: the share of the time the processors were busy or wanted
# and the host kept them is time every program's start waited for, as much
# more as it has threads that want to run at once.
before, after = sys.argv[2].split()[1:], sys.argv[3].split()[1:]
if len(before) >= 8 and len(after) >= 8:
    user, nice, system, idle, iowait, irq, softirq, steal = (int(b) - int(a) for a, b in zip(before[:8], after[:8]))
    wanted = user + nice + system + irq + softirq + steal
    if wanted > 0:
        print(f"processor time taken by the host while busy or wanted: {100 * steal / wanted:.0f}%")
print(f"memory budget: label {med('label', 2):.0f} kB + picture {picture_kb:.0f} kB + 5 MB = {budget:.0f} kB;"
      f" game {med('game', 2):.0f} kB")
PY
rm -f "$results"
