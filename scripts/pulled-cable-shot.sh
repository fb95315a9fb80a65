#!/usr/bin/env bash
# Screenshots of the real application when the USB cable of a serial scanner
# is pulled while the scanner holds the confirm of a transmission, and of the
# screen after Quit. The emulator serves a pty; a library loaded into the
# application (scripts/fakeusbport/fakeudev.c) lists that pty as a USB
# scanner port while a device node links to it, so removing the node is the
# cable pulled: the device leaves the port listing, as a USB adapter's does.
# The emulator holds every confirm ("FE01") for 15 s. The application runs on
# an X server of its own (Xvfb, 1280 x 800) with openbox.
#
#   scripts/pulled-cable-shot.sh [options]
#     --build DIR      build tree with src/app/zonewright and the emulator
#                      (default build)
#     --display :N     X display number for Xvfb (default :97)
#     --language CODE  en or ja (default en)
#     --node PATH      the device node made for the pty (default /dev/ttyUSB7;
#                      it must not exist yet)
#     --out DIR        where the PNGs and logs go (default the current folder)
#     -h, --help       print this text
#
# Writes question.png (the question before the transmission),
# transmitting.png (the window while the scanner holds the confirm, its
# close button taken), box.png (the box after the pulled cable),
# after-box.png (the window once the box was answered), quit-question.png
# (Ctrl+Q's question about the unsaved content read from the scanner),
# after-quit.png (the screen once No was answered) and quit.txt (whether the
# application ended, and its exit status) into the --out folder. Exits 1
# when the application did not end after Ctrl+Q.
#
# Runs as root: it makes the device node (--node) in /dev.
# Needs Xvfb, openbox, xdotool, imagemagick (import) and a C compiler.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:97
language=en
node=/dev/ttyUSB7
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --node) node=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "pulled-cable-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
# The places of the buttons differ with the language's texts.
case $language in
  en) locale=en_US; configuration=341; steps="515 615 750 885"; transmit=1020 ;;
  ja) locale=ja_JP; configuration=375; steps="515 615 750 885"; transmit=1020 ;;
  *) echo "pulled-cable-shot.sh: --language en or ja" >&2; exit 2 ;;
esac
app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "pulled-cable-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done
[ -e "$node" ] && { echo "pulled-cable-shot.sh: $node exists already" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/pulled-cable.XXXXXX")
xvfb_pid=
wm_pid=
emulator_pid=
app_pid=
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
  for pid in "$app_pid" "$emulator_pid" "$wm_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  rm -f "$node"
  cp "$work"/*.log "$out"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -shared -fPIC -o "$work/fakeudev.so" "$top/scripts/fakeusbport/fakeudev.c"

# shellcheck source=scripts/xvfb-session.sh
. "$top/scripts/xvfb-session.sh"
start_xvfb "$display" "$work/xvfb.log" 1280x800
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

"$emulator" --pty --fault "FE01:delay=15000*always" >"$work/emulator.out" 2>"$work/emulator.log" &
emulator_pid=$!
for ((i = 0; i < 50; ++i)); do
  grep -q '^serving ' "$work/emulator.log" && break
  sleep 0.1
done
pty=$(sed -n 's/^serving //p' "$work/emulator.log" | head -n 1)
[ -n "$pty" ] || { echo "pulled-cable-shot.sh: the emulator serves no pty" >&2; exit 1; }
# The cable plugged in.
ln -s "$pty" "$node"

mkdir -p "$work/config/VORELL WORKS" "$work/files"
printf '[General]\ncurrentLanguage=%s\n' "$locale" >"$work/config/VORELL WORKS/Zonewright.conf"
(
  cd "$work/files"
  exec env LANG="$locale.UTF-8" XDG_CONFIG_HOME="$work/config" HOME="$work/config" \
    ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 \
    ZW_FAKE_USB_NODE="$node" LD_PRELOAD="$work/fakeudev.so" "$app" >"$work/app.log" 2>&1
) &
app_pid=$!

wait_for_main_window || { echo "pulled-cable-shot.sh: the main window did not appear" >&2; exit 1; }
sleep 3
xdotool windowactivate --sync "$window" 2>/dev/null || true
shot() { import -window root "$out/$1.png"; }

# Connect from the welcome page over the USB port, enter Configuration with
# a read of the scanner's settings and the password, walk every step to the
# last and start the transmission.
xdotool mousemove 438 425 click 1
sleep 8
xdotool mousemove "$configuration" 96 click 1
sleep 3
# Yes to reading the settings: the question's focus starts on No.
xdotool key shift+Tab space
sleep 3
xdotool type 00000000
xdotool key Return
sleep 8
for x in $steps; do
  xdotool mousemove "$x" 132 click 1
  sleep 3
done
xdotool mousemove 70 446 click 1
sleep 3
xdotool mousemove 70 514 click 1
sleep 4
xdotool mousemove "$transmit" 132 click 1
sleep 3
shot question
xdotool key shift+Tab space
# The cable is pulled once the scanner holds the confirm.
for ((i = 0; i < 600; ++i)); do
  grep -q 'FE01' "$work/emulator.log" && break
  sleep 0.1
done
shot transmitting
rm -f "$node"
sleep 4
shot box
xdotool key Return
sleep 3
shot after-box
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+q
sleep 2
# The content read from the scanner was never saved: the save question, No.
shot quit-question
xdotool key alt+n
ended=no
for ((i = 0; i < 100; ++i)); do
  if ! kill -0 "$app_pid" 2>/dev/null; then ended=yes; break; fi
  sleep 0.1
done
status=running
if [ $ended = yes ]; then
  status=0
  wait "$app_pid" || status=$?
  app_pid=
fi
sleep 1
shot after-quit
printf 'ended after Ctrl+Q: %s\nexit status: %s\n' "$ended" "$status" >"$out/quit.txt"
[ $ended = yes ]
