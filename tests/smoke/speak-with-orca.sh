#!/usr/bin/env bash
# End-to-end with the screen reader itself: the built program under openbox
# on a virtual X server, with Debian's Orca running in a D-Bus session with
# the accessibility bus, speaking through speech-dispatcher and espeak-ng
# into a PulseAudio null sink (without a sound server speech-dispatcher
# hangs after an utterance or two). speak-with-orca.py plays a whole game
# by keys and checks Orca's words after each key.
# Usage: speak-with-orca.sh PATH/TO/pegsoritea [OUT_DIR]
set -euo pipefail
program=$(realpath "$1")
out_dir=$(realpath -m "${2:-.}")
mkdir -p "$out_dir"
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../lib/xvfb.sh"
run_under_xvfb 1280x1024x24 dbus-run-session -- bash "$0" "$@"
source "$here/../lib/private-session.sh"
source "$here/../lib/game-window.sh"

use_private_session
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_null_sink_server speech "$out_dir/orca-pulseaudio.log" || exit 1

# Started here, in the foreground, so that Orca finds it and starts no
# server of its own that this script would not know to stop.
speech-dispatcher --run-single --timeout 0 > "$out_dir/speech-dispatcher.log" 2>&1 &
pids+=($!)
wait_until 20 test -S "$run_dir/speech-dispatcher/speechd.sock" \
  || { echo "FAIL: speech-dispatcher did not start"; cat "$out_dir/speech-dispatcher.log"; exit 1; }

start_window_manager openbox || exit 1
pids+=($wm_pid)

speech_log=$out_dir/orca-speech.log
rm -f "$speech_log"
/usr/bin/python3 "$here/orca-with-log.py" "$speech_log" > "$out_dir/orca.log" 2>&1 &
pids+=($!)
wait_until 60 grep -q "SPEECH OUTPUT: 'Screen reader on" "$speech_log" \
  || { echo "FAIL: Orca did not start"; cat "$out_dir/orca.log"; exit 1; }

# Orca has switched the desktop's accessibility on; the program's bridge
# to it reads that when it starts.
"$program" > "$out_dir/orca-game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
/usr/bin/python3 "$here/speak-with-orca.py" "$speech_log" "$game_pid"
