#!/usr/bin/env bash
# Takes the user manual's pictures from the release build (build/) under Xvfb
# against the emulator, once per language, into docs/manual/<lang>/pictures/:
# the start page, the monitor over the emulator's room and the Area page.
#   --display N   the Xvfb display number (default 97)
#   ZW_BUILD_DIR  another build tree
# The application reaches a scanner on port 10940 only; when the script may
# (root or user namespaces), it runs in a network namespace of its own so
# that its emulator meets no other on that port.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZW_BUILD_DIR:-$top/build}
display=97
while [ $# -gt 0 ]; do
  case "$1" in
    --display) display=$2; shift 2 ;;
    *) echo "usage: $0 [--display N]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done
if [ -z "${ZW_PICTURES_NAMESPACE:-}" ] && unshare --net true 2>/dev/null; then
  export ZW_PICTURES_NAMESPACE=1
  exec unshare --net bash -c 'ip link set lo up && exec "$0" "$@"' "$0" --display "$display"
fi
port=10940

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1400x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for ((i = 0; i < 50; ++i)); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$build/tools/emulator/zonewright-emulator" --quiet --port "$port" 2>"$work/emulator.log" &
pids+=($!)
for ((i = 0; i < 50; ++i)); do grep -q '^listening on' "$work/emulator.log" && break; sleep 0.1; done
grep -q '^listening on' "$work/emulator.log" || { echo "$0: the emulator did not start" >&2; exit 1; }

# Clicks at a point of the window (placed at the screen's origin).
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }
shot() { import -window "$window" "$1"; }

for language in en ja zh; do
  # The window's language, where its start page puts the Ethernet tab and,
  # once that is chosen, the Connect button, and where the monitor puts the
  # Configuration button.
  case $language in
    en) locale=en_US tab=(611 381) connect=(437 405) configuration=(351 76) ;;
    ja) locale=ja_JP tab=(623 381) connect=(437 405) configuration=(373 76) ;;
    zh) locale=zh_CN tab=(578 381) connect=(437 405) configuration=(373 76) ;;
  esac
  config="$work/config-$language"
  mkdir -p "$config/VORELL WORKS/Zonewright"
  printf '[General]\ncurrentLanguage=%s\n' "$locale" >"$config/VORELL WORKS/Zonewright.conf"
  printf '[General]\nLastSelectedIPAdress=127.0.0.1\n' >"$config/VORELL WORKS/Zonewright/Settings.ini"
  pictures="$top/docs/manual/$language/pictures"
  mkdir -p "$pictures"

  XDG_CONFIG_HOME="$config" HOME="$config" "$build/src/app/zonewright" >"$work/app-$language.log" 2>&1 &
  app=$!
  pids+=($app)
  # The main window's title names the scanner model; the splash screen's does not.
  window=$(xdotool search --sync --all --onlyvisible --pid "$app" --name '\(QXR' | head -n 1)
  xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800
  sleep 2
  click "${tab[@]}"
  shot "$pictures/start.png"

  # Connected, the window shows the monitor; the room's walker needs a moment.
  click "${connect[@]}" 8
  shot "$pictures/monitor.png"

  # Configuration: read the scanner's settings, log in, then Function and Area.
  click "${configuration[@]}" 2
  xdotool key alt+y
  sleep 2
  xdotool type --delay 50 00000000
  xdotool key Return
  sleep 6
  click 515 112 3
  click 615 112 4
  shot "$pictures/area.png"

  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
done
