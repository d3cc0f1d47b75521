#!/usr/bin/env bash
# End-to-end: the game runs natively on a Wayland compositor (weston, no
# XWayland), where Qt has no bell, and its beeps must be heard: they are
# recorded from a PulseAudio null sink and counted. A refused click makes
# one sound; the consolation, two, before its box.
# weston runs on a virtual X server through its X11 backend, only so that
# the X server's pointer (xdotool) can click: the game itself sees Wayland.
# Usage: sounds-on-weston.sh PATH/TO/pegsoritea [OUT_DIR]
set -euo pipefail
program=$(realpath "$1")
out_dir=$(realpath -m "${2:-.}")
mkdir -p "$out_dir"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/xvfb.sh"
run_under_xvfb 1280x1024x24 bash "$0" "$@"
source "$here/../lib/tally.sh"
source "$here/../lib/screen.sh"
source "$here/../lib/wait-until.sh"

source "$here/../lib/private-session.sh"
use_private_session

weston --backend=x11-backend.so --shell=kiosk-shell.so --width=1280 --height=1024 \
  --socket=wayland-peg --idle-time=0 > "$out_dir/weston.log" 2>&1 &
pids+=($!)
start_null_sink_server peg "$out_dir/pulseaudio.log" || exit 1
wait_until 60 test -S "$run_dir/wayland-peg" || { echo "FAIL: weston did not start"; cat "$out_dir/weston.log"; exit 1; }
# The sink the game's sounds go to. Each act is recorded on its own from
# the sink's monitor, so what it sounded is counted apart from the others.
pactl set-default-sink peg
# Silence played into the sink all along keeps it running, so a recording's
# clock is the wall clock from its start: a sound's time in it is its delay.
pacat -d peg --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 < /dev/zero &
pids+=($!)
sink_running() { pactl list short sinks | awk '$2 == "peg" && $NF == "RUNNING" { found = 1 } END { exit !found }'; }
wait_until 60 sink_running || { echo "FAIL: the sink does not run"; exit 1; }
# recording_flows FILE: the recorder has written samples into FILE, past
# the header.
recording_flows() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -gt 1024 ]; }
# A first recording of the monitor starts it late: one thrown away once
# its samples flow, so that a recording's time is the time since it was
# started.
parecord -d peg.monitor --latency-msec=20 --file-format=wav "$run_dir/warm-up.wav" &
warm_up=$!
pids+=($warm_up)
wait_until 60 recording_flows "$run_dir/warm-up.wav" || true
kill -INT "$warm_up"
wait "$warm_up" 2>/dev/null || true
recorder=""
# start_recording NAME: records into NAME.wav from now on.
start_recording() {
  parecord -d peg.monitor --latency-msec=20 --file-format=wav --format=s16le --rate=44100 --channels=1 \
    "$out_dir/$1.wav" &
  recorder=$!
  recording_started=$(date +%s.%N)
  pids+=($recorder)
  wait_until 60 recording_flows "$out_dir/$1.wav" || true
}
# The time since the recording started, in seconds.
into_recording() { awk -v now="$(date +%s.%N)" -v from="$recording_started" 'BEGIN { printf "%.3f", now - from }'; }
# sounds_over COUNT FILE: at least COUNT sounds in the recording so far,
# and a second and a half of silence after the last.
sounds_over() {
  local report
  report=$(/usr/bin/python3 "$here/count-sounds.py" --quiet-for 1.5 "$2" 2>/dev/null) || return 1
  [ "$(tail -n 1 <<< "$report")" -ge "$1" ]
}
# expect_sounds COUNT NAME: the sounds recorded since start_recording, once
# they are over, with their times in the recording.
expect_sounds() {
  wait_until 30 sounds_over "$1" "$out_dir/$2.wav" || true
  kill -INT "$recorder"
  wait "$recorder" 2>/dev/null || true
  local report count
  report=$(/usr/bin/python3 "$here/count-sounds.py" "$out_dir/$2.wav")
  count=$(tail -n 1 <<< "$report")
  echo "$2: $count sounds, the click at about $acted_at s"
  head -n -1 <<< "$report"
  if [ "$count" = "$1" ]; then pass; else fail "$2 made $count sounds, not $1"; fi
}

# The compositor's window on the X screen; the game fills its output.
info=$(xwininfo -id "$(xdotool search --sync --class weston | head -n 1)")
ox=$(sed -n 's/^ *Absolute upper-left X: *//p' <<< "$info")
oy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<< "$info")
peg='#000080'
game=""
# start_game [VAR=VALUE...]: the game natively on Wayland, with no way to
# reach the X server; once it shows the full cross, its board is found by
# its pegs. The compositor may show one frame at the window's normal size
# before it makes it fill the output, so the board counts as found once two
# shots in a row put it in the same place.
start_game() {
  env -u DISPLAY WAYLAND_DISPLAY=wayland-peg QT_QPA_PLATFORM=wayland "$@" "$program" >> "$out_dir/game.log" 2>&1 &
  game=$!
  pids+=($game)
  board="" seen=""
  wait_until 60 board_found ||
    { echo "FAIL: no board on the compositor"; import -window root "$out_dir/weston.png"; cat "$out_dir/game.log"; exit 1; }
  read -r board_x board_y pitch <<< "$board"
  echo "board centre at ($board_x, $board_y), cells $pitch pixels apart"
}
# Sets board to the place of the full board once two shots in a row agree.
board_found() {
  seen=$(import -window root -depth 8 ppm:- | /usr/bin/python3 "$here/find-board.py" /dev/stdin 2>/dev/null) || seen=""
  [ -n "$seen" ] && [ "$seen" = "$board" ] && return 0
  board=$seen
  return 1
}
cell_x() { echo $((board_x + ($1 % 10 - 4) * pitch)); }
cell_y() { echo $((board_y + ($1 / 10 - 4) * pitch)); }
has_peg() { [ "$(colour_at "$(cell_x "$1")" "$(cell_y "$1")")" = "$peg" ]; }
# pegs_show CELL... : each cell shows a peg, or none where the cell is
# written with a ! before it.
pegs_show() {
  local cell
  for cell in "$@"; do
    if [ "${cell#!}" != "$cell" ]; then ! has_peg "${cell#!}" || return 1; else has_peg "$cell" || return 1; fi
  done
}
# The pointer then moves off the board, so that it hides no peg. The caller
# waits for what the click shows.
click_cell() {
  xdotool mousemove "$(cell_x "$1")" "$(cell_y "$1")" click 1 mousemove "$board_x" $((oy + 2))
}

start_game
# The full board's opening: the centre's peg comes off, and a second click
# on the empty centre is refused.
click_cell 44
wait_until 30 pegs_show !44 || { echo "FAIL: the first click took no peg off"; exit 1; }
start_recording refused-click
acted_at=$(into_recording)
click_cell 44
expect_sounds 1 refused-click

# The fourth waypoint (its row in the start-position choice, 113 pixels
# down the panel, which the game's window puts at the output's right edge);
# three jumps leave eight pegs and none can jump.
xdotool mousemove $((ox + 1280 - 134 + 20)) $((oy + 113)) click 1
wait_until 30 pegs_show 34 !36 ||
  { echo "FAIL: the fourth waypoint did not start"; exit 1; }
for jump in "34 36" "43 41"; do
  read -r from to <<< "$jump"
  click_cell "$from"
  click_cell "$to"
  wait_until 30 pegs_show "!$from" "$to" || true
done
click_cell 45
start_recording consolation
acted_at=$(into_recording)
click_cell 47
expect_sounds 2 consolation
import -window root "$out_dir/consolation.png"
kill "$game"
wait "$game" 2>/dev/null || true

# With no sound server to reach, a refused click is silent and changes
# nothing else: no error box comes up, and the next clicks are answered
# at once (a box would be modal and take them).
start_game PULSE_SERVER="unix:$run_dir/no-sound-server"
click_cell 44
wait_until 30 pegs_show !44 || true
click_cell 44
click_cell 42
click_cell 44
if wait_until 30 pegs_show 44 !43 !42; then
  pass
else
  fail "without a sound server, the jump after a refused click did not happen"
  import -window root "$out_dir/no-sound-server.png"
fi

tally_verdict
