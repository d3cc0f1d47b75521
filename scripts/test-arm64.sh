#!/usr/bin/env bash
# Cross-builds the program and its tests for arm64 with Debian's multiarch
# packages and runs the whole suite under qemu-user on Qt's offscreen
# platform. It adds the arm64 architecture to this machine's dpkg, which is
# why the everyday test command leaves it to this script.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  crossbuild-essential-arm64 qemu-user-static
  qt6-base-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64
  libfontconfig-dev:arm64 libxcb1-dev:arm64
  qt6-base-private-dev:arm64 libcanberra-dev:arm64
)
source scripts/lib/multiarch-suite.sh
multiarch_suite arm64 cmake/aarch64-linux-gnu.cmake "${BUILD_DIR:-build-arm64}" "${packages[@]}"
