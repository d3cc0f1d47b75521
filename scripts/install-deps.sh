#!/usr/bin/env bash
# Installs the Debian packages that building and playing need and, unless
# told `play`, those that testing needs too, skipping the work when every
# one of them is already present.
# Usage: install-deps.sh [play]
set -euo pipefail

# Building the game and playing it, on X11 or natively on Wayland.
play_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-ipafont-gothic qt6-translations-l10n qt6-wayland
  # The libraries the build finds and uses when they are there: the
  # window manager's questions (xcb), the fonts' set-up (fontconfig), and
  # the beep where Qt has no bell (libcanberra and its sound theme).
  libxcb1-dev libfontconfig-dev
  libcanberra-dev sound-theme-freedesktop
)
# libcanberra's sound server driver depends on a sound server: for playing
# it comes only where one is installed already, as on a desktop.
source "$(dirname "$0")/lib/install-packages.sh"
if package_installed pulseaudio || package_installed pipewire-pulse; then
  play_packages+=(libcanberra-pulse)
fi

# The suite, the benchmarks and the fuzzer.
test_packages=(
  # The accessibility tests switch Qt's platform accessibility on.
  qt6-base-private-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick openbox wmctrl
  clang libclang-rt-14-dev
  libxdamage-dev libxtst-dev
  # The start-up figures' desktop-like case: a session bus, and the
  # accessibility bus that a desktop session runs beside it; the
  # screen-reader test reads the window through it.
  dbus at-spi2-core python3-pyatspi
  # The beep's test: the game natively on a Wayland compositor, its sounds
  # recorded from a sound server's sink; and a dark desktop theme for the
  # palette's test.
  weston pulseaudio pulseaudio-utils libcanberra-pulse
  qt6ct
  # The screen reader itself, speaking through speech-dispatcher and
  # espeak-ng into the sound server, for the test that plays by keys.
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

packages=("${play_packages[@]}")
if [ "${1:-}" != play ]; then
  packages+=("${test_packages[@]}")
fi

install_missing_packages "${packages[@]}"
