#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping the work when every one of them is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  # The accessibility tests switch Qt's platform accessibility on.
  qt6-base-private-dev
  fonts-ipafont-gothic qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick openbox wmctrl
  clang libclang-rt-14-dev
  libxcb1-dev libxdamage-dev libxtst-dev
  # The start-up figures' desktop-like case: a session bus, and the
  # accessibility bus that a desktop session runs beside it; the
  # screen-reader test reads the window through it.
  dbus at-spi2-core python3-pyatspi
  # The beep where Qt has no bell, and its test: the game natively on a
  # Wayland compositor, its sounds recorded from a sound server's sink; and
  # a dark desktop theme for the palette's test.
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  weston qt6-wayland pulseaudio pulseaudio-utils
  qt6ct
)

source "$(dirname "$0")/lib/install-packages.sh"
install_missing_packages "${packages[@]}"
