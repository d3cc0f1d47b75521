#!/usr/bin/env bash
# End-to-end: the window under a dark desktop theme (Debian's qt6ct with its
# "darker" colour scheme) is the window under no platform theme, pixel for
# pixel. The menus Qt makes itself keep the light palette too: the record
# box's context menu (a plain text box's standard one), opened with a right
# click, shows the palette's white base under both. Both are started on the
# same virtual X server. (The theme may give such a menu its own font and
# shortcuts, so the menus are compared by their colour, not pixel for
# pixel.)
# Usage: dark-theme-on-xvfb.sh PATH/TO/pegsoritea [SCREENSHOT_DIR]
set -euo pipefail
program=$1
out_dir=${2:-.}
mkdir -p "$out_dir"
lib=$(dirname "$0")/../lib
source "$lib/xvfb.sh"
run_under_xvfb 1024x768x24 bash "$0" "$@"

source "$lib/game-window.sh"
source "$lib/tally.sh"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
cat > "$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
CONF

# Sets menu to a shown window of the game's other than its main one.
find_menu() {
  menu=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" | head -n 1 || true)
  [ -n "$menu" ]
}

# Whether the menu has stopped changing: two looks in a row agree. Sets X,
# Y, WIDTH and HEIGHT to its place and size.
menu_settled() {
  take_look "$menu"
  [ "$look" = "${menu_look:-}" ] && return 0
  menu_look=$look
  return 1
}

# shoot NAME: the client area of the game as it starts, into NAME.png, and
# the record box's context menu, into NAME-menu.png; the game's messages
# into NAME.log.
shoot() {
  start_game_window "$program" 2> "$out_dir/$1.log"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 "$out_dir/$1.png"
  # The record box fills the window's left 153 pixels.
  xdotool mousemove $((X + 50)) $((Y + 300)) click 3
  menu="" menu_look=""
  if wait_until 30 find_menu && wait_until 30 menu_settled; then
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 "$out_dir/$1-menu.png"
    xdotool key Escape
  else
    echo "no context menu came up" > "$out_dir/$1-menu.txt"
  fi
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
if [ "$differing" = 0 ]; then pass "the window"; else fail "the dark theme changes the window"; fi

# The menus: there, and showing mostly the light palette's base, white
# (#FFFFFF), on which the style draws a menu.
for name in default-theme qt6ct-darker; do
  if [ -f "$out_dir/$name-menu.png" ]; then
    pass "the context menu came up ($name)"
    # awk reads the whole histogram: a reader that stops at the first line
    # can close the pipe while sort still writes the rest of it, and
    # pipefail makes sort's broken pipe a silent end of the script.
    face=$(convert "$out_dir/$name-menu.png" -format %c histogram:info:- | sort -rn \
      | awk '!face { for (i = 1; i <= NF; i++) if ($i ~ /^#[0-9A-F]+$/) { face = substr($i, 1, 7); break } } END { print face }')
    if [ "$face" = "#FFFFFF" ]; then pass "the menu is white ($name)"; else fail "the menu is $face, not the light palette's white ($name)"; fi
  else
    fail "no context menu came up ($name)"
  fi
done
tally_verdict "dark theme"
