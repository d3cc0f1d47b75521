# Sourced by the tests and scripts that need a virtual X server of their own.
source "$(dirname "${BASH_SOURCE[0]}")/wait-until.sh"

# The servers never reset: a server that resets when its last client
# leaves (the check that it answers, say) refuses whoever connects in that
# moment.
#
# xvfb_run SCREEN COMMAND...: runs COMMAND on a new virtual X server whose
# screen is SCREEN (WIDTHxHEIGHTxDEPTH, then any further Xvfb options), and
# returns its status. The search for a free display starts at a number of
# this process's own: two `xvfb-run -a` started at once from the same number
# can both take it. (-n goes before -a, which searches up from it.)
xvfb_run() {
  local screen=$1
  shift
  xvfb-run -n $((100 + $$ % 400)) -a -s "-screen 0 $screen -noreset" "$@"
}

# run_under_xvfb SCREEN COMMAND...: the first time, runs COMMAND (the caller
# again, as `bash "$0" "$@"`, behind any wrapper such as dbus-run-session)
# on a new virtual X server in place of the caller, and does not return.
# In that second run it returns at once, so the caller goes on from there;
# a program it starts that calls it again gets a server of its own.
run_under_xvfb() {
  if in_rerun_under_xvfb; then
    unset PEG_INSIDE_XVFB
    # The server said it was ready; on a loaded machine, wait until it
    # really answers before anything connects to it.
    wait_until 60 xdpyinfo > /dev/null 2>&1 || { echo "FAIL: the X server $DISPLAY does not answer"; exit 1; }
    return 0
  fi
  local screen=$1
  shift
  export PEG_INSIDE_XVFB=1
  exec xvfb-run -n $((100 + $$ % 400)) -a -s "-screen 0 $screen -noreset" "$@"
}

# in_rerun_under_xvfb: whether this is the second run of run_under_xvfb's
# caller, for work that only the first run does (such as a build).
in_rerun_under_xvfb() {
  [ -n "${PEG_INSIDE_XVFB:-}" ]
}
