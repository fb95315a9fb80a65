#!/usr/bin/env bash
# Sourced by the application-level scripts (monitor-rate.sh and
# start-time.sh); run by itself it only prints this text.
#
#   source scripts/xvfb-session.sh
#   start_xvfb DISPLAY LOG
#
# start_xvfb DISPLAY LOG: starts Xvfb on DISPLAY at 1600 x 1000 with its
# output in LOG, sets xvfb_pid and DISPLAY, and waits (at most 5 s) until the
# server answers.
start_xvfb() {
  Xvfb "$1" -screen 0 1600x1000x24 -nolisten tcp >"$2" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$1
  for ((i = 0; i < 50; ++i)); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  # shellcheck source=scripts/usage.sh
  source "$(dirname "$0")/usage.sh"
  zw_answer_help --help
fi
