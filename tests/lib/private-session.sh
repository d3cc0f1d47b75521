# Sourced by the tests that start servers of their own (a compositor, a
# sound server, a speech server, a screen reader): everything they make
# lives in a directory of this run, and every process they start goes with
# it when the script ends.
source "$(dirname "${BASH_SOURCE[0]}")/wait-until.sh"

# use_private_session: makes run_dir, points the session's runtime, home
# and configuration folders into it, and sets the trap that stops every
# process whose pid was added to pids and removes the folder.
use_private_session() {
  run_dir=$(mktemp -d)
  chmod 700 "$run_dir"
  export XDG_RUNTIME_DIR=$run_dir HOME=$run_dir XDG_CONFIG_HOME=$run_dir/config XDG_DATA_HOME=$run_dir/data
  pids=()
  trap stop_private_session EXIT
}

stop_private_session() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$run_dir"
}

# start_null_sink_server SINK LOG: a PulseAudio server of this session
# whose only output is a null sink named SINK; returns once it answers.
start_null_sink_server() {
  pulseaudio --daemonize=no --exit-idle-time=-1 -n -F /dev/null \
    -L "module-null-sink sink_name=$1" -L "module-native-protocol-unix auth-anonymous=1" \
    > "$2" 2>&1 &
  pids+=($!)
  wait_until 60 pactl info > /dev/null 2>&1 || { echo "FAIL: pulseaudio did not start"; cat "$2"; return 1; }
}
