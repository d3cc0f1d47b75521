# Sourced by the end-to-end scripts that make several checks and report
# them all before failing: pass, fail MESSAGE, and tally_verdict LABEL,
# which prints the counts and returns non-zero when any check failed.
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}
tally_verdict() {
  echo "${1:+$1: }$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
