#!/usr/bin/env bash
# End-to-end: starts the built program on a virtual X server, checks the
# drawn board and its zoom in a screenshot, plays the opening removal with
# the real mouse, and closes the window with its close button.
# Usage: play-on-xvfb.sh PATH/TO/pegsoritea [SCREENSHOT_DIR]
# SMOKE_WM names a window manager to run first (openbox): the zoom is then
# checked against the client area of the window maximised by that manager,
# and maximising and restoring it must keep the board centred on olive.
# SMOKE_SCREEN sets the screen size (1280x1024 unless told).
set -euo pipefail
program=$1
out_dir=${2:-.}
mkdir -p "$out_dir"
screen=${SMOKE_SCREEN:-1280x1024}
wm=${SMOKE_WM:-}
tag=${wm:+-$wm}

lib=$(dirname "$0")/../lib
source "$lib/xvfb.sh"
run_under_xvfb "${screen}x24" bash "$0" "$@"

source "$lib/game-window.sh"
source "$lib/tally.sh"
wm_pid=""
if [ -n "$wm" ]; then
  start_window_manager "$wm" || exit 1
fi

start_game_window "$program"
trap 'kill $pid 2>/dev/null || true; [ -z "$wm_pid" ] || kill $wm_pid 2>/dev/null || true' EXIT
echo "window at ${X},${Y}, ${WIDTH}x${HEIGHT}${wm:+ under $wm}"
[ "$WIDTH" = 910 ] && [ "$HEIGHT" = 535 ] || { echo "FAIL: window is ${WIDTH}x${HEIGHT}, not 910x535"; exit 1; }

expect_colour() {
  local what=$1 x=$2 y=$3 want=$4 got
  got=$(colour_at "$x" "$y")
  if [ "$got" = "$want" ]; then pass; else fail "$what at ($x, $y) is $got, expected $want"; fi
}

# The zoom the start must fit: the smaller side of the maximised board area
# over 21, within 3..40. The board area is the client area less the record
# (153) and the panel (134) beside it, the guide strip (41) under it and the
# board panel's one-pixel bevel.
fit_zoom() {
  local w=$(( ($1 - 289) / 21 )) h=$(( ($2 - 43) / 21 )) z
  z=$(( w < h ? w : h ))
  z=$(( z < 3 ? 3 : z > 40 ? 40 : z ))
  echo "$z"
}

# First and last pixel that is not olive on one line of a screenshot:
# board_span FILE X Y LENGTH (h|v).
board_span() {
  local file=$1 x=$2 y=$3 length=$4 dir=$5 crop
  if [ "$dir" = h ]; then crop="${length}x1+${x}+${y}"; else crop="1x${length}+${x}+${y}"; fi
  convert "$file" -crop "$crop" +repage -depth 8 txt:- | awk -v dir="$dir" '
    /^[0-9]/ { split($1, p, "[,:]"); i = (dir == "h") ? p[1] : p[2]
               if ($3 != "#808000") { if (first == "") first = i; last = i } }
    END { if (first == "") print "none"; else print first, last }'
}

# Checks the board on the surface of the window at (wx, wy), wide by high:
# its zoom, that it is centred with olive round it, and that every hole of
# the cross holds a navy peg on a white cell. Each resize since the zoom was
# fitted may leave the board a pixel left or up (a middle on a half pixel
# rounds), so the margins on either side may differ by two per resize.
check_board() {
  local what=$1 file=$2 wx=$3 wy=$4 ww=$5 wh=$6 zoom=$7 resizes=$8
  local slack=$((2 * resizes))
  local sx=$((wx + 154)) sy=$((wy + 1)) sw=$((ww - 289)) sh=$((wh - 43))
  local mx=$((sx + sw / 2)) my=$((sy + sh / 2)) span first last seen
  span=$(board_span "$file" "$sx" "$my" "$sw" h)
  if [ "$span" = none ]; then fail "$what: no board on the middle row"; return; fi
  read -r first last <<< "$span"
  # The board is 14 units wide plus the frame's 3-pixel pen.
  seen=$(( (last - first + 1 - 3 + 7) / 14 ))
  echo "$what: surface ${sw}x${sh}, board from x=$first to $last, zoom $seen"
  if [ "$seen" = "$zoom" ]; then pass; else fail "$what: zoom $seen, expected $zoom"; fi
  local left=$first right=$((sw - 1 - last)) top bottom
  if [ $(( left - right )) -le "$slack" ] && [ $(( right - left )) -le "$slack" ] && [ "$left" -gt 0 ]; then
    pass
  else
    fail "$what: board not centred across: $left pixels left of it, $right right"
  fi
  if [ $(( 14 * zoom + 3 )) -lt "$sh" ]; then
    span=$(board_span "$file" "$mx" "$sy" "$sh" v)
    read -r top bottom <<< "$span"
    bottom=$((sh - 1 - bottom))
    if [ $(( top - bottom )) -le "$slack" ] && [ $(( bottom - top )) -le "$slack" ] && [ "$top" -gt 0 ]; then
      pass
    else
      fail "$what: board not centred down: $top pixels above it, $bottom below"
    fi
  fi
  # Olive in the surface's corners, beyond the cross.
  local corners
  corners=$(convert "$file" -depth 8 -format "%[hex:p{$((sx + 2)),$((sy + 2))}] %[hex:p{$((sx + sw - 3)),$((sy + sh - 3))}]" info:)
  if [ "$corners" = "808000 808000" ]; then pass; else fail "$what: surface corners show $corners, not olive"; fi

  # Every hole: the peg at its centre, white three quarters of a unit right.
  local cx=$((sx + (first + last) / 2)) cy=$my pixels="" holes=0 entry
  for row in 1 2 3 4 5 6 7; do
    for col in 1 2 3 4 5 6 7; do
      if { [ $row -le 2 ] || [ $row -ge 6 ]; } && { [ $col -le 2 ] || [ $col -ge 6 ]; }; then continue; fi
      local px=$((cx + 2 * zoom * (col - 4))) py=$((cy + 2 * zoom * (row - 4)))
      [ "$py" -ge "$sy" ] && [ "$py" -lt $((sy + sh)) ] || continue
      pixels+="${row}${col}:%[hex:p{$px,$py}]/%[hex:p{$((px + 3 * zoom / 4)),$py}] "
    done
  done
  for entry in $(convert "$file" -depth 8 -format "$pixels" info:); do
    holes=$((holes + 1))
    if [ "${entry#*:}" = "000080/FFFFFF" ]; then pass; else fail "$what: cell ${entry%%:*} shows ${entry#*:}, expected a navy peg on white"; fi
  done
  echo "$what: $holes holes checked"
  [ "$holes" -ge 21 ] || fail "$what: only $holes holes on the surface"
}

read -r screen_w screen_h <<< "${screen/x/ }"
import -window root -depth 8 "$out_dir/screen-start$tag.png"
convert "$out_dir/screen-start$tag.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out_dir/smoke-start$tag.png"

if [ -n "$wm" ]; then
  # Maximised by the manager: the client area it really gets, from the
  # client's own geometry (the frame is not part of it).
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  settle_game_window "$window" "${WIDTH}x${HEIGHT}+${X}+${Y}" || fail "the window did not settle maximised"
  max_x=$X max_y=$Y max_w=$WIDTH max_h=$HEIGHT
  echo "maximised client at ${max_x},${max_y}, ${max_w}x${max_h}"
  zoom=$(fit_zoom "$max_w" "$max_h")
  import -window root -depth 8 "$out_dir/screen-maximised$tag.png"
  check_board "maximised" "$out_dir/screen-maximised$tag.png" "$max_x" "$max_y" "$max_w" "$max_h" "$zoom" 2
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  settle_game_window "$window" "${max_w}x${max_h}+${max_x}+${max_y}" || fail "the window did not settle restored"
  [ "$WIDTH" = 910 ] && [ "$HEIGHT" = 535 ] || fail "restored window is ${WIDTH}x${HEIGHT}, not 910x535"
  import -window root -depth 8 "$out_dir/screen-restored$tag.png"
  check_board "restored" "$out_dir/screen-restored$tag.png" "$X" "$Y" "$WIDTH" "$HEIGHT" "$zoom" 3
else
  # No manager: the window took the whole screen as its maximised area.
  zoom=$(fit_zoom "$screen_w" "$screen_h")
fi
echo "expected zoom $zoom"
check_board "start" "$out_dir/screen-start$tag.png" "$X" "$Y" "$WIDTH" "$HEIGHT" "$zoom" 1
expect_colour "record box" $((X + 50)) $((Y + 300)) "#80FFFF"
expect_colour "guide strip" $((X + 174)) $((Y + 520)) "#808000"

# Take the centre peg off: the middle of the board on the middle row.
span=$(board_span "$out_dir/screen-start$tag.png" $((X + 154)) $((Y + 1 + 246)) 621 h)
read -r first last <<< "$span"
cx=$((X + 154 + (first + last) / 2))
cy=$((Y + 1 + 246))
xdotool mousemove "$cx" "$cy" click 1
centre_emptied() { [ "$(colour_at "$cx" "$cy")" = "#FFFFFF" ]; }
wait_until 30 centre_emptied || true
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out_dir/smoke-removed$tag.png"
expect_colour "centre hole after the removal" "$cx" "$cy" "#FFFFFF"

# Close with the close button (panel right, bottom).
xdotool mousemove $((X + 776 + 1 + 20 + 48)) $((Y + 460 + 41 + 15)) click 1
program_ended() { ! kill -0 "$pid" 2>/dev/null; }
if ! wait_until 30 program_ended; then
  fail "the close button did not end the program"
else
  pass
fi

tally_verdict "smoke${wm:+ under $wm}"
