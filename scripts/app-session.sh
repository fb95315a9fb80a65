#!/usr/bin/env bash
# Sourced by floated-toolbar-shot.sh, link-dialog-shot.sh, serial-end-shot.sh,
# wait-end-shot.sh and wait-hold-shot.sh: the real application and its emulator on an X server of
# their own, driven with real X events; run by itself it only prints this
# text. Needs no root: the emulator listens on a free port of 127.0.0.1,
# which the tool bar's Ethernet form dials.
#
#   source scripts/app-session.sh
#   session_start BUILD DISPLAY SIZE LANGUAGE WORK [EMULATOR_OPTION...]
#   session_stop
#
# session_start: Xvfb at SIZE (e.g. 2000x1000) with openbox, the emulator
# (its traffic in WORK/emulator.log; emulator_pid, emulator_port) and the
# application in LANGUAGE (en, ja or zh; app_pid, its output in
# WORK/app.log, its settings in WORK/config, its folder WORK/files,
# session_retries attempts to open a lost link again, 2 when unset); waits
# for the main window (window), sizes it to 1280 x 800 at the top left of
# the screen (so its controls stand where they stand on a screen of that
# size, whatever SIZE is) and activates it. False when the emulator or the
# window did not come. With session_node set (a device node such as
# /dev/ttyUSB63 that does not exist yet; root only) the emulator serves a
# pty instead (emulator_pty), session_node links to it, and the
# application, with scripts/fakeusbport/fakeudev.c loaded, lists that node
# as its one USB scanner port while the node exists; session_stop removes
# the node.
#
# start_emulator BUILD LOG [EMULATOR_OPTION...]: another emulator (the
# same variables), e.g. after the first was killed.
#
# session_stop: ends the application, the emulator (also when stopped),
# openbox and Xvfb. session_cleanup, for the script's exit trap: the same,
# and WORK removed.
#
# session_results OUT: OUT/results.txt begun empty; result LINE prints the
# line and adds it there. keep_logs NAME: the session's logs in WORK (the
# application's, the emulator's, Xvfb's and openbox's) copied into OUT as
# NAME-app.log, NAME-emulator.log, NAME-xvfb.log and NAME-openbox.log.
#
# Helpers: until_true SECONDS COMMAND... (COMMAND every 50 ms until it
# succeeds, false after SECONDS), click X Y, drag X1 Y1 X2 Y2 (a real press,
# moves and release), shot FILE (the whole screen), windows (the visible
# windows with a name: "ID NAME" a line), new_window LIST SECONDS (waits for
# a visible window whose ID is not in LIST, the output of windows; prints
# "ID NAME"), window_gone ID, active_name, requests PREFIX (the requests
# the emulator logged whose payload starts with PREFIX), link_open and
# link_closed (the application holds a TCP connection to the emulator's
# port, or none), main_active (the main window has the keyboard),
# more_requests PREFIX N (the emulator logged more than N such requests),
# answer_new_window LIST KEYS... (waits 10 s for a window not in LIST,
# activates it and presses KEYS; prints its "ID NAME").
#
# welcome_places LANGUAGE: the screen places at 1280 x 800 with the window
# at the top left of the welcome page's Ethernet tab, address, port and
# Connect (welcome_ethernet, welcome_address, welcome_port, welcome_connect)
# and of the monitor page's Configuration (monitor_configuration), which
# differ with the language's texts.
#
# connect_from_welcome [SCANS]: the welcome page's Ethernet form: 127.0.0.1,
# the emulator's port, Connect; true once the monitor page has shown more
# than SCANS (default 10) live scans.

session_helpers_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/xvfb-session.sh
source "$session_helpers_dir/xvfb-session.sh"

session_start() {
  local build=$1 display=$2 size=$3 language=$4 locale
  work=$5
  shift 5
  case $language in
    en) locale=en_US ;;
    ja) locale=ja_JP ;;
    zh) locale=zh_CN ;;
    *) echo "app-session.sh: language en, ja or zh" >&2; return 2 ;;
  esac
  start_xvfb "$display" "$work/xvfb.log" "$size"
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  until_true 5 openbox_running || true
  start_emulator "$build" "$work/emulator.log" "$@" || return 1
  mkdir -p "$work/config/VORELL WORKS" "$work/files"
  printf '[General]\ncurrentLanguage=%s\nConnectionRetries=%s\n' "$locale" "${session_retries:-2}" \
    >"$work/config/VORELL WORKS/Zonewright.conf"
  local preload=()
  if [ -n "${session_node:-}" ]; then
    cc -shared -fPIC -o "$work/fakeudev.so" "$session_helpers_dir/fakeusbport/fakeudev.c" || return 1
    preload=(ZW_FAKE_USB_NODE="$session_node" LD_PRELOAD="$work/fakeudev.so")
  fi
  (
    cd "$work/files" || exit 1
    exec env LANG="$locale.UTF-8" XDG_CONFIG_HOME="$work/config" HOME="$work/config" \
      ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 ${preload[@]+"${preload[@]}"} \
      "$build/src/app/zonewright" >"$work/app.log" 2>&1
  ) &
  app_pid=$!
  wait_for_main_window || return 1
  # The first paint done: the window answers a move.
  until_true 10 window_mapped || true
  xdotool windowsize --sync "$window" 1280 800 2>/dev/null || true
  xdotool windowmove --sync "$window" 0 0 2>/dev/null || true
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  until_true 5 main_active || true
}

start_emulator() {
  local build=$1
  emulator_log=$2
  shift 2
  if [ -n "${session_node:-}" ]; then
    "$build/tools/emulator/zonewright-emulator" --pty "$@" 2>"$emulator_log" &
  else
    "$build/tools/emulator/zonewright-emulator" --port 0 "$@" 2>"$emulator_log" &
  fi
  emulator_pid=$!
  # Killed on purpose: the shell does not report it.
  disown "$emulator_pid"
  if [ -n "${session_node:-}" ]; then
    until_true 10 grep -qs '^serving ' "$emulator_log" || return 1
    emulator_pty=$(sed -n 's/^serving //p' "$emulator_log" | head -n 1)
    rm -f "$session_node"
    ln -s "$emulator_pty" "$session_node"
    return 0
  fi
  until_true 10 grep -qs '^listening on ' "$emulator_log" || return 1
  emulator_port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$emulator_log" | head -n 1)
}

session_stop() {
  local pid
  for pid in "${app_pid:-}" "${emulator_pid:-}"; do
    if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  done
  for pid in "${wm_pid:-}" "${xvfb_pid:-}"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  for pid in "${app_pid:-}" "${emulator_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}"; do
    if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
  done
  app_pid="" emulator_pid="" wm_pid="" xvfb_pid=""
  if [ -n "${session_node:-}" ]; then rm -f "$session_node"; fi
}

# shellcheck disable=SC2317 # run by the script's exit trap
session_cleanup() {
  session_stop
  rm -rf "$work"
}

session_results() {
  session_out=$1
  : >"$session_out/results.txt"
}
result() { echo "$1"; echo "$1" >>"$session_out/results.txt"; }

keep_logs() {
  local log
  for log in app emulator xvfb openbox; do
    cp "$work/$log.log" "$session_out/$1-$log.log" 2>/dev/null || true
  done
}

until_true() {
  local end
  end=$(($(date +%s%N) + $1 * 1000000000))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$end" ] || return 1
    sleep 0.05
  done
}

openbox_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
window_mapped() { xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable'; }
main_active() { [ "$(xdotool getactivewindow 2>/dev/null || echo none)" = "$window" ]; }
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
click() { xdotool mousemove "$1" "$2" click 1; }
shot() { import -window root "$1"; }

drag() {
  local step x y
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    x=$(($1 + ($3 - $1) * step / 10))
    y=$(($2 + ($4 - $2) * step / 10))
    xdotool mousemove "$x" "$y"
    sleep 0.08
  done
  xdotool mouseup 1
}

windows() {
  local id name
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ -n "$name" ] && [ "$name" != Openbox ] && printf '%s %s\n' "$id" "$name"
  done
  return 0
}

new_window() {
  local before=$1 end id name
  end=$(($(date +%s%N) + $2 * 1000000000))
  while :; do
    while read -r id name; do
      if ! grep -q "^$id " <<<"$before"; then
        printf '%s %s\n' "$id" "$name"
        return 0
      fi
    done < <(windows)
    [ "$(date +%s%N)" -lt "$end" ] || return 1
    sleep 0.05
  done
}

window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

requests() { grep -a -c "^<< <STX>....$1" "$emulator_log" || true; }
more_requests() { [ "$(requests "$1")" -gt "$2" ]; }

answer_new_window() {
  local before=$1 found
  shift
  found=$(new_window "$before" 10) || return 1
  xdotool windowactivate --sync "${found%% *}" 2>/dev/null || true
  sleep 0.3
  xdotool key "$@"
  printf '%s\n' "$found"
}

link_open() { ss -tnH state established "( dport = :$emulator_port )" 2>/dev/null | grep -q .; }
link_closed() { ! link_open; }

welcome_places() {
  welcome_ethernet=(612 400)
  welcome_address=(599 438)
  welcome_port=(735 438)
  welcome_connect=(438 425)
  case $1 in
    en) monitor_configuration=(341 96) ;;
    ja) monitor_configuration=(375 96) ;;
    zh)
      welcome_ethernet=(580 400)
      welcome_address=(586 438)
      welcome_port=(715 438)
      monitor_configuration=(375 96)
      ;;
  esac
}

connect_from_welcome() {
  click "${welcome_ethernet[@]}"
  sleep 0.3
  xdotool mousemove "${welcome_address[@]}" click --repeat 3 --delay 60 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type 127.0.0.1
  xdotool mousemove "${welcome_port[@]}" click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type "$emulator_port"
  click "${welcome_connect[@]}"
  until_true 15 link_open || return 1
  until_true 15 more_requests AR00 "${1:-10}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  # shellcheck source=scripts/usage.sh
  source "$(dirname "$0")/usage.sh"
  zw_answer_help --help
fi
