#!/usr/bin/env bash
# Real key presses at the Release application after a save, as a user makes
# them under a window manager: Ctrl+S and Ctrl+Q after the monitor page's
# save (a file dialog) and after a save of an opened project (no dialog).
# The application and the emulator run in a network namespace of their own
# (the welcome page's Ethernet form dials 127.0.0.1:10940), on an X server
# of their own with openbox.
#
#   scripts/save-keys-shot.sh [options]
#     --build DIR      build tree with src/app/zonewright and the emulator
#                      (default build)
#     --display :N     X display number for Xvfb (default :98)
#     --language CODE  en, ja or zh (default en)
#     --out DIR        where the PNGs and the report go (default the current
#                      folder)
#     -h, --help       print this text
#
# Writes monitor-save-dialog.png, monitor-after-save.png and
# monitor-after-ctrl-q.png (the monitor page's save, then Quit by the key),
# project-after-saves.png (the opened project after two saves by the key)
# and keys.txt: one line per key press, "reached" when the application did
# what the key asks (a file written, the application ended), "ignored"
# otherwise. Exits 1 when a key was ignored or a file changed that should
# not have.
#
# Runs as root: unshare --net makes its network namespace.
# Needs Xvfb, openbox, xdotool, imagemagick (import) and unshare.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:98
language=en
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "save-keys-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case $language in
  en) locale=en_US ;;
  ja) locale=ja_JP ;;
  zh) locale=zh_CN ;;
  *) echo "save-keys-shot.sh: --language en, ja or zh" >&2; exit 2 ;;
esac
app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "save-keys-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/save-keys.XXXXXX")
xvfb_pid=
wm_pid=
ns_pid=
stop_run() {
  for file in "$work/app.pid" "$work/emulator.pid"; do
    if [ -f "$file" ]; then kill "$(cat "$file")" 2>/dev/null || true; fi
    rm -f "$file"
  done
  if [ -n "$ns_pid" ]; then wait "$ns_pid" 2>/dev/null || true; fi
  ns_pid=
}
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
  stop_run
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  cp "$work"/*.log "$out"/ 2>/dev/null || true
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
printf '[General]\ncurrentLanguage=%s\n' "$locale" >"$work/config/VORELL WORKS/Zonewright.conf"
cat >"$work/run.sh" <<EOF
#!/usr/bin/env bash
ip link set lo up
"$emulator" --port 10940 >"$work/emulator.log" 2>&1 &
echo \$! >"$work/emulator.pid"
cd "$work/files"
env LANG=$locale.UTF-8 XDG_CONFIG_HOME="$work/config" HOME="$work/config" "$app" "\$@" >"$work/app.log" 2>&1 &
echo \$! >"$work/app.pid"
wait
EOF
chmod +x "$work/run.sh"

# Starts the application (with the arguments given) and waits for its main
# window; sets window.
start_app() {
  unshare --net "$work/run.sh" "$@" &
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
  [ -n "$window" ] || { echo "save-keys-shot.sh: the main window did not appear" >&2; exit 1; }
  sleep 2
  xdotool windowactivate --sync "$window" 2>/dev/null || true
}
running() { kill -0 "$(cat "$work/app.pid")" 2>/dev/null; }
stamp() { stat -c %Y.%N "$1" 2>/dev/null || echo none; }
failed=0
note() {
  echo "$1: $2" >>"$out/keys.txt"
  [ "$2" = reached ] || failed=1
}
# shellcheck disable=SC2317 # called through tell
stopped() { ! running; }
# tell WHAT COMMAND...: WHAT was reached when COMMAND succeeds.
tell() {
  local what=$1
  shift
  if "$@"; then note "$what" reached; else note "$what" ignored; fi
}
: >"$out/keys.txt"

# 1. Connect from the welcome page, save the monitor page by Ctrl+S (a file
# dialog), then Ctrl+Q: the window closes without a question, the file stays.
start_app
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
xdotool key ctrl+s
sleep 1.5
import -window root "$out/monitor-save-dialog.png"
xdotool key ctrl+a
xdotool type s4.kzp
xdotool key Return
sleep 2
import -window root "$out/monitor-after-save.png"
tell "Ctrl+S on the monitor page (file dialog)" [ -s "$work/files/s4.kzp" ]
saved=$(sha256sum "$work/files/s4.kzp")
xdotool key ctrl+q
for ((i = 0; i < 50; ++i)); do running || break; sleep 0.1; done
import -window root "$out/monitor-after-ctrl-q.png"
tell "Ctrl+Q after the monitor page's save" stopped
[ "$(sha256sum "$work/files/s4.kzp")" = "$saved" ] || { echo "s4.kzp changed" >>"$out/keys.txt"; failed=1; }
stop_run

# 2. The saved file opened from the command line, its user name edited,
# saved twice by Ctrl+S (no dialog), then Ctrl+Q.
cp "$work/files/s4.kzp" "$work/files/p.kzp"
start_app p.kzp
xdotool mousemove 370 263 click 1
xdotool key ctrl+a
xdotool type EditedKept8
xdotool key Tab
sleep 1
before=$(stamp "$work/files/p.kzp")
xdotool key ctrl+s
sleep 2
first=$(stamp "$work/files/p.kzp")
tell "Ctrl+S on an opened project (no dialog)" [ "$first" != "$before" ]
xdotool key ctrl+s
sleep 2
second=$(stamp "$work/files/p.kzp")
tell "Ctrl+S again after that save" [ "$second" != "$first" ]
import -window root "$out/project-after-saves.png"
xdotool key ctrl+q
for ((i = 0; i < 50; ++i)); do running || break; sleep 0.1; done
tell "Ctrl+Q after the save without a dialog" stopped
stop_run
exit $failed
