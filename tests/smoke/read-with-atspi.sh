#!/usr/bin/env bash
# End-to-end through AT-SPI, the way screen readers such as Orca reach the
# program: the built program under openbox on a virtual X server, inside a
# D-Bus session with the accessibility bus and Qt's bridge on, read and
# played by read-with-atspi.py, whose checks are counted here.
# Usage: read-with-atspi.sh PATH/TO/pegsoritea
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../lib/xvfb.sh"
run_under_xvfb 1280x1024x24 dbus-run-session -- bash "$0" "$@"

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
source "$here/../lib/game-window.sh"
source "$here/../lib/tally.sh"
start_window_manager openbox || exit 1

"$program" &
pid=$!
trap 'kill $pid $wm_pid 2>/dev/null || true' EXIT
# Debian's own Python, which has pyatspi; another python3 may come first
# on PATH.
tally_lines < <(/usr/bin/python3 "$here/read-with-atspi.py")
wait $! || fail "the reader stopped before its last check (status $?)"
tally_verdict "read through AT-SPI"
