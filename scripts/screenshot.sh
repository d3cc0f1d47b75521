#!/usr/bin/env bash
# Takes the README's screenshot: the game as it starts, on a virtual X
# server, cropped to the window. Usage: screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}

source tests/lib/xvfb.sh
if ! in_rerun_under_xvfb; then
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build build --target pegsoritea
fi
# A 1024 by 768 screen: the zoom fitted to it at start (34) shows the
# whole board in the normal-size window.
run_under_xvfb 1024x768x24 bash "$0" "$@"

source tests/lib/game-window.sh
start_game_window build/pegsoritea
mkdir -p "$(dirname "$out")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "saved $out (${WIDTH}x${HEIGHT})"
