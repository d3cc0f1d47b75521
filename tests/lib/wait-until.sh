# Sourced by the tests on a real server, which wait for the state they check
# rather than for a fixed time.
# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until
# it succeeds (returns 0) or SECONDS have passed (returns 1). The bound is
# generous: on a loaded machine a start or a redraw can take seconds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
