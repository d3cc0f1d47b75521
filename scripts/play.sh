#!/usr/bin/env bash
# Installs what building and playing need and is missing, builds the game
# (and nothing of the tests, benchmarks or fuzzer, whose tools playing does
# not need) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPEG_BUILD_TESTS=OFF -DPEG_BUILD_BENCH=OFF -DPEG_BUILD_FUZZ=OFF
cmake --build "$build_dir" -j"$(nproc)" --target pegsoritea
exec "$build_dir/pegsoritea"
