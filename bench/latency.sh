#!/usr/bin/env bash
# Latency figures under Xvfb and openbox: for every action of the game
# (choose, jump, undo, new game, start choice, each colouring on and off,
# maximise, restore), the time from the XTest click, or from the maximise
# or restore asked of the window manager, to the last drawing X Damage
# reports on the game's window; the median and p95 over the rounds. Three
# cases: the normal window on a 1280 by 1024 screen, the window maximised
# on 3840 by 2160, and the same at QT_SCALE_FACTOR=2. Maximise and restore
# are set beside a minimal Qt window of the game's normal size on the same
# screen under the same window manager, in the same run.
# Usage: bench/latency.sh [BUILD_DIR] [ROUNDS] [GAME]
# GAME is the program to time (default BUILD_DIR/pegsoritea).
# LATENCY_DISPLAY=N runs the X servers on display N instead of a free one.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
rounds=${2:-20}
game=${3:-$build_dir/pegsoritea}

if [ -z "${LATENCY_INSIDE_XVFB:-}" ]; then
  cmake --build "$build_dir" --target pegsoritea latency_watch minimal_qt_window > /dev/null
  export LATENCY_INSIDE_XVFB=1
  display=(-a)
  [ -n "${LATENCY_DISPLAY:-}" ] && display=(-n "$LATENCY_DISPLAY")
  xvfb-run "${display[@]}" -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$build_dir" "$rounds" "$game" normal
  xvfb-run "${display[@]}" -s "-screen 0 3840x2160x24 -noreset" bash "$0" "$build_dir" "$rounds" "$game" maximised scale2
  exit 0
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
shift 3
openbox > /dev/null 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2> /dev/null || true' EXIT
# Until the manager owns the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.1
done
python3 bench/latency/play_latency.py "$build_dir/bench/latency_watch" "$game" "$build_dir/bench/minimal_qt_window" \
  "$rounds" "$@"
