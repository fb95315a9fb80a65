#!/usr/bin/env bash
# Screenshots of the real application's dialogs that need the link when the
# scanner goes while one is open: the emulator is killed (SIGKILL) under
# the dialog, and the script looks whether the dialog is still on screen
# once the link has ended, and whether the box that tells the end
# ("Connection failed. ...") is up, and covered by it. Each case runs in an
# application of its own, started anew with its emulator, on an X server of
# its own (Xvfb, 2000 x 1000, the window at the top left at 1280 x 800) with
# openbox; every click and key is a real X event (xdotool). Every case
# connects from the welcome page's Ethernet form (127.0.0.1 and the
# emulator's port).
#
# Cases:
#   login     Configuration chosen on the monitor page, No to reading the
#             settings: the password dialog ("Enter 8 digit password to
#             log-in.") open when the scanner goes
#   password  the configuration entered with the setting-mode password,
#             then Options, Change Password: its dialog open when the
#             scanner goes
#   transmit  the configuration entered with Yes to reading the settings
#             and the password, the steps walked (Function, Area, Detailed
#             Function, Confirm with its Function and Area pages), Transmit
#             to sensor: its question ("Transmission will be started.")
#             open when the scanner goes
# A dialog left over after the end is then answered as a user would (the
# password typed and OK, the new password twice and OK, Yes to the
# question), and what follows is noted.
#
#   scripts/link-dialog-shot.sh [options]
#     --build DIR        build tree with src/app/zonewright and the emulator
#                        (default build)
#     --display :N       X display number for Xvfb (default :63)
#     --language CODE    en or ja (default en)
#     --cases LIST       comma-separated, from login, password, transmit
#                        (default all three)
#     --out DIR          where the PNGs and logs go (default the current
#                        folder)
#     -h, --help         print this text
#
# Prints per case: "CASE: dialog up (TITLE)" (the dialog before the kill),
# "CASE: after the link's end: the dialog is still up" or "... the dialog
# closed", "CASE: the box: up (TITLE), covered by the dialog" (or "over
# the dialog", "beside the dialog", "none within 20 s"), "CASE: answered:
# ..." for a dialog left over (what the answer brought), and last
# "result: N of M dialogs outlived the link". Writes CASE-before.png (the
# dialog open), CASE-after.png (once the link ended), CASE-after-box.png
# (once the box was answered), CASE-answered.png (after the left-over
# dialog was answered), CASE-app.log and CASE-emulator.log into --out.
# Exits 1 when a dialog outlived the link, 2 when a case could not reach
# its dialog.
#
# Needs Xvfb, openbox, xdotool, x11-utils (xwininfo, xprop), imagemagick
# (import) and iproute2 (ss); no root.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:63
language=en
cases=login,password,transmit
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --cases) cases=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "link-dialog-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
# Screen places at 1280 x 800 with the window at the top left (the
# welcome page's and the monitor page's: welcome_places, set once the
# session helpers are read): the configuration's steps and the Confirm
# page's Function and Area.
case $language in
  en | ja) ;;
  *) echo "link-dialog-shot.sh: --language en or ja" >&2; exit 2 ;;
esac
steps=("515 132" "615 132" "750 132" "885 132")
confirm_pages=("70 446" "70 514")
step_transmit=(1020 132)

app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "link-dialog-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/link-dialog.XXXXXX")
# shellcheck source=scripts/app-session.sh
source "$top/scripts/app-session.sh"
welcome_places "$language"
trap session_cleanup EXIT

session_results "$out"
outlived=0
reached=0
missed=0

# A hash of the window's part of the screen.
screen_hash() { import -window root -crop 1280x800+0+0 +repage miff:- 2>/dev/null | md5sum; }
# click_and_settle X Y: a click, then waits (at most 5 s each) for the
# window's picture to change and then to stay the same for 0.3 s.
click_and_settle() {
  local before last now end
  before=$(screen_hash)
  click "$1" "$2"
  end=$(($(date +%s) + 5))
  now=$before
  while [ "$now" = "$before" ] && [ "$(date +%s)" -lt "$end" ]; do
    sleep 0.1
    now=$(screen_hash)
  done
  end=$(($(date +%s) + 5))
  last=
  while [ "$now" != "$last" ] && [ "$(date +%s)" -lt "$end" ]; do
    last=$now
    sleep 0.3
    now=$(screen_hash)
  done
}
# stacked_above A B: window A is higher than window B in the window
# manager's stacking order.
stacked_above() {
  local order a b
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  a=$(printf '0x%x' "$1")
  b=$(printf '0x%x' "$2")
  awk -v a="$a" -v b="$b" '{ for (i = 1; i <= NF; ++i) { if ($i == a) ia = i; if ($i == b) ib = i } }
    END { exit !(ia > ib) }' <<<"$order"
}
rectangle() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; }
overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$(rectangle "$1")"
  read -r bx by bw bh <<<"$(rectangle "$2")"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] && [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

# The application anew with its emulator, connected from the welcome page:
# its monitor page shows live scans.
start_connected() {
  session_start "$build" "$display" 2000x1000 "$language" "$work" || return 1
  connect_from_welcome 5
}
# Configuration on the monitor page, the question about reading the
# settings answered with KEY, the password typed into its dialog.
enter_configuration() {
  local before question dialog
  before=$(windows)
  click "${monitor_configuration[@]}"
  question=$(answer_new_window "$before" "$1") || return 1
  # The question may still be closing: it is not the password dialog.
  before=$(printf '%s\n%s\n' "$before" "$question")
  dialog=$(new_window "$before" 20) || return 1
  xdotool windowactivate --sync "${dialog%% *}" 2>/dev/null || true
  sleep 0.3
  xdotool type 00000000
  xdotool key Return
  until_true 10 window_gone "${dialog%% *}" || return 1
  until_true 10 more_requests SM 0
}

# The dialog of each case, open; sets dialog ("ID NAME").
open_login() {
  local before question
  before=$(windows)
  click "${monitor_configuration[@]}"
  question=$(answer_new_window "$before" alt+n) || return 1
  before=$(printf '%s\n%s\n' "$before" "$question")
  dialog=$(new_window "$before" 10)
}
open_password() {
  local before try
  enter_configuration alt+n || return 1
  until_true 10 main_active || return 1
  # Options, its last entry: Change Password, which is enabled once the
  # login has been taken in; tried again while it opens nothing.
  before=$(windows)
  for ((try = 0; try < 5; ++try)); do
    xdotool key alt+o
    sleep 0.3
    xdotool key Up Return
    dialog=$(new_window "$before" 2) && return 0
    xdotool key Escape
    main_active || return 1
  done
  return 1
}
open_transmit() {
  local before step x y
  enter_configuration alt+y || return 1
  until_true 10 main_active || return 1
  for step in "${steps[@]}" "${confirm_pages[@]}"; do
    read -r x y <<<"$step"
    click_and_settle "$x" "$y"
    main_active || return 1
  done
  before=$(windows)
  click "${step_transmit[@]}"
  dialog=$(new_window "$before" 10)
}
# What a user types into a dialog left over.
answer_login() { xdotool type 00000000; xdotool key Return; }
answer_password() { xdotool type 00000001; xdotool key Tab; xdotool type 00000001; xdotool key Return; }
answer_transmit() { xdotool key alt+y; }

run_case() {
  local name=$1 before box id up
  dialog=
  if ! start_connected || ! "open_$name" || [ -z "$dialog" ]; then
    result "$name: the dialog was not reached"
    shot "$out/$name-failed.png" || true
    missed=$((missed + 1))
    session_stop
    return 0
  fi
  reached=$((reached + 1))
  id=${dialog%% *}
  sleep 0.5
  shot "$out/$name-before.png"
  result "$name: dialog up (${dialog#* })"
  before=$(windows)
  kill -KILL "$emulator_pid"
  until_true 10 link_closed || true
  box=$(new_window "$before" 20) || box=
  # The screen once whatever the end brings has come.
  sleep 1
  shot "$out/$name-after.png"
  up=no
  window_gone "$id" || up=yes
  if [ "$up" = yes ]; then
    result "$name: after the link's end: the dialog is still up"
    outlived=$((outlived + 1))
  else
    result "$name: after the link's end: the dialog closed"
  fi
  if [ -z "$box" ]; then
    result "$name: the box: none within 20 s"
  elif [ "$up" = yes ] && overlap "${box%% *}" "$id"; then
    if stacked_above "$id" "${box%% *}"; then
      result "$name: the box: up (${box#* }), covered by the dialog"
    else
      result "$name: the box: up (${box#* }), over the dialog"
    fi
  elif [ "$up" = yes ]; then
    result "$name: the box: up (${box#* }), beside the dialog"
  else
    result "$name: the box: up (${box#* })"
  fi
  if [ -n "$box" ] && ! window_gone "${box%% *}"; then
    xdotool windowactivate --sync "${box%% *}" 2>/dev/null || true
    sleep 0.3
    xdotool key Return
    until_true 5 window_gone "${box%% *}" || true
    sleep 0.5
    shot "$out/$name-after-box.png"
  fi
  if ! window_gone "$id"; then
    local answered
    before=$(windows)
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.3
    "answer_$name"
    if answered=$(new_window "$before" 5); then
      result "$name: answered: a box came (${answered#* })"
    elif window_gone "$id"; then
      result "$name: answered: the dialog closed, nothing came"
    else
      result "$name: answered: the dialog stayed"
    fi
    sleep 0.5
    shot "$out/$name-answered.png"
  fi
  keep_logs "$name"
  session_stop
}

IFS=, read -r -a case_list <<<"$cases"
for name in "${case_list[@]}"; do
  declare -F "open_$name" >/dev/null || { echo "link-dialog-shot.sh: unknown case $name" >&2; exit 2; }
done
for name in "${case_list[@]}"; do
  run_case "$name"
done
result "result: $outlived of $reached dialogs outlived the link"
[ "$missed" = 0 ] || exit 2
[ "$outlived" = 0 ]
