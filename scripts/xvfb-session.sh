#!/usr/bin/env bash
# Sourced by the application-level scripts (monitor-rate.sh, start-time.sh
# and pulled-cable-shot.sh); run by itself it only prints this text.
#
#   source scripts/xvfb-session.sh
#   start_xvfb DISPLAY LOG [SIZE]
#   wait_for_main_window
#
# start_xvfb DISPLAY LOG [SIZE]: starts Xvfb on DISPLAY at SIZE (default
# 1600x1000) with its output in LOG, sets xvfb_pid and DISPLAY, and waits (at
# most 5 s) until the server answers.
#
# wait_for_main_window: waits (at most 60 s) for the application's main
# window, the largest window named Zonewright, and sets window to it; false
# when it did not appear.
start_xvfb() {
  Xvfb "$1" -screen 0 "${3:-1600x1000}x24" -nolisten tcp >"$2" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$1
  for ((i = 0; i < 50; ++i)); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
}

wait_for_main_window() {
  window=
  for ((i = 0; i < 600; ++i)); do
    for candidate in $(xdotool search --name 'Zonewright' 2>/dev/null); do
      width=$(xdotool getwindowgeometry "$candidate" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
      if [ "${width:-0}" -gt 600 ]; then window=$candidate; fi
    done
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  # shellcheck source=scripts/usage.sh
  source "$(dirname "$0")/usage.sh"
  zw_answer_help --help
fi
