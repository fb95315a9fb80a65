#!/usr/bin/env bash
# Screenshots of the real application after a connect from the welcome page
# that fails, then one that succeeds: the failure's box, and the monitor page
# of the good connect. The application and the emulator run in a network
# namespace of their own (the welcome page always uses port 10940), on an X
# server of their own (Xvfb, 1280 x 800).
#
#   scripts/failed-connect-shot.sh [options]
#     --build DIR      build tree with src/app/zonewright and the emulator
#                      (default build)
#     --display :N     X display number for Xvfb (default :99)
#     --failure KIND   refused (nothing listens; the default) or closed (a
#                      device that takes the connection and closes it at once)
#     --language CODE  en, ja or zh (default en)
#     --out DIR        where the PNGs and logs go (default the current folder)
#     -h, --help       print this text
#
# Writes failure-box.png (the failure's box), after-failure.png (the window
# once the box was answered) and monitor.png (the monitor page of the good
# connect) into the --out folder; prints only what went wrong.
#
# Runs as root: unshare --net makes its network namespace.
# Needs Xvfb, xdotool, imagemagick (import), python3 and unshare.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:99
failure=refused
language=en
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --failure) failure=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "failed-connect-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case $failure in refused | closed) ;; *) echo "failed-connect-shot.sh: --failure refused or closed" >&2; exit 2 ;; esac
case $language in
  en) locale=en_US ;;
  ja) locale=ja_JP ;;
  zh) locale=zh_CN ;;
  *) echo "failed-connect-shot.sh: --language en, ja or zh" >&2; exit 2 ;;
esac

app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "failed-connect-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/failed-connect.XXXXXX")
xvfb_pid=
ns_pid=
cleanup() {
  for file in "$work/app.pid" "$work/emulator.pid" "$work/device.pid"; do
    if [ -f "$file" ]; then kill "$(cat "$file")" 2>/dev/null || true; fi
  done
  if [ -n "$ns_pid" ]; then kill "$ns_pid" 2>/dev/null || true; fi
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

# The interface language, as the Language menu stores it.
mkdir -p "$work/config/VORELL WORKS"
printf '[General]\ncurrentLanguage=%s\n' "$locale" >"$work/config/VORELL WORKS/Zonewright.conf"

# First the failing device (or nothing), then, once asked for, the scanner.
cat >"$work/device.py" <<'PY'
import socket
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 10940))
server.listen(5)
while True:
    client, _ = server.accept()
    client.close()
PY
cat >"$work/run.sh" <<EOF
#!/usr/bin/env bash
ip link set lo up
if [ "$failure" = closed ]; then
  python3 "$work/device.py" >"$work/device.log" 2>&1 &
  echo \$! >"$work/device.pid"
fi
cd "$work"
env LANG=$locale.UTF-8 XDG_CONFIG_HOME="$work/config" HOME="$work/config" "$app" >"$work/app.log" 2>&1 &
echo \$! >"$work/app.pid"
while [ ! -f "$work/scanner" ]; do sleep 0.1; done
[ -f "$work/device.pid" ] && kill "\$(cat "$work/device.pid")" && sleep 0.5
"$emulator" --port 10940 >"$work/emulator.log" 2>&1 &
echo \$! >"$work/emulator.pid"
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
[ -n "$window" ] || { echo "failed-connect-shot.sh: the main window did not appear" >&2; exit 1; }
sleep 2
xdotool windowmove "$window" 0 0
sleep 0.5

# Welcome page: the Ethernet tab, the address, Connect (positions at the
# first start's size on a 1280 x 800 screen, as scripts/monitor-rate.sh).
connect() {
  xdotool mousemove 610 380 click 1
  sleep 0.5
  xdotool mousemove 599 417 click --repeat 3 1
  xdotool key ctrl+a
  xdotool type 127.0.0.1
  xdotool mousemove 438 404 click 1
}
connect
# The failure's box, once the attempts have ended.
for ((i = 0; i < 600; ++i)); do
  boxes=$(xdotool search --onlyvisible --name 'Zonewright' 2>/dev/null | wc -l)
  [ "$boxes" -gt 1 ] && break
  sleep 0.1
done
sleep 1
import -window root "$out/failure-box.png"
xdotool key Return
sleep 1
import -window root "$out/after-failure.png"

touch "$work/scanner"
for ((i = 0; i < 100; ++i)); do
  [ -f "$work/emulator.log" ] && grep -q '^listening on' "$work/emulator.log" && break
  sleep 0.1
done
connect
for ((i = 0; i < 600; ++i)); do
  [ "$(grep -c '^<< .*AR00' "$work/emulator.log" || true)" -gt 20 ] && break
  sleep 0.1
done
sleep 3
import -window root "$out/monitor.png"
grep -c 'warning' "$work/app.log" >"$work/warning-count.log" || true
