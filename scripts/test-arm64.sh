#!/usr/bin/env bash
# Cross-builds the program and its tests for arm64 with Debian's multiarch
# packages and runs the whole suite under qemu-user on Qt's offscreen
# platform. It adds the arm64 architecture to this machine's dpkg, which is
# why the everyday test command leaves it to this script.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-arm64}

packages=(
  crossbuild-essential-arm64 qemu-user-static
  qt6-base-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64
  libfontconfig-dev:arm64 libxcb1-dev:arm64
  qt6-base-private-dev:arm64 libcanberra-dev:arm64
)
start=$SECONDS
source scripts/lib/install-packages.sh
install_missing_packages --foreign-arch arm64 "${packages[@]}"
echo "arm64: packages ready after $((SECONDS - start)) s"

# The fuzzer is a build-machine tool (clang's libFuzzer): not built here.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DPEG_BUILD_FUZZ=OFF
start=$SECONDS
cmake --build "$build_dir" -j"$(nproc)"
echo "arm64: built in $((SECONDS - start)) s"
start=$SECONDS
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
echo "arm64: the suite ran in $((SECONDS - start)) s"
