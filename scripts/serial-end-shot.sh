#!/usr/bin/env bash
# Screenshots of the real application when a serial scanner goes: the
# emulator serves a pty that a library loaded into the application
# (scripts/fakeusbport/fakeudev.c) lists as a USB scanner port while a
# device node links to it (scripts/app-session.sh, session_node), and the
# emulator is killed (SIGKILL), which closes its end of the pty as a
# scanner switched off does; the node is removed with it, as a USB port's
# goes with its device. Each case runs
# in an application of its own, started anew with its emulator, on an X
# server of its own (Xvfb, 2000 x 1000, the window at the top left at
# 1280 x 800) with openbox; every click and key is a real X event
# (xdotool). Every case connects from the welcome page's serial tab.
#
# Cases:
#   password       Configuration chosen on the monitor page, No to reading
#                  the settings: the password dialog open when the scanner
#                  goes
#   configuration  the configuration entered with Yes to reading the
#                  settings and the password, the read done: the window
#                  idle when the scanner goes
#
#   scripts/serial-end-shot.sh [options]
#     --build DIR      build tree with src/app/zonewright and the emulator
#                      (default build)
#     --display :N     X display number for Xvfb (default :63)
#     --language CODE  en or ja (default en)
#     --cases LIST     comma-separated, from password, configuration
#                      (default both)
#     --node PATH      the device node made for the pty (default
#                      /dev/ttyUSB63; it must not exist yet)
#     --out DIR        where the PNGs and logs go (default the current
#                      folder)
#     -h, --help       print this text
#
# Prints per case: "CASE: before (WINDOW)" (the dialog, or the main
# window, before the kill), "CASE: the dialog closed" or "... still up"
# (password), "CASE: the box: NAME, up N ms after the kill" (the box that
# tells the end; with the default 40 attempts to open the lost link again,
# 500 ms apart, it follows the reconnect's progress box about 20 s after
# the kill when no procedure runs), "CASE: cpu after the end: N ms in 3 s"
# (the application's processor time while the box is up: no loop on the
# dead port) and "CASE: windows left beside the main window: N" once the
# box was answered. Writes CASE-before.png, CASE-killed.png (the screen
# 0.5 s after the kill, or once the box is up if it came sooner), CASE-box.png (the box that tells the end),
# CASE-after.png (once the box was answered: the window offline),
# CASE-app.log and CASE-emulator.log into --out. Exits 1 when a case fell
# short (no box within 30 s, or the password dialog outlived the link), 2
# when a case could not reach its starting point.
#
# Runs as root: it makes the device node (--node) in /dev.
# Needs Xvfb, openbox, xdotool, x11-utils (xwininfo), imagemagick (import)
# and a C compiler.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:63
language=en
cases=password,configuration
node=/dev/ttyUSB63
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --cases) cases=$2; shift 2 ;;
    --node) node=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "serial-end-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
# Screen places at 1280 x 800 with the window at the top left: the welcome
# page's Connect (its serial tab is the first) and the monitor page's
# Configuration (its place differs with the language's texts).
case $language in
  en) locale=en_US; monitor_configuration=(341 96) ;;
  ja) locale=ja_JP; monitor_configuration=(375 96) ;;
  *) echo "serial-end-shot.sh: --language en or ja" >&2; exit 2 ;;
esac
welcome_connect=(438 425)

app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "serial-end-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done
[ -e "$node" ] || [ -L "$node" ] && { echo "serial-end-shot.sh: $node exists already" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/serial-end.XXXXXX")
session_node=$node
# The real number of attempts to open a lost link again.
session_retries=40
# shellcheck source=scripts/app-session.sh
source "$top/scripts/app-session.sh"
trap session_cleanup EXIT

session_results "$out"
short=0
missed=0

# The application anew with its emulator, connected from the welcome page:
# its monitor page shows live scans.
start_connected() {
  session_start "$build" "$display" 2000x1000 "$language" "$work" || return 1
  sleep 1
  click "${welcome_connect[@]}"
  until_true 20 more_requests AR00 5
}
# The processor time (user and system, in ms) the application used so far.
cpu_ms() { awk '{ print int(($14 + $15) * 1000 / '"$(getconf CLK_TCK)"') }' "/proc/$app_pid/stat"; }

# Each case's starting point; sets before ("ID NAME") to the dialog open,
# or to the main window.
open_password() {
  local list question
  list=$(windows)
  click "${monitor_configuration[@]}"
  question=$(answer_new_window "$list" alt+n) || return 1
  list=$(printf '%s\n%s\n' "$list" "$question")
  before=$(new_window "$list" 10)
}
open_configuration() {
  local list question dialog
  list=$(windows)
  click "${monitor_configuration[@]}"
  question=$(answer_new_window "$list" alt+y) || return 1
  list=$(printf '%s\n%s\n' "$list" "$question")
  dialog=$(new_window "$list" 20) || return 1
  xdotool windowactivate --sync "${dialog%% *}" 2>/dev/null || true
  sleep 0.3
  xdotool type 00000000
  xdotool key Return
  until_true 10 window_gone "${dialog%% *}" || return 1
  # The read ends with the scanner's zones; the window then stands idle.
  until_true 30 more_requests PR 0 || return 1
  sleep 4
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  before="$window main window"
}

run_case() {
  local name=$1 list killed_at cpu0 cpu1 box shot_taken answered id wname i
  before=
  if ! start_connected || ! "open_$name" || [ -z "$before" ]; then
    result "$name: the starting point was not reached"
    shot "$out/$name-failed.png" || true
    missed=$((missed + 1))
    session_stop
    return 0
  fi
  sleep 0.5
  shot "$out/$name-before.png"
  result "$name: before (${before#* })"
  list=$(windows)
  killed_at=$(date +%s%N)
  kill -KILL "$emulator_pid"
  # The device node goes with the device, as a scanner's USB port does.
  rm -f "$node"
  # The box that tells the end: the first new window named as the
  # application. Half a second after the kill the screen is taken: the box,
  # or the reconnect's progress box inside the main window.
  box=
  shot_taken=
  for ((i = 0; i < 600; ++i)); do
    while read -r id wname; do
      if ! grep -q "^$id " <<<"$list" && [ "$wname" = Zonewright ] && [ "$id" != "$window" ]; then
        box="$id $wname"
      fi
    done < <(windows)
    if [ -n "$box" ]; then
      result "$name: the box: ${box#* }, up $((($(date +%s%N) - killed_at) / 1000000)) ms after the kill"
      break
    fi
    if [ -z "$shot_taken" ] && [ $(($(date +%s%N) - killed_at)) -ge 500000000 ]; then
      shot "$out/$name-killed.png"
      shot_taken=yes
    fi
    sleep 0.05
  done
  [ -n "$shot_taken" ] || shot "$out/$name-killed.png"
  if [ "$name" = password ]; then
    if window_gone "${before%% *}"; then
      result "$name: the dialog closed"
    else
      result "$name: the dialog is still up"
      short=$((short + 1))
    fi
  fi
  if [ -z "$box" ]; then
    result "$name: no box within 30 s"
    short=$((short + 1))
  else
    sleep 0.5
    shot "$out/$name-box.png"
    cpu0=$(cpu_ms)
    sleep 3
    cpu1=$(cpu_ms)
    result "$name: cpu after the end: $((cpu1 - cpu0)) ms in 3 s"
    xdotool windowactivate --sync "${box%% *}" 2>/dev/null || true
    sleep 0.3
    xdotool key Return
    until_true 5 window_gone "${box%% *}" || true
  fi
  sleep 1
  shot "$out/$name-after.png"
  answered=$(windows | grep -vc "^$window " || true)
  result "$name: windows left beside the main window: $answered"
  keep_logs "$name"
  session_stop
}

IFS=, read -r -a chosen <<<"$cases"
for name in "${chosen[@]}"; do
  case $name in
    password | configuration) run_case "$name" ;;
    *) echo "serial-end-shot.sh: unknown case $name" >&2; exit 2 ;;
  esac
done
[ "$missed" -eq 0 ] || exit 2
[ "$short" -eq 0 ]
