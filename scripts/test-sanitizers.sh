#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehavior-
# Sanitizer (the "asan" preset) and runs the whole test suite under them with
# leak detection on. The first report of either stops the test it is in, and
# any failed test fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build_dir=${ASAN_BUILD_DIR:-build-asan}
# Set for the build too: test discovery runs the instrumented test program.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
cmake --preset asan -B "$build_dir"
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
