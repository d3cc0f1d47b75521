#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$(nproc)"
# The GUI tests run on Qt's offscreen platform: no display is needed.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
# The whole suite again under AddressSanitizer and UBSan, with leak detection on.
bash scripts/test-sanitizers.sh
# The play logic under libFuzzer for one minute.
bash scripts/test-fuzz.sh
# The Debian package: built by dpkg-buildpackage, checked by lintian, installed
# and tested as installed.
bash scripts/test-package.sh "$build_dir"
