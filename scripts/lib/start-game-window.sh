# Sourced by the scripts that drive the real window on a virtual X server.
# start_game_window PROGRAM: starts it, waits for its window to settle, and
# sets pid, window, X, Y, WIDTH and HEIGHT. The program is killed on exit.
start_game_window() {
  unset QT_QPA_PLATFORM
  "$1" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --name "ペグソリテア" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "FAIL: no window appeared"
    exit 1
  fi
  sleep 1
  read_client_geometry "$window"
}

# read_client_geometry WINDOW: sets X, Y, WIDTH and HEIGHT to the client
# area's place on the screen and size. Under a window manager this leaves
# out the title bar and frame, which xdotool's geometry would count in.
read_client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<< "$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<< "$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<< "$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<< "$info")
}

# start_window_manager WM: starts it in the background, sets wm_pid, and
# returns once it manages the screen (wmctrl answers); fails after 10 s.
start_window_manager() {
  "$1" >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 100); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: $1 did not start"
  return 1
}
