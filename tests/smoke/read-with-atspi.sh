#!/usr/bin/env bash
# End-to-end through AT-SPI, the way screen readers such as Orca reach the
# program: the built program under openbox on a virtual X server, inside a
# D-Bus session with the accessibility bus and Qt's bridge on, read and
# played by read_with_atspi.py.
# Usage: read-with-atspi.sh PATH/TO/pegsoritea
set -euo pipefail
program=$1

if [ -z "${ATSPI_INSIDE_XVFB:-}" ]; then
  export ATSPI_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
source "$(dirname "$0")/../../scripts/lib/start-game-window.sh"
start_window_manager openbox || exit 1

"$program" &
pid=$!
trap 'kill $pid $wm_pid 2>/dev/null || true' EXIT
# Debian's own Python, which has pyatspi; another python3 may come first
# on PATH.
/usr/bin/python3 "$(dirname "$0")/read_with_atspi.py"
