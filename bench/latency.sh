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
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
rounds=${2:-20}
game=${3:-$build_dir/pegsoritea}

source tests/lib/xvfb.sh
if [ -z "${LATENCY_SCREEN:-}" ]; then
  cmake --build "$build_dir" --target pegsoritea latency_watch minimal_qt_window > /dev/null
  LATENCY_SCREEN=normal xvfb_run "1280x1024x24 -noreset" bash "$0" "$build_dir" "$rounds" "$game" normal
  LATENCY_SCREEN=4k xvfb_run "3840x2160x24 -noreset" bash "$0" "$build_dir" "$rounds" "$game" maximised scale2
  exit 0
fi
source tests/lib/game-window.sh
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
shift 3
start_window_manager openbox || exit 1
trap 'kill "$wm_pid" 2> /dev/null || true' EXIT
python3 bench/latency/play_latency.py "$build_dir/bench/latency_watch" "$game" "$build_dir/bench/minimal_qt_window" \
  "$rounds" "$@"
