#!/usr/bin/env bash
# Application-level figures of the live view: runs the real zonewright of a
# build tree against zonewright-emulator on an X server of its own (Xvfb,
# 1600 x 1000), connects over Ethernet from the welcome page, which starts
# monitoring, and over the measuring time counts the measurement requests the
# emulator answered and the CPU time the application used. Prints scans per
# second, CPU per scan and the share of one core. Over the same seconds
# zonewright-scan-floor monitors a second emulator beside it, answering as
# slowly, with nothing between a reply and its next request: the floor the
# application's rate is read against. With --idle it connects to nothing and
# measures the welcome page instead.
#
#   scripts/monitor-rate.sh [options]
#     --build DIR     build tree with src/app/zonewright and the emulator
#                     (default build-rel, the Release tree)
#     --seconds N     measuring time (default 30)
#     --display :N    X display number for Xvfb (default :99)
#     --software-gl   start the application with "-d" (software OpenGL)
#     --no-gl         hide OpenGL from the application (QT_XCB_GL_INTEGRATION=none)
#     --idle          measure the welcome page, nothing connected
#     --keep DIR      keep the logs and a screenshot in DIR
#     -h, --help      print this text
#
# Runs as root (--idle too): unshare --net makes the network namespace in
# which the emulator and the application run, so the scanner's port 10940,
# which the welcome page always uses, is free there whatever else runs on the
# machine; nsenter starts the floor in it. Needs Xvfb, xdotool, imagemagick
# (import), unshare and nsenter. Not a CI test: the figures depend on the
# machine's load.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-rel
seconds=30
display=:99
app_args=()
app_env=()
idle=0
keep=

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --software-gl) app_args+=(-d); shift ;;
    --no-gl) app_env+=(QT_XCB_GL_INTEGRATION=none); shift ;;
    --idle) idle=1; shift ;;
    --keep) keep=$2; mkdir -p "$keep"; keep=$(cd "$keep" && pwd); shift 2 ;;
    *) echo "monitor-rate.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
floor=$build/tools/emulator/zonewright-scan-floor
for program in "$app" "$emulator" "$floor"; do
  [ -x "$program" ] || { echo "monitor-rate.sh: $program is missing; build the tree first" >&2; exit 1; }
done
for tool in Xvfb xdotool import unshare nsenter; do
  command -v "$tool" >/dev/null || { echo "monitor-rate.sh: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/monitor-rate.XXXXXX")
xvfb_pid=
ns_pid=
cleanup() {
  if [ -n "$ns_pid" ]; then kill "$ns_pid" 2>/dev/null || true; fi
  for file in "$work/app.pid" "$work/emulator.pid" "$work/floor-emulator.pid"; do
    if [ -f "$file" ]; then kill "$(cat "$file")" 2>/dev/null || true; fi
  done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$keep" ]; then cp "$work"/*.log "$work"/*.png "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=scripts/xvfb-session.sh
. "$top/scripts/xvfb-session.sh"
start_xvfb "$display" "$work/xvfb.log"

# The emulator and the application share a private loopback; the floor's
# emulator listens there too, on the next port, printing its traffic as the
# first one does.
mkdir -p "$work/config"
cat >"$work/run.sh" <<EOF
#!/usr/bin/env bash
ip link set lo up
"$emulator" --port 10940 >"$work/emulator.log" 2>&1 &
echo \$! >"$work/emulator.pid"
"$emulator" --port 10941 >"$work/floor-emulator.log" 2>&1 &
echo \$! >"$work/floor-emulator.pid"
for ((i = 0; i < 50; ++i)); do grep -q '^listening on' "$work/emulator.log" && break; sleep 0.1; done
for ((i = 0; i < 50; ++i)); do grep -q '^listening on' "$work/floor-emulator.log" && break; sleep 0.1; done
cd "$work"
env XDG_CONFIG_HOME="$work/config" HOME="$work/config" ${app_env[*]:-} "$app" ${app_args[*]:-} >"$work/app.log" 2>&1 &
echo \$! >"$work/app.pid"
wait
EOF
chmod +x "$work/run.sh"
unshare --net "$work/run.sh" &
ns_pid=$!

# The main window: the largest window of the application once it is shown.
window=
for ((i = 0; i < 600; ++i)); do
  for candidate in $(xdotool search --name 'Zonewright' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$candidate" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    if [ "${width:-0}" -gt 600 ]; then window=$candidate; fi
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "monitor-rate.sh: the main window did not appear" >&2; exit 1; }
sleep 2
app_pid=$(cat "$work/app.pid")

cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
requests() { grep -c '^<< .*AR00' "$work/emulator.log" || true; }

if [ "$idle" = 1 ]; then
  sleep 3
  t0=$(cpu_ticks)
  sleep "$seconds"
  t1=$(cpu_ticks)
  import -window root "$work/welcome.png"
  awk -v t="$((t1 - t0))" -v s="$seconds" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "idle on the welcome page: %.2f %% of a core over %d s\n", 100 * t / hz / s, s }'
  exit 0
fi

# Welcome page: the Ethernet tab, the address, Connect (positions of the
# welcome page at the first start's size on this screen, 1280 x 800, window
# at the screen's corner).
xdotool windowmove "$window" 0 0
xdotool mousemove 610 380 click 1
sleep 0.5
xdotool mousemove 599 417 click --repeat 3 1
xdotool key ctrl+a
xdotool type 127.0.0.1
xdotool mousemove 438 404 click 1
# Monitoring starts after the connection and the settings read.
for ((i = 0; i < 600; ++i)); do
  [ "$(requests)" -gt 20 ] && break
  sleep 0.1
done
[ "$(requests)" -gt 20 ] || { echo "monitor-rate.sh: monitoring did not start" >&2; exit 1; }
xdotool windowsize "$window" 1600 1000
sleep 3

nsenter --target "$(cat "$work/emulator.pid")" --net \
  "$floor" --port 10941 --warmup 0 --seconds "$seconds" >"$work/floor.log" 2>&1 &
floor_pid=$!
r0=$(requests)
t0=$(cpu_ticks)
sleep "$seconds"
r1=$(requests)
t1=$(cpu_ticks)
wait "$floor_pid" || true
import -window root "$work/monitor.png"
awk -v r="$((r1 - r0))" -v t="$((t1 - t0))" -v s="$seconds" -v hz="$(getconf CLK_TCK)" 'BEGIN {
  cpu = t / hz
  printf "monitoring over %d s: %.1f scans/s, %.2f ms CPU per scan, %.1f %% of a core\n",
    s, r / s, (r > 0 ? 1000 * cpu / r : 0), 100 * cpu / s
}'
cat "$work/floor.log"
