#!/usr/bin/env bash
# End-to-end with the screen reader itself: the built program under openbox
# on a virtual X server, with Debian's Orca running in a D-Bus session with
# the accessibility bus, speaking through speech-dispatcher and espeak-ng
# into a PulseAudio null sink (without a sound server speech-dispatcher
# hangs after an utterance or two). speak_with_orca.py plays a whole game
# by keys and checks Orca's words after each key.
# Usage: speak-with-orca.sh PATH/TO/pegsoritea [OUT_DIR]
set -euo pipefail
program=$(realpath "$1")
out_dir=$(realpath -m "${2:-.}")
mkdir -p "$out_dir"
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ORCA_INSIDE_XVFB:-}" ]; then
  export ORCA_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi

# Everything the sound server, the speech server, Orca and the game make
# lives in a directory of this run, and goes with it.
run_dir=$(mktemp -d)
chmod 700 "$run_dir"
export XDG_RUNTIME_DIR=$run_dir HOME=$run_dir XDG_CONFIG_HOME=$run_dir/config XDG_DATA_HOME=$run_dir/data
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$run_dir"
}
trap cleanup EXIT

# wait_until SECONDS COMMAND...: polls until the command succeeds.
wait_until() {
  local bound=$1
  shift
  for _ in $(seq 1 $((bound * 10))); do
    "$@" > /dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

pulseaudio --daemonize=no --exit-idle-time=-1 -n -F /dev/null \
  -L "module-null-sink sink_name=speech" -L "module-native-protocol-unix auth-anonymous=1" \
  > "$out_dir/orca-pulseaudio.log" 2>&1 &
pids+=($!)
wait_until 20 pactl info || { echo "FAIL: pulseaudio did not start"; cat "$out_dir/orca-pulseaudio.log"; exit 1; }

# Started here, in the foreground, so that Orca finds it and starts no
# server of its own that this script would not know to stop.
speech-dispatcher --run-single --timeout 0 > "$out_dir/speech-dispatcher.log" 2>&1 &
pids+=($!)
wait_until 20 test -S "$run_dir/speech-dispatcher/speechd.sock" \
  || { echo "FAIL: speech-dispatcher did not start"; cat "$out_dir/speech-dispatcher.log"; exit 1; }

source "$here/../../scripts/lib/start-game-window.sh"
start_window_manager openbox || exit 1
pids+=($wm_pid)

speech_log=$out_dir/orca-speech.log
rm -f "$speech_log"
/usr/bin/python3 "$here/orca_with_log.py" "$speech_log" > "$out_dir/orca.log" 2>&1 &
pids+=($!)
wait_until 60 grep -q "SPEECH OUTPUT: 'Screen reader on" "$speech_log" \
  || { echo "FAIL: Orca did not start"; cat "$out_dir/orca.log"; exit 1; }

# Orca has switched the desktop's accessibility on; the program's bridge
# to it reads that when it starts.
"$program" > "$out_dir/orca-game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
/usr/bin/python3 "$here/speak_with_orca.py" "$speech_log" "$game_pid"
