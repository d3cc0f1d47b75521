#!/usr/bin/env bash
# The everyday check after a change: installs what building and testing
# need, builds, and runs the whole suite, the tests on a virtual X server
# included. It installs no package built here and no other game; the
# longer checks (sanitizers, fuzzer, Debian package, arm64, i386) are
# commands of their own, listed in the README, and CI runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
# The tests and benchmarks on, as the play command turns them off in the
# same folder.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPEG_BUILD_TESTS=ON -DPEG_BUILD_BENCH=ON -DPEG_BUILD_FUZZ=ON
cmake --build "$build_dir" -j"$(nproc)"
# The GUI tests run on Qt's offscreen platform; those that need a real X
# server start their own with xvfb-run.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
