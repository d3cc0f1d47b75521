#!/usr/bin/env bash
# Resident memory 3 s after start, the game against a one-label Qt window
# (the guide text in IPAGothic, bench/startup/JapaneseLabelWindow.cpp), on a
# 1280 by 1024 and on a 3840 by 2160 screen, each under openbox with a D-Bus
# session bus as players run it. The programs are started in turn, RUNS
# times each; printed are the medians of the RSS (from smaps_rollup), of the
# threads and of the shared objects mapped, and the game's difference from
# the label. Other builds of the game given as NAME=PROGRAM are taken in the
# same turns and printed beside it.
# Usage: bench/memory.sh [BUILD_DIR] [RUNS] [NAME=PROGRAM ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
runs=${2:-5}
shift $(($# < 2 ? $# : 2))
others=("$@")

source tests/lib/xvfb.sh
case "${MEMORY_STAGE:-}" in
"")
  cmake --build "$build_dir" --target pegsoritea japanese_label_window > /dev/null
  for screen in 1280x1024 3840x2160; do
    MEMORY_STAGE=server MEMORY_SCREEN=$screen \
      xvfb_run "${screen}x24 -noreset" bash "$0" "$build_dir" "$runs" "${others[@]}"
  done
  exit 0
  ;;
server)
  source tests/lib/game-window.sh
  start_window_manager openbox || exit 1
  # The bus daemon's one complaint when it may not raise its file limit
  # says nothing about memory.
  MEMORY_STAGE=rounds exec dbus-run-session -- bash "$0" "$build_dir" "$runs" "${others[@]}" \
    2> >(grep -v "Failed to set fd limit" >&2)
  ;;
esac

source tests/lib/wait-until.sh
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

programs=("game $build_dir/pegsoritea" "label $build_dir/bench/japanese_label_window")
for other in "${others[@]}"; do
  programs+=("${other%%=*} ${other#*=}")
done

# measure PROGRAM: prints "RSS_KB THREADS OBJECTS" 3 s after its start, once
# its window is mapped.
measure() {
  local start pid left status
  start=$(date +%s%N)
  "$1" > /dev/null 2> "$errors" &
  pid=$!
  wait_until 5 xdotool search --onlyvisible --pid "$pid" > /dev/null 2>&1 || true
  left=$((3000 - ($(date +%s%N) - start) / 1000000))
  [ "$left" -le 0 ] || sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
  if ! kill -0 "$pid" 2> /dev/null; then
    wait "$pid" && status=0 || status=$?
    echo "$1 ended before 3 s, with status $status:" >&2
    tail -n 5 "$errors" >&2
    exit 1
  fi
  echo "$(awk '/^Rss:/ { print $2 }' "/proc/$pid/smaps_rollup")" \
    "$(ls "/proc/$pid/task" | wc -l)" \
    "$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | sort -u | wc -l)"
  kill "$pid"
  wait "$pid" 2> /dev/null || true
}

errors=$(mktemp)
# One start of each first, not counted, so that the caches are as warm for
# the first counted run as for the last.
for entry in "${programs[@]}"; do
  read -r _ program <<< "$entry"
  measure "$program" > /dev/null
done

results=$(mktemp)
for i in $(seq 1 "$runs"); do
  for entry in "${programs[@]}"; do
    read -r name program <<< "$entry"
    figures=$(measure "$program")
    echo "$i $name $figures" >> "$results"
  done
done

python3 - "$results" "$MEMORY_SCREEN" <<'PY'
import statistics, sys
results, screen = sys.argv[1:3]
rows, order = {}, []
for line in open(results):
    i, name, rss, threads, objects = line.split()
    if name not in rows:
        order.append(name)
    rows.setdefault(name, []).append((int(rss), int(threads), int(objects)))
def med(name, k):
    return statistics.median(r[k] for r in rows[name])
label = med("label", 0)
print(f"== {screen}, openbox and a D-Bus session bus; {len(rows['label'])} runs each, in turn: {', '.join(order)}")
width = max(len(name) for name in order)
print(f"{'':{width}} {'RSS at 3 s (kB)':>16} {'over label (kB)':>16} {'threads':>8} {'objects':>8}")
for name in order:
    print(f"{name:{width}} {med(name, 0):16.0f} {med(name, 0) - label:+16.0f} {med(name, 1):8.0f} {med(name, 2):8.0f}")
target = {"1280x1024": 5, "3840x2160": 8}.get(screen)
if target:
    game = med("game", 0)
    print(f"target: the game at most label + {target} MB = {label + target * 1024:.0f} kB; "
          f"the game is label {game - label:+.0f} kB ({(game - label) / 1024:+.1f} MB)")
PY
rm -f "$results" "$errors"
