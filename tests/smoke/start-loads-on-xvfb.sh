#!/usr/bin/env bash
# End-to-end: what the start of the built program loads, on a virtual X
# server. Once the window shows its icon (set after the first frame), none
# of Qt's image plugins and no libcanberra (on X11 a beep is the X bell) is
# mapped into the process, and the icon has its four sizes with the pixels
# of the PNGs it is made from.
# Usage: start-loads-on-xvfb.sh PATH/TO/pegsoritea ICON_DIR
set -euo pipefail
program=$1
icon_dir=$2

lib=$(dirname "$0")/../lib
source "$lib/xvfb.sh"
run_under_xvfb 1280x1024x24 bash "$0" "$@"

source "$lib/game-window.sh"
source "$lib/tally.sh"
start_game_window "$program"

# Sets icon to the window's icon property once it has one.
read_icon() {
  icon=$(xprop -id "$window" -notype -len 100000000 32c _NET_WM_ICON 2>/dev/null || true)
  [[ "$icon" == *=* ]]
}
wait_until 30 read_icon || { echo "FAIL: the window has no icon"; exit 1; }

mapped=$(awk '{ print $6 }' "/proc/$pid/maps" | sort -u)
for unwanted in /imageformats/ libcanberra libvorbis libogg libtdb libltdl libQt6Svg libjpeg; do
  if grep -q -- "$unwanted" <<< "$mapped"; then
    fail "mapped at start: $(grep -- "$unwanted" <<< "$mapped" | tr '\n' ' ')"
  else
    pass
  fi
done

# The icon property holds width, height and that many ARGB pixels, for each
# size. Qt keeps a pixmap's colours premultiplied by alpha, so where a PNG's
# pixel is partly transparent only its alpha is compared.
read -r -d '' compare_icon <<'PY' || true
import subprocess, sys
values = [int(v) for v in sys.stdin.read().replace(",", " ").split()]
sizes = {}
while len(values) >= 2:
    w, h = values[0], values[1]
    sizes[w] = (h, values[2:2 + w * h])
    values = values[2 + w * h:]
for size in (48, 64, 128, 256):
    if size not in sizes or sizes[size][0] != size:
        print(f"no {size} by {size} icon (sizes: {sorted(sizes)})")
        continue
    rgba = subprocess.run(["convert", f"{sys.argv[1]}/pegsoritea-{size}.png", "-depth", "8", "rgba:-"],
                          check=True, capture_output=True).stdout
    wrong = 0
    for i, argb in enumerate(sizes[size][1]):
        r, g, b, a = rgba[4 * i:4 * i + 4]
        got_a = argb >> 24 & 0xff
        got = (argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff)
        if got_a != a or (a == 255 and got != (r, g, b)):
            wrong += 1
    if wrong:
        print(f"{wrong} pixels of the {size} by {size} icon differ from its PNG")
PY
icon_check=$(python3 -c "$compare_icon" "$icon_dir" <<< "${icon#*=}")
if [ -z "$icon_check" ]; then pass; else fail "$icon_check"; fi

tally_verdict "start loads"
