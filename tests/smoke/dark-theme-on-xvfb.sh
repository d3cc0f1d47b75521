#!/usr/bin/env bash
# End-to-end: the window under a dark desktop theme (Debian's qt6ct with its
# "darker" colour scheme) is the window under no platform theme, pixel for
# pixel. Both are started on the same virtual X server and their client
# areas compared.
# Usage: dark-theme-on-xvfb.sh PATH/TO/pegsoritea [SCREENSHOT_DIR]
set -euo pipefail
program=$1
out_dir=${2:-.}
mkdir -p "$out_dir"

if [ -z "${DARK_INSIDE_XVFB:-}" ]; then
  export DARK_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

source "$(dirname "$0")/../../scripts/lib/start-game-window.sh"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
cat > "$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
CONF

# shoot NAME: the client area of the game as it starts, into NAME.png; the
# game's messages into NAME.log.
shoot() {
  start_game_window "$program" 2> "$out_dir/$1.log"
  # On a loaded machine the start may not have settled after the second
  # start_game_window waits: shoot until two shots in a row agree.
  local shot=$out_dir/$1.png previous=$out_dir/$1.previous.png
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 "$shot"
  for _ in $(seq 1 20); do
    sleep 0.25
    mv "$shot" "$previous"
    read_client_geometry "$window"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 "$shot"
    [ "$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)" = 0 ] && break
  done
  rm -f "$previous"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  trap - EXIT
}

(unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE; shoot default-theme)
(
  unset QT_STYLE_OVERRIDE
  export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$config QT_DEBUG_PLUGINS=1
  shoot qt6ct-darker
)
# The theme must really have been in use, or the comparison proves nothing.
[ -f "$config/qt6ct/qt6ct.conf" ] && grep -q 'platformthemes/libqt6ct.so" loaded library' "$out_dir/qt6ct-darker.log" ||
  { echo "FAIL: the qt6ct theme was not loaded"; exit 1; }

differing=$(compare -metric AE "$out_dir/default-theme.png" "$out_dir/qt6ct-darker.png" "$out_dir/theme-difference.png" 2>&1 || true)
echo "pixels differing between no theme and qt6ct darker: $differing"
[ "$differing" = 0 ] || { echo "FAIL: the dark theme changes the window"; exit 1; }
echo PASS
