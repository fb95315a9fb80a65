#!/usr/bin/env bash
# Screenshots of the real application when the scanner goes right after the
# login of the configuration entered with a read: connected from the welcome
# page, Configuration chosen, Yes to reading the sensor's settings, the
# password typed, and the emulator ended (SIGKILL) a few milliseconds after
# the password's Return. The application and the emulator run in a network
# namespace of their own (the welcome page's Ethernet form dials
# 127.0.0.1:10940), on an X server of their own with openbox.
#
#   scripts/login-loss-shot.sh [options]
#     --build DIR      build tree with src/app/zonewright and the emulator
#                      (default build)
#     --display :N     X display number for Xvfb (default :97)
#     --language CODE  en, ja or zh (default en)
#     --kill-after S   seconds between the Return and the kill (default
#                      0.007)
#     --out DIR        where the PNGs go (default the current folder)
#     --prefix TEXT    prefix of the PNG names (default none)
#     -h, --help       print this text
#
# Writes PREFIXbox.png (the box that tells the link's end, over the window)
# and PREFIXafter-box.png (the window once the box was answered).
#
# Runs as root: unshare --net makes its network namespace.
# Needs Xvfb, openbox, xdotool, imagemagick (import) and unshare.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:97
language=en
kill_after=0.007
out=$PWD
prefix=

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --kill-after) kill_after=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    --prefix) prefix=$2; shift 2 ;;
    *) echo "login-loss-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case $language in
  en) locale=en_US ;;
  ja) locale=ja_JP ;;
  zh) locale=zh_CN ;;
  *) echo "login-loss-shot.sh: --language en, ja or zh" >&2; exit 2 ;;
esac
app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "login-loss-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/login-loss.XXXXXX")
xvfb_pid=
wm_pid=
ns_pid=
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
  for file in "$work/app.pid" "$work/emulator.pid"; do
    if [ -f "$file" ]; then kill "$(cat "$file")" 2>/dev/null || true; fi
  done
  if [ -n "$ns_pid" ]; then wait "$ns_pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  cp "$work"/app.log "$out/${prefix}app.log" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for ((i = 0; i < 50; ++i)); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

mkdir -p "$work/config/VORELL WORKS" "$work/files"
# The interface language; two attempts to open a lost link again, so the
# box that tells the end comes soon.
printf '[General]\ncurrentLanguage=%s\nConnectionRetries=2\n' "$locale" >"$work/config/VORELL WORKS/Zonewright.conf"
cat >"$work/run.sh" <<EOF
#!/usr/bin/env bash
ip link set lo up
"$emulator" --port 10940 >"$work/emulator.log" 2>&1 &
echo \$! >"$work/emulator.pid"
cd "$work/files"
env LANG=$locale.UTF-8 XDG_CONFIG_HOME="$work/config" HOME="$work/config" "$app" >"$work/app.log" 2>&1 &
echo \$! >"$work/app.pid"
wait
EOF
chmod +x "$work/run.sh"
unshare --net "$work/run.sh" &
ns_pid=$!

window=
for ((i = 0; i < 600; ++i)); do
  for candidate in $(xdotool search --name 'Zonewright' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$candidate" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    if [ "${width:-0}" -gt 600 ]; then window=$candidate; fi
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "login-loss-shot.sh: the main window did not appear" >&2; exit 1; }
sleep 2
xdotool windowactivate --sync "$window" 2>/dev/null || true

# The welcome page's Ethernet connect to 127.0.0.1, then live scans.
xdotool mousemove 612 400 click 1
sleep 0.5
xdotool mousemove 599 438 click --repeat 3 1
xdotool key ctrl+a
xdotool type 127.0.0.1
xdotool mousemove 438 425 click 1
for ((i = 0; i < 300; ++i)); do
  [ "$(grep -c 'AR00' "$work/emulator.log" || true)" -gt 20 ] && break
  sleep 0.1
done
sleep 2

# Configuration, then Yes to reading the sensor's settings.
xdotool mousemove "${ZW_SHOT_CONFIGURATION_X:-342}" "${ZW_SHOT_CONFIGURATION_Y:-96}" click 1
sleep 1.5
import -window root "$work/question.png"
xdotool key "${ZW_SHOT_YES_KEYS:-shift+Tab}" space
sleep 1.5
# The password, and the scanner ended right after its Return.
xdotool type 00000000
xdotool key Return
sleep "$kill_after"
kill -9 "$(cat "$work/emulator.pid")"
rm -f "$work/emulator.pid"
sleep 8
import -window root "$out/${prefix}box.png"
xdotool key Return
sleep 2
import -window root "$out/${prefix}after-box.png"
cp "$work/question.png" "$out/${prefix}question.png"
