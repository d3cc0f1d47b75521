# Sourced by the tests and scripts that drive the game's real window on a
# virtual X server.
here_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here_lib/screen.sh"
source "$here_lib/wait-until.sh"

# start_game_window PROGRAM: starts it, waits for its window to settle (see
# settle_game_window), and sets pid, window, X, Y, WIDTH and HEIGHT. The
# program is killed on exit.
start_game_window() {
  unset QT_QPA_PLATFORM
  "$1" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  window=""
  wait_until 60 find_game_window || { echo "FAIL: no window appeared"; exit 1; }
  settle_game_window "$window" || { echo "FAIL: the window did not settle"; exit 1; }
}

# Sets window to the game's window once there is one.
find_game_window() {
  window=$(xdotool search --name "ペグソリテア" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ]
}

# settle_game_window WINDOW [NOT_GEOMETRY]: waits until the window is shown
# with its board drawn (olive in the board panel's top left corner, which
# no zoom covers), and its place, size and pixels stay as they are from one
# look to the next; given NOT_GEOMETRY (as WIDTHxHEIGHT+X+Y), also until it
# has left that geometry, as after a maximise or a restore. Sets X, Y, WIDTH
# and HEIGHT; returns non-zero after a minute.
settle_game_window() {
  local window=$1 not_geometry=${2:-} look previous=""
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      take_look "$window"
      if [ "${look%% *}" != "$not_geometry" ] && [ "$(colour_at $((X + 156)) $((Y + 3)))" = "#808000" ] &&
        [ "$look" = "$previous" ]; then
        return 0
      fi
      previous=$look
    fi
    sleep 0.1
  done
  return 1
}

# start_window_manager WM: starts it in the background, sets wm_pid, and
# returns once it manages the screen (wmctrl answers); fails after a minute.
start_window_manager() {
  "$1" >/dev/null 2>&1 &
  wm_pid=$!
  wait_until 60 wmctrl -m >/dev/null 2>&1 && return 0
  echo "FAIL: $1 did not start"
  return 1
}
