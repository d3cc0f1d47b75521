#!/usr/bin/env bash
# Start-up figures under Xvfb: for the game and for a minimal Qt window,
# taken in turn, the time from the process start to the window mapped and
# drawn, and the resident memory 2 s after start. Prints medians and ratios.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
runs=${2:-7}

if [ -z "${STARTUP_INSIDE_XVFB:-}" ]; then
  cmake --build "$build_dir" --target pegsolitaire minimal_qt_window startup_watch > /dev/null
  export STARTUP_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build_dir" "$runs"
fi
unset QT_QPA_PLATFORM

watch=$build_dir/bench/startup_watch
results=$(mktemp)
for i in $(seq 1 "$runs"); do
  # The game: the centre hole's navy peg, 1 px inside the board panel right
  # of the 153 px record, at the middle of the 621 by 492 surface.
  echo "game $("$watch" 463 247 000080 "$build_dir/pegsolitaire")" >> "$results"
  # The baseline: its plain window background.
  echo "baseline $("$watch" 10 10 efefef "$build_dir/bench/minimal_qt_window")" >> "$results"
done

python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    f = line.split()
    rows.setdefault(f[0], []).append((float(f[2]), float(f[4]), int(f[6])))
def med(name, i):
    return statistics.median(r[i] for r in rows[name])
print(f"runs: {len(rows['game'])} each, alternating")
for label, i in (("mapped (ms)", 0), ("drawn (ms)", 1), ("RSS at 2 s (kB)", 2)):
    g, b = med("game", i), med("baseline", i)
    print(f"{label:18} game {g:9.1f}  baseline {b:9.1f}  ratio {g / b:5.2f}  difference {g - b:9.1f}")
PY
rm -f "$results"
