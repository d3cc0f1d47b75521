# Sourced by the scripts that make several checks and report them all before
# failing. Each check prints one line, "ok   WHAT" or "FAIL WHAT".
#   pass [WHAT]            counts a check that held
#   fail WHAT              counts one that did not
#   check WHAT COMMAND...  runs COMMAND and counts it by its status; its output
#                          is shown (the last 80 lines) only when it fails
#   tally_lines            counts the "ok"/"FAIL" lines a program printed
#                          (from standard input), and passes the rest through
#   tally_verdict [LABEL]  prints the counts; non-zero when any check failed
passed=0
failed=0
pass() {
  [ $# -eq 0 ] || echo "ok   $*"
  passed=$((passed + 1))
}
fail() {
  echo "FAIL $*"
  failed=$((failed + 1))
}
check() {
  local what=$1 log status=0
  shift
  log=$(mktemp)
  "$@" > "$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    pass "$what"
  else
    fail "$what"
    tail -n 80 "$log" | sed 's/^/     /'
  fi
  rm -f "$log"
  return 0
}
tally_lines() {
  local line
  while IFS= read -r line; do
    case $line in
    "ok   "*) pass "${line#ok   }" ;;
    "FAIL "*) fail "${line#FAIL }" ;;
    *) printf '%s\n' "$line" ;;
    esac
  done
}
tally_verdict() {
  echo "${1:+$1: }$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
