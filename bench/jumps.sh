#!/usr/bin/env bash
# Per-jump figures under Xvfb on a 3840 by 2160 screen. The game is started
# in turn as its normal window (client area 910 by 535) and maximised over
# the whole screen, and plays the same jumps each time with the mouse. For
# every jump (the chosen peg, then its target): the pixels the game sends
# to its X window (X Damage), against the area the jump changed, and the
# processor time the game took. Prints the medians side by side, with the
# ratios to their targets.
# Usage: bench/jumps.sh [BUILD_DIR] [ROUNDS] [GAME]
# GAME is the program to play (default BUILD_DIR/pegsoritea), so another
# build can be measured with this build's watcher.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
rounds=${2:-3}
game=${3:-$build_dir/pegsoritea}

source tests/lib/xvfb.sh
if ! in_rerun_under_xvfb; then
  cmake --build "$build_dir" --target pegsoritea damage_watch > /dev/null
fi
run_under_xvfb "3840x2160x24 -noreset" bash "$0" "$build_dir" "$rounds" "$game"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

exec python3 bench/jumps/play_jumps.py "$build_dir/bench/damage_watch" "$game" "$rounds"
