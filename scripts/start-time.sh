#!/usr/bin/env bash
# Application-level figure of the start: runs the real zonewright of a build
# tree on an X server of its own (Xvfb, 1600 x 1000) several times and prints
# the wall time from the launch to the first map of the main window (the
# application's largest window, found by its title) and the CPU time the
# program had used by then, each run and their medians. Nothing is
# connected. The runs share one settings folder after a first start that is
# not timed, as a user's starts after the first do; --first-start gives each
# run an empty folder instead. Each run also times the floor,
# tools/startfloor/zonewright-startfloor of the same tree: a program linking
# the same Qt libraries that only shows a main window.
#
#   scripts/start-time.sh [options]
#     --build DIR     build tree with src/app/zonewright (default build-rel)
#     --runs N        starts to time (default 5)
#     --display :N    X display number for Xvfb (default :99)
#     --first-start   time first starts (an empty settings folder each)
#     -h, --help      print this text
#
# Needs Xvfb and xdotool. The window is looked for every 10 ms, so a figure
# can be late by that much plus one xdotool call. Not a CI test: the figures
# depend on the machine's load.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-rel
runs=5
display=:99
first_start=0

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --first-start) first_start=1; shift ;;
    *) echo "start-time.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

app=$build/src/app/zonewright
floor=$build/tools/startfloor/zonewright-startfloor
for program in "$app" "$floor"; do
  [ -x "$program" ] || { echo "start-time.sh: $program is missing; build the tree first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "start-time.sh: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/start-time.XXXXXX")
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=scripts/xvfb-session.sh
. "$top/scripts/xvfb-session.sh"
start_xvfb "$display" "$work/xvfb.log"

# The main window is mapped: a shown window of the application wider than
# any box it may show first.
main_window_shown() {
  local candidate width
  for candidate in $(xdotool search --onlyvisible --pid "$app_pid" --name 'Zonewright' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$candidate" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "${width:-0}" -gt 600 ] && return 0
  done
  return 1
}

hz=$(getconf CLK_TCK)
# Starts a program with a settings folder and waits for its main window;
# prints "wall-ms cpu-ms".
time_start() {
  local program=$1 config=$2 start shown ticks
  mkdir -p "$config"
  start=$(date +%s%N)
  env XDG_CONFIG_HOME="$config" HOME="$config" "$program" >>"$work/app.log" 2>&1 &
  app_pid=$!
  shown=
  for ((i = 0; i < 3000; ++i)); do
    if main_window_shown; then
      shown=$(date +%s%N)
      ticks=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
      break
    fi
    sleep 0.01
  done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  [ -n "$shown" ] || { echo "start-time.sh: the main window did not appear" >&2; return 1; }
  echo "$(((shown - start) / 1000000)) $((ticks * 1000 / hz))"
}

if [ "$first_start" != 1 ]; then
  time_start "$app" "$work/config" >/dev/null
  time_start "$floor" "$work/floor-config" >/dev/null
fi
results=()
floors=()
for ((run = 1; run <= runs; ++run)); do
  config=$work/config
  [ "$first_start" = 1 ] && config=$work/config$run
  result=$(time_start "$app" "$config")
  floor_result=$(time_start "$floor" "$work/floor-config")
  results+=("$result")
  floors+=("$floor_result")
  set -- $result $floor_result
  echo "run $run: $1 ms to the main window, $2 ms CPU (floor $3 ms, $4 ms CPU)"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
wall=$(printf '%s\n' "${results[@]}" | cut -d' ' -f1 | median)
cpu=$(printf '%s\n' "${results[@]}" | cut -d' ' -f2 | median)
floor_wall=$(printf '%s\n' "${floors[@]}" | cut -d' ' -f1 | median)
floor_cpu=$(printf '%s\n' "${floors[@]}" | cut -d' ' -f2 | median)
echo "start to main window, median of $runs: $wall ms, $cpu ms CPU"
echo "floor (Qt libraries and an empty main window), same runs: $floor_wall ms, $floor_cpu ms CPU"
