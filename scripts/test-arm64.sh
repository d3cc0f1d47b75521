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
)
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
start=$SECONDS
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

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
