#!/usr/bin/env bash
# The way out of a wait that has no box of its own, with real X events at the
# real application: the application and its emulator run on an X server of
# their own (Xvfb, 2000 x 1000, the window at the top left at 1280 x 800)
# with openbox, every click and key a real X event (xdotool). Each scene
# connects from the welcome page's Ethernet form (127.0.0.1 and the
# emulator's port), chooses the monitor page's Configuration with No to
# reading the settings and types the password 00000000 with Return; the
# emulator never answers the login ("SM"). Half a second after the Return,
# while the login waits:
#   disconnect         the connection tool bar's Disconnect is clicked;
#   close              the window manager's close request (Alt+F4 in
#                      openbox);
#   disconnect-frozen  and
#   close-frozen       the same with the emulator stopped (SIGSTOP) once it
#                      has taken the login in: a scanner frozen during the
#                      login, which answers nothing more.
# The script then waits for the boxes that come (answering each with
# Return) and looks whether the link ended and, for a close, whether the
# application ended. Where the emulator ran on, it lists what the emulator
# received after the last copy of the login; a stopped emulator loses what
# came to a link that was reset, so nothing is listed.
#
#   scripts/wait-end-shot.sh [options]
#     --build DIR        build tree with src/app/zonewright and the emulator
#                        (default build)
#     --display :N       X display number for Xvfb (default :67)
#     --language CODE    en, ja or zh (default en); --lang is the same
#     --scenes LIST      comma-separated, from the four above (default all)
#     --out DIR          where the PNGs, logs and results.txt go (default the
#                        current folder)
#     -h, --help         print this text
#
# Prints, and writes to results.txt in --out, a line per scene, e.g.
# "disconnect: boxes: 1 (titles: Zonewright); link ended: yes; logins: 1;
# sent after the last login: NM; application ended: no". Writes
# SCENE-waiting.png (the login waiting), SCENE-step.png (right after the
# step), SCENE-box.png (the first box), SCENE-after.png (after the last
# box, while the application runs) and the logs of the application and the
# emulator (SCENE-app.log, SCENE-emulator.log). Exits 1 when a scene showed
# no box or more than one, left the link open, sent anything but NM after
# the login (where listed), or (close) left the application running; 2 when
# a scene could not be played.
#
# Needs Xvfb, openbox, xdotool, x11-utils, imagemagick and iproute2; no root.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:67
language=en
scenes=disconnect,close,disconnect-frozen,close-frozen
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language | --lang) language=$2; shift 2 ;;
    --scenes) scenes=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "wait-end-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case $language in
  en | ja | zh) ;;
  *) echo "wait-end-shot.sh: --language en, ja or zh" >&2; exit 2 ;;
esac
# The connection tool bar's Disconnect at 1280 x 800 with the window at the
# top left, the same in every language; the welcome page's and the monitor
# page's places come from welcome_places.
toolbar_disconnect=(454 61)

app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "wait-end-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/wait-end.XXXXXX")
# shellcheck source=scripts/app-session.sh
source "$top/scripts/app-session.sh"
welcome_places "$language"
trap session_cleanup EXIT

session_results "$out"
failed=0
unplayed=0
app_running() { kill -0 "$app_pid" 2>/dev/null; }
app_ended() { ! app_running; }
yes_no() { if "$@"; then echo yes; else echo no; fi; }

# Brings a new application to the login that waits.
reach_waiting_login() {
  local before question dialog
  # As a first start: a close saved the last application's window settings.
  rm -rf "$work/config" "$work/files"
  session_start "$build" "$display" 2000x1000 "$language" "$work" --fault 'SM:noreply*always' ||
    return 1
  connect_from_welcome || return 1
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  before=$(windows)
  click "${monitor_configuration[@]}"
  question=$(new_window "$before" 10) || return 1
  xdotool windowactivate --sync "${question%% *}" 2>/dev/null || true
  sleep 0.3
  xdotool key alt+n
  before=$(printf '%s\n%s\n' "$before" "$question")
  dialog=$(new_window "$before" 20) || return 1
  xdotool windowactivate --sync "${dialog%% *}" 2>/dev/null || true
  sleep 0.3
  xdotool type 00000000
  xdotool key Return
  until_true 5 window_gone "${dialog%% *}" || return 1
  until_true 5 more_requests SM 0
}
# The command letters of the requests the emulator took in after the last
# copy of the login, in order.
after_login() {
  grep -a -o '^<< <STX>....[A-Z][A-Z]' "$emulator_log" | sed 's/.*\(..\)$/\1/' |
    awk '$0 == "SM" { after = ""; next } { after = after (after == "" ? "" : " ") $0 }
      END { print after }'
}

scene() {
  local name=$1 before box boxes=0 titles=''
  if ! reach_waiting_login; then
    result "$name: not played: the login did not come to wait"
    shot "$out/$name-failed.png" || true
    unplayed=$((unplayed + 1))
    keep_logs "$name"
    session_stop
    return 0
  fi
  [[ $name != *-frozen ]] || kill -STOP "$emulator_pid"
  sleep 0.5
  shot "$out/$name-waiting.png"
  before=$(windows)
  case $name in
    disconnect*) click "${toolbar_disconnect[@]}" ;;
    close*)
      xdotool windowactivate --sync "$window" 2>/dev/null || true
      xdotool key alt+F4
      ;;
  esac
  sleep 0.3
  shot "$out/$name-step.png"
  # The boxes that come, each answered with Return, until none comes for
  # 3 s after the last (the return to normal operation is given up after
  # about 5 s).
  while box=$(new_window "$before" $((boxes == 0 ? 15 : 3))); do
    boxes=$((boxes + 1))
    sleep 0.5
    [ "$boxes" != 1 ] || shot "$out/$name-box.png"
    titles="$titles${titles:+ | }${box#* }"
    xdotool windowactivate --sync "${box%% *}" 2>/dev/null || true
    xdotool key Return
    until_true 5 window_gone "${box%% *}" || true
    before=$(windows)
  done
  sleep 0.5
  if app_running; then shot "$out/$name-after.png"; fi
  local ended linkend logins sent
  linkend=$(yes_no until_true 5 link_closed)
  ended=$(yes_no until_true 5 app_ended)
  if [[ $name == *-frozen ]]; then
    kill -CONT "$emulator_pid" 2>/dev/null || true
    sent="not listed (the emulator was stopped)"
  else
    sent=$(after_login)
  fi
  logins=$(requests SM)
  result "$name: boxes: $boxes (titles: $titles); link ended: $linkend; logins: $logins; sent after the last login: ${sent:-nothing}; application ended: $ended"
  if [ "$boxes" != 1 ] || [ "$linkend" != yes ] ||
    { [[ $name != *-frozen ]] && [ "$sent" != NM ]; } ||
    { [[ $name == close* ]] && [ "$ended" != yes ]; }; then
    failed=$((failed + 1))
  fi
  keep_logs "$name"
  session_stop
}

IFS=, read -r -a scene_list <<<"$scenes"
for name in "${scene_list[@]}"; do
  case $name in
    disconnect | close | disconnect-frozen | close-frozen) ;;
    *) echo "wait-end-shot.sh: unknown scene $name" >&2; exit 2 ;;
  esac
done
for name in "${scene_list[@]}"; do
  scene "$name"
done
[ "$unplayed" = 0 ] || exit 2
[ "$failed" = 0 ]
