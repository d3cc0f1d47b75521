#!/usr/bin/env bash
# Builds the program and its tests for i386 with Debian's multiarch
# packages and runs the whole suite on Qt's offscreen platform. The x86-64
# kernel runs 32-bit programs without an emulator, so this is the cheap way
# to see what a 32-bit size_t, long or pointer changes. It adds the i386
# architecture to this machine's dpkg, which is why the everyday test
# command leaves it to this script.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  crossbuild-essential-i386
  qt6-base-dev:i386 libgtest-dev:i386 libgmock-dev:i386 libbenchmark-dev:i386
  libfontconfig-dev:i386 libxcb1-dev:i386
  qt6-base-private-dev:i386 libcanberra-dev:i386
)
source scripts/lib/multiarch-suite.sh
multiarch_suite i386 cmake/i686-linux-gnu.cmake "${BUILD_DIR:-build-i386}" "${packages[@]}"
