# Sourced by the tests that read the screen of a virtual X server.

# colour_at X Y: the colour of a screen pixel, as #RRGGBB.
colour_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1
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

# take_look WINDOW: sets X, Y, WIDTH and HEIGHT to the window's client area,
# and look to its geometry (WIDTHxHEIGHT+X+Y) and a checksum of its pixels:
# two looks that agree show a window that has stopped changing.
take_look() {
  read_client_geometry "$1"
  look="${WIDTH}x${HEIGHT}+${X}+${Y}"
  look="$look $(import -window root -crop "$look" +repage -depth 8 rgb:- | md5sum)"
}
