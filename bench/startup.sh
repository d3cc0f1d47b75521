#!/usr/bin/env bash
# Start-up figures under Xvfb: for the game and two baselines, an empty Qt
# window and one that shows a line of Japanese in IPAGothic, taken in turn,
# the time from the process start to the window mapped and drawn, and the
# resident memory 2 s after start. Prints the medians and the fastest runs,
# with the ratios of the game to each baseline, for two cases:
#  - bare: the X server alone, no window manager, no session bus;
#  - desktop: as players run it, under openbox and with a D-Bus session bus.
# Other builds of the game given as NAME=PROGRAM are taken in the same turns,
# and printed beside the game with their median difference from it, round
# by round: that is how a change to the start is weighed.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [NAME=PROGRAM ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
runs=${2:-21}
shift $(($# < 2 ? $# : 2))
others=("$@")

case "${STARTUP_STAGE:-}" in
"")
  cmake --build "$build_dir" --target pegsoritea minimal_qt_window japanese_label_window startup_watch > /dev/null
  for case_name in bare desktop; do
    # -noreset: a server that resets when its last client leaves refuses
    # the next run's connection for a moment.
    STARTUP_STAGE=server STARTUP_CASE=$case_name \
      xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$build_dir" "$runs" "${others[@]}"
  done
  exit 0
  ;;
server)
  if [ "$STARTUP_CASE" = desktop ]; then
    openbox > /dev/null 2>&1 &
    for _ in $(seq 1 100); do
      wmctrl -m > /dev/null 2>&1 && break
      sleep 0.1
    done
    wmctrl -m > /dev/null 2>&1 || { echo "openbox did not start" >&2; exit 1; }
    # The bus daemon's one complaint when it may not raise its file limit,
    # as a user's may not either, says nothing about the start.
    STARTUP_STAGE=rounds exec dbus-run-session -- bash "$0" "$build_dir" "$runs" "${others[@]}" \
      2> >(grep -v "Failed to set fd limit" >&2)
  fi
  unset DBUS_SESSION_BUS_ADDRESS
  STARTUP_STAGE=rounds exec bash "$0" "$build_dir" "$runs" "${others[@]}"
  ;;
esac

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

watch=$build_dir/bench/startup_watch
# With three processors or more, the X server (and the window manager)
# keep the first and the programs the others, so that neither waits for the
# other's core. With fewer the scheduler shares them out: pinned to one
# core, a program could not set fontconfig up on a second thread while it
# starts, as it does on any desktop. STARTUP_PIN=1 pins even then,
# STARTUP_PIN=0 never.
pin=()
pin_default=0
[ "$(nproc)" -ge 3 ] && pin_default=1
if [ "${STARTUP_PIN:-$pin_default}" != 0 ] && [ "$(nproc)" -ge 2 ] && command -v taskset > /dev/null && command -v pgrep > /dev/null; then
  for server in $(pgrep -f "^Xvfb ${DISPLAY} " || true) $(pgrep -x openbox || true); do
    taskset -p -c 0 "$server" > /dev/null || true
  done
  pin=(taskset -c "1-$(($(nproc) - 1))")
fi

# What each program is watched for. The game: the centre hole's navy peg,
# 1 px inside the board panel right of the 153 px record, at the middle of
# the 621 by 492 surface (the window starts at its normal size in both
# cases). The empty window: its plain background. The Japanese label: its
# olive background.
programs=("game 463 247 000080 $build_dir/pegsoritea"
  "empty 10 10 efefef $build_dir/bench/minimal_qt_window"
  "label 10 10 808000 $build_dir/bench/japanese_label_window")
for other in "${others[@]}"; do
  programs+=("${other%%=*} 463 247 000080 ${other#*=}")
done

# One start of each first, not counted: the disk caches, the font caches
# and, on the desktop, the accessibility bus that the session starts on the
# first program's request are then as warm as on a desktop in use.
for entry in "${programs[@]}"; do
  read -r _ dx dy colour program <<< "$entry"
  "${pin[@]}" "$watch" "$dx" "$dy" "$colour" "$program" > /dev/null || true
done

results=$(mktemp)
cpu_before=$(head -1 /proc/stat 2>/dev/null || true)
for i in $(seq 1 "$runs"); do
  for entry in "${programs[@]}"; do
    read -r name dx dy colour program <<< "$entry"
    echo "$i $name $("${pin[@]}" "$watch" "$dx" "$dy" "$colour" "$program")" >> "$results"
  done
done
cpu_after=$(head -1 /proc/stat 2>/dev/null || true)

python3 - "$results" "$STARTUP_CASE" "$cpu_before" "$cpu_after" <<'PY'
import statistics, sys
results, case, cpu_before, cpu_after = sys.argv[1:5]
# The game's picture on this 1280 by 1024 screen with no window manager: the
# maximised board area, the screen less the record box, the right-hand
# panel and the guide strip, 4 bytes a pixel. Under a manager the maximised
# area is smaller, so the budget is a little looser there.
picture_kb = (1280 - 153 - 134) * (1024 - 41) * 4 / 1024
rows = {}
order = []
for line in open(results):
    f = line.split()
    if f[1] not in rows:
        order.append(f[1])
    rows.setdefault(f[1], {})[int(f[0])] = (float(f[3]), float(f[5]), int(f[7]))
def med(name, i):
    return statistics.median(r[i] for r in rows[name].values())
def fastest(name, i):
    return min(r[i] for r in rows[name].values())
title = {"bare": "bare: Xvfb alone, no window manager, no session bus",
         "desktop": "desktop: Xvfb with openbox and a D-Bus session bus"}[case]
print(f"== {title}")
print(f"runs: {len(rows['game'])} each, taken in turn: {', '.join(order)}")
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
others = [n for n in order if n not in ("game", "empty", "label")]
if others:
    # Each round's difference from the game's run next to it: slow spells
    # of the machine fall on both, so this is steadier than two medians.
    print("other builds of the game, drawn (ms): median, and median of (other - game) by round")
    for name in others:
        diffs = [rows[name][k][1] - rows["game"][k][1] for k in rows[name] if k in rows["game"]]
        print(f"  {name:24} {med(name, 1):7.1f}  {statistics.median(diffs):+6.1f}")
budget = med("label", 2) + picture_kb + 5 * 1024
# On a virtual machine the host may run other guests on the processors this
# one was given: the share of the time the processors were busy or wanted
# and the host kept them is time every program's start waited for, as much
# more as it has threads that want to run at once.
before, after = cpu_before.split()[1:], cpu_after.split()[1:]
if len(before) >= 8 and len(after) >= 8:
    user, nice, system, idle, iowait, irq, softirq, steal = (int(b) - int(a) for a, b in zip(before[:8], after[:8]))
    wanted = user + nice + system + irq + softirq + steal
    if wanted > 0:
        print(f"processor time taken by the host while busy or wanted: {100 * steal / wanted:.0f}%")
print(f"memory budget: label {med('label', 2):.0f} kB + picture {picture_kb:.0f} kB + 5 MB = {budget:.0f} kB;"
      f" game {med('game', 2):.0f} kB")
PY
rm -f "$results"
