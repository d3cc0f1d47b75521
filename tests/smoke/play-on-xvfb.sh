#!/usr/bin/env bash
# End-to-end: starts the built program on a virtual X server, checks the
# drawn board in a screenshot, plays the opening removal with the real
# mouse, and closes the window with its close button.
# Usage: play-on-xvfb.sh PATH/TO/pegsolitaire [SCREENSHOT_DIR]
set -euo pipefail
program=$1
out_dir=${2:-.}
mkdir -p "$out_dir"

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/../../scripts/lib/start-game-window.sh"
start_game_window "$program"
echo "window at ${X},${Y}, ${WIDTH}x${HEIGHT}"
[ "$WIDTH" = 910 ] && [ "$HEIGHT" = 535 ] || { echo "FAIL: window is ${WIDTH}x${HEIGHT}, not 910x535"; exit 1; }

passed=0
failed=0
# The hex colour of a screen pixel, as #RRGGBB.
colour_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
expect_colour() {
  local what=$1 x=$2 y=$3 want=$4 got
  got=$(colour_at "$x" "$y")
  if [ "$got" = "$want" ]; then
    passed=$((passed + 1))
  else
    echo "FAIL: $what at ($x, $y) is $got, expected $want"
    failed=$((failed + 1))
  fi
}

# The surface starts one pixel inside the board panel, right of the record.
sx=$((X + 154))
sy=$((Y + 1))
# Zoom 40, the centre hole near the middle of the 621 by 492 surface.
cx=$((sx + 309))
cy=$((sy + 246))
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out_dir/smoke-start.png"
# Every hole of the cross holds a navy peg on a white cell.
pixels=""
for row in 1 2 3 4 5 6 7; do
  for col in 1 2 3 4 5 6 7; do
    if { [ $row -le 2 ] || [ $row -ge 6 ]; } && { [ $col -le 2 ] || [ $col -ge 6 ]; }; then continue; fi
    px=$((cx - X + 80 * (col - 4)))
    py=$((cy - Y + 80 * (row - 4)))
    pixels+="${row}${col}:%[hex:p{$px,$py}]/%[hex:p{$((px + 30)),$py}] "
  done
done
holes=0
for entry in $(convert "$out_dir/smoke-start.png" -depth 8 -format "$pixels" info:); do
  holes=$((holes + 1))
  if [ "${entry#*:}" = "000080/FFFFFF" ]; then
    passed=$((passed + 1))
  else
    echo "FAIL: cell ${entry%%:*} shows ${entry#*:}, expected a navy peg on white"
    failed=$((failed + 1))
  fi
done
[ "$holes" -eq 33 ] || { echo "FAIL: checked $holes holes, not 33"; failed=$((failed + 1)); }
expect_colour "olive beside the cross" $((cx - 200)) $((cy - 200)) "#808000"
expect_colour "record box" $((X + 50)) $((Y + 300)) "#80FFFF"
expect_colour "guide strip" $((sx + 20)) $((Y + 520)) "#808000"

# Take the centre peg off.
xdotool mousemove "$cx" "$cy" click 1
sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out_dir/smoke-removed.png"
expect_colour "centre hole after the removal" "$cx" "$cy" "#FFFFFF"

# Close with the close button (panel right, bottom).
xdotool mousemove $((X + 776 + 1 + 20 + 48)) $((Y + 460 + 41 + 15)) click 1
for _ in $(seq 1 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
  echo "FAIL: the close button did not end the program"
  failed=$((failed + 1))
else
  passed=$((passed + 1))
fi
trap - EXIT

echo "smoke: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
