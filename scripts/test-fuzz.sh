#!/usr/bin/env bash
# Builds the play-logic fuzzer (clang's libFuzzer with ASan and UBSan) and runs
# it for a fixed time, starting from the seeds in fuzz/corpus, then prints how
# many inputs ran and the coverage they reached. FUZZ_SECONDS sets the time
# (60 by default). A failing input is kept in the build folder as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# The main build makes the fuzzer in build/fuzz too; configuring the fuzzer's
# own project there directly works with or without it.
build_dir=${FUZZ_BUILD_DIR:-build/fuzz}
seconds=${FUZZ_SECONDS:-60}
cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build_dir" -j"$(nproc)"

# New inputs go to a scratch corpus, so the seeds stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp fuzz/corpus/* "$work/corpus/"
status=0
"$build_dir/play_fuzzer" -max_total_time="$seconds" -max_len=512 -print_final_stats=1 \
  -artifact_prefix="$build_dir/" "$work/corpus" >"$work/fuzz.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$work/fuzz.log"
  echo "fuzz: FAILED (exit $status); the input is in $build_dir/" >&2
  exit "$status"
fi
done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/fuzz.log" | tail -n 1)
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log")
echo "fuzz: $runs executions in ${seconds} s, no failure; final: $done_line"
