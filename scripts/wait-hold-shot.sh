#!/usr/bin/env bash
# Real clicks and keys at the real application while it waits for the
# scanner, with screenshots before and after each step. The application and
# its emulator run on an X server of their own (Xvfb, 2000 x 1000, the
# window at the top left at 1280 x 800) with openbox; every click and key is
# a real X event (xdotool). Every scene connects from the welcome page's
# Ethernet form (127.0.0.1 and the emulator's port) in an application
# started anew. The screenshots show the mouse pointer as the server shows
# it (drawn in from the XFixes cursor image, which a screenshot leaves out).
#
# Scenes:
#   about  live scans on the monitor page, Help > About open, then the
#          emulator killed (SIGKILL): the application opens the lost link
#          again under its box ("... was lost. Reconnecting..."), for as many
#          attempts as --retries gives. The script looks whether the box is
#          seen (the window's shade, or a window of its own) and whether it
#          stands above About (About's part of the screen changed, or the
#          box's window is stacked over it), clicks the box's Cancel where
#          the box draws it (its frame centred on its own window, on About
#          when it covers About, else on the main window, where About may
#          hide part of it), looks whether the box went, answers a message
#          that came with Return, then presses Escape to About and looks
#          whether About closed.
#   wire   live scans on the monitor page, Help > Wire connection open
#          (Ctrl+W; a window that is not modal), then the emulator killed:
#          the reconnect's box comes. The script looks whether the box is a
#          window of its own stacked above Wire connection and the main
#          window, and whether it stays there, active, after each of: Alt+Tab,
#          a click on Wire connection's title bar, a click on the main
#          window's body, Wire connection dragged by its title bar. It reads
#          the pointer's shape over the main window (busy) and over the box
#          (not busy), clicks the box's Cancel, answers a message that came
#          with Return, presses Escape to Wire connection (it closes), then
#          triple-clicks the connection tool bar's address field, types a
#          word and reads the field back through the X selection: every
#          letter arrived.
#   read   live scans on the monitor page, Help > About open, then the
#          emulator killed and started again on its port with every
#          settings read ("SR") answered 700 ms late: the application opens
#          the link again and the monitoring reads the settings anew under
#          its box ("Reading the settings from sensor...", about 22 s, no
#          Cancel). The script looks whether that box is a window of its own
#          stacked above About and the main window, with the keyboard, and
#          whether it stays there after Alt+Tab and after a click on About's
#          title bar; then waits for the read to end and presses Escape to
#          About (it closes).
#   login  the File tool bar dragged out of the window (it floats), the
#          connect, the monitor page's Configuration with No to reading the
#          settings, and the password 00000000 with Return, while the
#          emulator never answers the login ("SM"): the login waits about
#          5 s for its five unanswered attempts. Meanwhile, one after the
#          other: the floated tool bar's Open, New and Save, a click on the
#          File menu, and Ctrl+O, Ctrl+N and Ctrl+S to the main window;
#          after each the script waits 1 s for a window that was not there
#          before (a dialog, a question or a menu) and takes a screenshot.
#          Something that opened is closed with Escape; when it was more
#          than a menu, or when the login has waited 3 s when the next step
#          is due, the next step runs in a new application (a new round).
#          Before typing it reads the pointer's shape over the password
#          dialog and over its field (neither busy: the dialog waits for
#          the user). Right after the Return it also reads the pointer's
#          shape over the main window (busy: "watch", "wait", "progress" or
#          "left_ptr_watch"; or, for a shape made without a name, another
#          one than over the monitor page before Configuration) and the
#          status bar (the window's bottom line, before and during the
#          login).
#
#   scripts/wait-hold-shot.sh [options]
#     --build DIR        build tree with src/app/zonewright and the emulator
#                        (default build)
#     --display :N       X display number for Xvfb (default :66)
#     --language CODE    en, ja or zh (default en); --lang is the same
#     --scenes LIST      comma-separated, from about, wire, read and login
#                        (default all four)
#     --retries N        attempts to open the lost link again, the
#                        application's "ConnectionRetries" (default 20, about
#                        20 s of the reconnect's box)
#     --out DIR          where the PNGs, logs and results.txt go (default the
#                        current folder)
#     -h, --help         print this text
#
# Prints, and writes to results.txt in --out, a line per check, e.g.
# "about: box seen: yes; box above About: no; Cancel closed it: no; About
# closed by Escape: no", "login: open-button (round 1, 1.2 s after the
# Return): opened (Open project file)" or "... nothing opened", "login:
# pointer during the login: busy (watch; idle: left_ptr 1f2e3d4c; before
# the Return: watch 9c0d1f3a)" or "... not the idle pointer (- 26c9b6cb;
# idle: ...)", "login: status bar during the login: changed", and last
# "login: N of 7 clicks/keys opened something (R rounds)". A step that
# could not be played prints "not played" and why.
#
# Writes into --out: wire-open.png (Wire connection open), wire-box.png (the
# box up), wire-alt-tab.png, wire-title-click.png, wire-main-click.png,
# wire-moved.png (after each of those), wire-cancel.png (after Cancel),
# wire-typed.png (the word typed into the address field); read-box.png
# (the read's box up), read-alt-tab.png, read-title-click.png (after each),
# read-ended.png (after the read);
# about-live.png (live scans), about-open.png (About
# open), about-box.png (after the kill, the box up), about-cancel.png
# (after the click on Cancel), about-escape.png (after Escape);
# login-floated.png (the File tool bar floated), login-password.png (the
# password typed), login-waiting.png (just after the Return),
# login-dialog-pointer.png (the pointer over the password dialog),
# login-statusbar-before.png and login-statusbar-waiting.png (the window's
# bottom line, enlarged), login-STEP.png after each step (STEP:
# open-button, new-button, save-button, file-menu, ctrl+o, ctrl+n, ctrl+s),
# login-ended.png (the first round's application 7 s after the Return,
# once its login gave up); and the logs of
# each application and emulator (SCENE[-rN]-app.log, -emulator.log).
# Exits 1 when a check failed (the box not seen above About or Wire
# connection or not staying there, Cancel or Escape without effect, a letter
# lost, a step that opened something, no busy pointer or a busy one over the
# password dialog or the box),
# 2 when a scene could not be played.
#
# Needs Xvfb, openbox, xdotool, xclip, x11-utils (xwininfo, xprop), imagemagick
# (import, convert, compare), iproute2 (ss), a C compiler and the XFixes
# headers (libxfixes-dev: scripts/pointershape/pointershape.c is built
# into a temporary folder); no root.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:66
language=en
scenes=about,wire,read,login
retries=20
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language | --lang) language=$2; shift 2 ;;
    --scenes) scenes=$2; shift 2 ;;
    --retries) retries=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "wait-hold-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case $language in
  en | ja | zh) ;;
  *) echo "wait-hold-shot.sh: --language en, ja or zh" >&2; exit 2 ;;
esac
case $retries in
  '' | *[!0-9]*) echo "wait-hold-shot.sh: --retries takes a number" >&2; exit 2 ;;
esac
# Screen places at 1280 x 800 with the window at the top left (the
# welcome page's and the monitor page's: welcome_places, set once the
# session helpers are read); the same in every language: the File tool
# bar's handle; the main window's File menu and a spot of its monitor page
# with nothing to click, for the pointer. The floated File tool bar is
# dropped at file_drop; its buttons stand at these places from its window's
# top left corner.
# The connection tool bar's address field (the monitor page, offline too).
toolbar_address=(218 40)
file_handle=(8 62)
file_drop=(1330 720)
file_new=29 file_open=64 file_save=97 toolbar_y=20
file_menu=(18 10)
idle_spot=(120 500)
# The box's Cancel from the middle of the box's frame, which stands in the
# middle of what it covers (or is its own window); the button stands at the
# frame's right, a little narrower in English than in Japanese.
cancel_from_middle=(180 109)
# Seconds the login is still waited for when a step begins: it gives up
# after five unanswered seconds, and a step takes up to about 1.5 s.
login_budget=3

app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "wait-hold-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/wait-hold.XXXXXX")
# shellcheck source=scripts/app-session.sh
source "$top/scripts/app-session.sh"
welcome_places "$language"
trap session_cleanup EXIT
cc -O1 -o "$work/pointershape" "$top/scripts/pointershape/pointershape.c" -lX11 -lXfixes ||
  { echo "wait-hold-shot.sh: scripts/pointershape/pointershape.c did not build (libxfixes-dev?)" >&2; exit 2; }

session_results "$out"
failed=0
unplayed=0

# shot FILE, with the pointer drawn in where the server shows it. The
# drawing can wait (shot_now FILE, then draw_pointer FILE later) where
# time counts.
pointer_shot() { shot_now "$1"; draw_pointer "$1"; }
shot_now() {
  local shape hot
  import -window root "$1"
  shape=$("$work/pointershape" "$work/$(basename "$1").pam" 2>/dev/null) || return 0
  hot=${shape##* }
  eval "$(xdotool getmouselocation --shell 2>/dev/null | grep '^[XY]=')"
  echo "$((X - ${hot%,*})) $((Y - ${hot#*,}))" >"$work/$(basename "$1").at"
}
draw_pointer() {
  local pam x y
  pam=$work/$(basename "$1").pam
  [ -f "$pam" ] || return 0
  read -r x y <"$work/$(basename "$1").at"
  convert "$1" "$pam" -geometry "+$x+$y" -composite "$1" 2>/dev/null || true
  rm -f "$pam" "$work/$(basename "$1").at"
}
# The pointer's shape: "NAME HASH" (NAME "-" for a shape made without one).
pointer_shape() { "$work/pointershape" 2>/dev/null | awk '{ print $1, $3 }'; }
busy_name() { case $1 in watch | wait | progress | left_ptr_watch | half-busy | busy) return 0 ;; esac; return 1; }
text_pointer() { case ${1%% *} in xterm | text | ibeam) return 0 ;; esac; return 1; }
# busy_shape SHAPE IDLE: the shape ("NAME HASH") is a busy one: named so, or,
# made without a name, another one than the idle pointer's.
busy_shape() { busy_name "${1%% *}" || { [ "${1%% *}" = - ] && [ "$1" != "$2" ]; }; }

# Every window on the screen: the window manager's frames and the windows
# that bypass it (menus, tool tips), as decimal IDs, one a line.
shown_windows() { xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null || true; }
tool_tip() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP; }
# new_shown LIST SECONDS: waits for a window on the screen, not a tool tip,
# that is not in LIST; prints its ID.
new_shown() {
  local before=$1 end id
  end=$(($(date +%s%N) + $2 * 1000000000))
  while :; do
    for id in $(shown_windows); do
      grep -qx "$id" <<<"$before" || tool_tip "$id" || { echo "$id"; return 0; }
    done
    [ "$(date +%s%N)" -lt "$end" ] || return 1
    sleep 0.05
  done
}
rectangle() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; }
# mean_grey FILE W H X Y: the mean brightness (0 to 1) of a part of FILE.
mean_grey() { convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -format '%[fx:mean]' info:; }
# differs FILE1 FILE2 W H X Y: that part of the two pictures differs in more
# than 1 % of its pixels.
differs() {
  local changed
  convert "$1" -crop "$3x$4+$5+$6" +repage "$work/part1.png"
  convert "$2" -crop "$3x$4+$5+$6" +repage "$work/part2.png"
  changed=$(compare -metric AE -fuzz 4% "$work/part1.png" "$work/part2.png" null: 2>&1 || true)
  changed=${changed%% *}
  awk -v c="${changed:-0}" -v n=$(($3 * $4)) 'BEGIN { exit !(c > n / 100) }'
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
yes_no() { if "$@"; then echo yes; else echo no; fi; }
# not_played SCENE WHY: the scene ends here, told with a screenshot.
not_played() {
  result "$1: not played: $2"
  pointer_shot "$out/$1-failed.png" || true
  unplayed=$((unplayed + 1))
  keep_logs "$1"
  session_stop
}

# ---- about ----------------------------------------------------------------
# The main window's menu bar, beside About (which stands in the middle):
# shaded while a box covers the window.
menu_bar_grey() { mean_grey "$1" 1000 16 "$((wx + 140))" "$((wy + 2))"; }
shaded() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(b < a * 0.92) }'; }

scene_about() {
  local before about box_window kill_before kill_before_named grey_open grey_box ax ay aw ah box_seen above
  local cx cy where after_cancel grey_cancel gone escaped came
  session_retries=$retries
  if ! session_start "$build" "$display" 2000x1000 "$language" "$work" || ! connect_from_welcome; then
    not_played about "the connect did not bring live scans"
    return 0
  fi
  read -r wx wy _ _ <<<"$(rectangle "$window")"
  sleep 1
  pointer_shot "$out/about-live.png"
  # Help > About, by the keyboard: the menu opens on its first entry;
  # About is the second from the last (About Qt after a separator).
  before=$(windows)
  xdotool key alt+h
  sleep 0.4
  xdotool key Up Up Return
  if ! about=$(new_window "$before" 5); then
    not_played about "Help > About opened nothing"
    return 0
  fi
  about=${about%% *}
  read -r ax ay aw ah <<<"$(rectangle "$about")"
  # The pointer off About and off the window's controls.
  xdotool mousemove "$((ax + aw + 40))" "$((wy + 300))"
  sleep 0.5
  pointer_shot "$out/about-open.png"
  grey_open=$(menu_bar_grey "$out/about-open.png")

  kill_before=$(shown_windows)
  kill_before_named=$(windows)
  kill -KILL "$emulator_pid"
  until_true 10 link_closed || true
  # The box comes at once; its animation and the window settle.
  sleep 1.5
  pointer_shot "$out/about-box.png"
  box_seen=no
  above=no
  # A box of its own: a window the window manager stacks, or one that
  # bypasses it and so stands over every other.
  if box_window=$(new_window "$kill_before_named" 0); then
    box_window=${box_window%% *}
    box_seen=yes
    stacked_above "$box_window" "$about" 2>/dev/null && above=yes
  elif box_window=$(new_shown "$kill_before" 0); then
    box_seen=yes
    above=yes
  else
    box_window=
  fi
  grey_box=$(menu_bar_grey "$out/about-box.png")
  shaded "$grey_open" "$grey_box" && box_seen=yes
  if differs "$out/about-open.png" "$out/about-box.png" "$aw" "$ah" "$ax" "$ay"; then
    box_seen=yes
    above=yes
  fi
  # Where a user would look for Cancel: on the box's own window, over
  # About when the box covers it, else in the middle of the main window.
  if [ -n "$box_window" ]; then
    read -r cx cy bw bh <<<"$(rectangle "$box_window")"
    cx=$((cx + bw / 2)) cy=$((cy + bh / 2)) where="its own window"
  elif [ "$above" = yes ]; then
    cx=$((ax + aw / 2)) cy=$((ay + ah / 2)) where="About"
  else
    cx=$((wx + 640)) cy=$((wy + 400)) where="the main window"
  fi
  cx=$((cx + cancel_from_middle[0])) cy=$((cy + cancel_from_middle[1]))
  after_cancel=$(windows)
  click "$cx" "$cy"
  sleep 1
  xdotool mousemove "$((ax + aw + 40))" "$((wy + 300))"
  sleep 0.3
  pointer_shot "$out/about-cancel.png"
  grey_cancel=$(menu_bar_grey "$out/about-cancel.png")
  gone=yes
  if [ -n "$box_window" ]; then
    window_gone "$box_window" || gone=no
  fi
  shaded "$grey_open" "$grey_cancel" && gone=no
  came=$(new_window "$after_cancel" 0) || came=
  # A box drawn over About: About's part of the screen as before the kill,
  # unless a window that came after Cancel stands there.
  if [ "$above" = yes ] && [ -z "$came" ] && ! window_gone "$about" &&
    differs "$out/about-open.png" "$out/about-cancel.png" "$aw" "$ah" "$ax" "$ay"; then
    gone=no
  fi
  # A message that came after Cancel is answered first, as a user would.
  if [ -n "$came" ]; then
    xdotool windowactivate --sync "${came%% *}" 2>/dev/null || true
    sleep 0.3
    xdotool key Return
    until_true 3 window_gone "${came%% *}" || true
  fi
  # Escape to About.
  xdotool windowactivate --sync "$about" 2>/dev/null || true
  sleep 0.3
  xdotool key Escape
  escaped=no
  until_true 3 window_gone "$about" && escaped=yes
  sleep 0.3
  pointer_shot "$out/about-escape.png"
  [ "$box_seen" = yes ] || failed=$((failed + 1))
  [ "$above" = yes ] || failed=$((failed + 1))
  [ "$gone" = yes ] || failed=$((failed + 1))
  [ "$escaped" = yes ] || failed=$((failed + 1))
  result "about: box seen: $box_seen; box above About: $above; Cancel closed it: $gone; About closed by Escape: $escaped"
  if [ "$cx" -ge "$ax" ] && [ "$cx" -lt $((ax + aw)) ] && [ "$cy" -ge "$ay" ] && [ "$cy" -lt $((ay + ah)) ]; then
    where="$where, a place About covers"
  fi
  result "about: Cancel clicked at $cx,$cy (the box's frame centred on $where)${came:+; then a window came, answered with Return: ${came#* }}"
  keep_logs about
  session_stop
}

# ---- wire -----------------------------------------------------------------
# stays_on_top BOX OTHER...: the box is stacked above every other window
# named, and it has the keyboard.
stays_on_top() {
  local box=$1 other
  shift
  for other in "$@"; do stacked_above "$box" "$other" || return 1; done
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]
}

# check_on_top SHOT WHEN BOX OTHER...: a second after a step, a screenshot
# (out/SHOT.png) and the check "WHEN: yes" or "WHEN: no" added to checks:
# whether the box stays on top (stays_on_top).
check_on_top() {
  local shot=$1 when=$2
  shift 2
  sleep 1
  pointer_shot "$out/$shot.png"
  checks+=("$when: $(yes_no stays_on_top "$@")")
}

# tell_checks WHAT CHECK...: one line for the checks ("when: yes" or
# "when: no"), each "no" a failure.
tell_checks() {
  local what=$1 check line=
  shift
  for check in "$@"; do
    case $check in *": no") failed=$((failed + 1)) ;; esac
    line=${line:+$line; }$check
  done
  result "$what: $line"
}

scene_wire() {
  local before wire named box ax ay aw ah bx by bw bh checks=() came escaped busy_main plain_box gone idle
  local token got
  session_retries=$retries
  if ! session_start "$build" "$display" 2000x1000 "$language" "$work" || ! connect_from_welcome; then
    not_played wire "the connect did not bring live scans"
    return 0
  fi
  read -r wx wy _ _ <<<"$(rectangle "$window")"
  # The idle pointer over the monitor page, before anything waits.
  xdotool mousemove "$((wx + 100))" "$((wy + 300))"
  sleep 0.3
  idle=$(pointer_shape)
  before=$(windows)
  xdotool key ctrl+w
  if ! wire=$(new_window "$before" 5); then
    not_played wire "Ctrl+W opened nothing"
    return 0
  fi
  wire=${wire%% *}
  read -r ax ay aw ah <<<"$(rectangle "$wire")"
  sleep 0.5
  pointer_shot "$out/wire-open.png"
  named=$(windows)
  kill -KILL "$emulator_pid"
  until_true 10 link_closed || true
  if ! box=$(new_window "$named" 5); then
    sleep 1
    pointer_shot "$out/wire-box.png"
    result "wire: box a window of its own: no (nothing came after the kill)"
    failed=$((failed + 1))
    keep_logs wire
    session_stop
    return 0
  fi
  box=${box%% *}
  read -r bx by bw bh <<<"$(rectangle "$box")"
  check_on_top wire-box "shown" "$box" "$wire" "$window"
  # What brings a held window forward under a window manager.
  xdotool key alt+Tab
  check_on_top wire-alt-tab "after Alt+Tab" "$box" "$wire" "$window"
  click "$((ax + aw / 2))" "$((ay - 8))"
  check_on_top wire-title-click "after a click on its title bar" "$box" "$wire" "$window"
  click "$((wx + 100))" "$((wy + 300))"
  check_on_top wire-main-click "after a click on the main window" "$box" "$wire" "$window"
  drag "$((ax + aw / 2))" "$((ay - 8))" "$((ax + aw / 2 + 300))" "$((ay + 150))"
  check_on_top wire-moved "after Wire connection was dragged" "$box" "$wire" "$window"
  read -r ax ay aw ah <<<"$(rectangle "$wire")"
  # The pointer: busy over the held main window, the plain one over the box.
  xdotool mousemove "$((wx + 100))" "$((wy + 300))"
  sleep 0.3
  busy_main=$(pointer_shape)
  xdotool mousemove "$((bx + 40))" "$((by + bh - 20))"
  sleep 0.3
  plain_box=$(pointer_shape)
  busy_shape "$busy_main" "$idle" || failed=$((failed + 1))
  ! busy_shape "$plain_box" "$idle" || failed=$((failed + 1))
  tell_checks "wire: box above Wire connection and the main window, with the keyboard" "${checks[@]}"
  result "wire: pointer over the main window: $busy_main (busy: $(yes_no busy_shape "$busy_main" "$idle")); over the box: $plain_box (busy: $(yes_no busy_shape "$plain_box" "$idle")); idle: $idle"

  # Cancel, where the box draws it.
  before=$(windows)
  click "$((bx + bw / 2 + cancel_from_middle[0]))" "$((by + bh / 2 + cancel_from_middle[1]))"
  gone=no
  until_true 5 window_gone "$box" && gone=yes
  sleep 0.5
  pointer_shot "$out/wire-cancel.png"
  came=$(new_window "$before" 1) || came=
  if [ -n "$came" ]; then
    xdotool windowactivate --sync "${came%% *}" 2>/dev/null || true
    sleep 0.3
    xdotool key Return
    until_true 3 window_gone "${came%% *}" || true
  fi
  xdotool windowactivate --sync "$wire" 2>/dev/null || true
  sleep 0.3
  xdotool key Escape
  escaped=no
  until_true 3 window_gone "$wire" && escaped=yes
  # Every key typed reaches the field clicked.
  token=wire$RANDOM
  xdotool mousemove "$((wx + toolbar_address[0]))" "$((wy + toolbar_address[1]))" click --repeat 3 --delay 60 1
  xdotool type --delay 25 "$token"
  sleep 0.3
  pointer_shot "$out/wire-typed.png"
  xdotool mousemove "$((wx + toolbar_address[0]))" "$((wy + toolbar_address[1]))" click --repeat 3 --delay 60 1
  sleep 0.2
  got=$(timeout 2 xclip -o -selection primary 2>/dev/null || true)
  [ "$gone" = yes ] || failed=$((failed + 1))
  [ "$escaped" = yes ] || failed=$((failed + 1))
  [ "$got" = "$token" ] || failed=$((failed + 1))
  result "wire: Cancel closed it: $gone${came:+ (then a window came, answered with Return: ${came#* })}; Wire connection closed by Escape: $escaped; typed into the address field: $token, the field holds: ${got:-nothing}"
  keep_logs wire
  session_stop
}

# ---- read -----------------------------------------------------------------
scene_read() {
  local before about named box ax ay aw ah port checks=() escaped ended
  session_retries=$retries
  if ! session_start "$build" "$display" 2000x1000 "$language" "$work" || ! connect_from_welcome; then
    not_played read "the connect did not bring live scans"
    return 0
  fi
  before=$(windows)
  xdotool key alt+h
  sleep 0.4
  xdotool key Up Up Return
  if ! about=$(new_window "$before" 5); then
    not_played read "Help > About opened nothing"
    return 0
  fi
  about=${about%% *}
  read -r ax ay aw ah <<<"$(rectangle "$about")"
  named=$(windows)
  port=$emulator_port
  kill -KILL "$emulator_pid"
  until_true 10 link_closed || true
  # The scanner back on its port, slow to answer each settings read.
  start_emulator "$build" "$work/emulator.log" --port "$port" --fault 'SR:delay=700*always' || true
  if ! until_true 30 more_requests SR 1; then
    not_played read "the link was not opened again"
    return 0
  fi
  sleep 1
  if ! box=$(new_window "$named" 3); then
    pointer_shot "$out/read-box.png"
    result "read: box a window of its own: no"
    failed=$((failed + 1))
    keep_logs read
    session_stop
    return 0
  fi
  box=${box%% *}
  check_on_top read-box "shown" "$box" "$about" "$window"
  xdotool key alt+Tab
  check_on_top read-alt-tab "after Alt+Tab" "$box" "$about" "$window"
  click "$((ax + aw / 2))" "$((ay - 8))"
  check_on_top read-title-click "after a click on About's title bar" "$box" "$about" "$window"
  tell_checks "read: box above About and the main window, with the keyboard" "${checks[@]}"
  ended=no
  until_true 60 window_gone "$box" && ended=yes
  sleep 0.5
  pointer_shot "$out/read-ended.png"
  xdotool windowactivate --sync "$about" 2>/dev/null || true
  sleep 0.3
  xdotool key Escape
  escaped=no
  until_true 3 window_gone "$about" && escaped=yes
  [ "$ended" = yes ] || failed=$((failed + 1))
  [ "$escaped" = yes ] || failed=$((failed + 1))
  result "read: the read ended: $ended; About closed by Escape: $escaped"
  keep_logs read
  session_stop
}

# ---- login ----------------------------------------------------------------
steps=(open-button new-button save-button file-menu ctrl+o ctrl+n ctrl+s)
opened=0
tried=0
round=0
login_at=0
first_login_at=

# The File tool bar of the main window dragged out: sets bar_x and bar_y,
# its window's top left corner.
float_file_bar() {
  local before bar
  before=$(windows)
  drag "${file_handle[@]}" "${file_drop[@]}"
  bar=$(new_window "$before" 5 | cut -d' ' -f1) || return 1
  read -r bar_x bar_y _ _ <<<"$(rectangle "$bar")"
}

# A new application brought to the waiting login; sets login_at.
login_round() {
  local before question dialog
  round=$((round + 1))
  session_start "$build" "$display" 2000x1000 "$language" "$work" --fault 'SM:noreply*always' || return 1
  read -r wx wy _ _ <<<"$(rectangle "$window")"
  float_file_bar || return 1
  [ "$round" != 1 ] || pointer_shot "$out/login-floated.png"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  connect_from_welcome || return 1
  # The idle pointer over the monitor page, before anything waits: the
  # shapes the application makes itself have no name, so the waiting
  # pointer is told from this one (the password dialog already holds the
  # window, so the pointer before the Return may be busy too).
  if [ "$round" = 1 ]; then
    xdotool mousemove "$((wx + idle_spot[0]))" "$((wy + idle_spot[1]))"
    sleep 0.3
    pointer_idle=$(pointer_shape)
  fi
  # The monitor page's Configuration; No to reading the settings.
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
  # The pointer over the dialog, which waits for the user: its body, then
  # its field.
  if [ "$round" = 1 ]; then
    local dx dy dw dh
    read -r dx dy dw dh <<<"$(rectangle "${dialog%% *}")"
    xdotool mousemove "$((dx + 12))" "$((dy + 8))"
    sleep 0.3
    pointer_dialog=$(pointer_shape)
    pointer_shot "$out/login-dialog-pointer.png"
    xdotool mousemove "$((dx + dw * 3 / 5))" "$((dy + 42))"
    sleep 0.3
    pointer_field=$(pointer_shape)
  fi
  xdotool type 00000000
  xdotool mousemove "$((wx + idle_spot[0]))" "$((wy + idle_spot[1]))"
  sleep 0.3
  if [ "$round" = 1 ]; then
    pointer_shot "$out/login-password.png"
    pointer_before=$(pointer_shape)
  fi
  xdotool key Return
  login_at=$(date +%s%N)
  until_true 5 window_gone "${dialog%% *}" || true
  if [ "$round" = 1 ]; then
    sleep 0.3
    pointer_waiting=$(pointer_shape)
    shot_now "$out/login-waiting.png"
  fi
  return 0
}
login_waiting() {
  [ "$login_at" -gt 0 ] && [ $(($(date +%s%N) - login_at)) -lt $((login_budget * 1000000000)) ]
}

# step NAME: one click or key while the login waits.
step() {
  local name=$1 before named id title at
  before=$(shown_windows)
  named=$(windows)
  case $name in
    open-button) click $((bar_x + file_open)) $((bar_y + toolbar_y)) ;;
    new-button) click $((bar_x + file_new)) $((bar_y + toolbar_y)) ;;
    save-button) click $((bar_x + file_save)) $((bar_y + toolbar_y)) ;;
    file-menu) click $((wx + file_menu[0])) $((wy + file_menu[1])) ;;
    ctrl+?)
      xdotool windowactivate --sync "$window" 2>/dev/null || true
      xdotool key "$name"
      ;;
  esac
  tried=$((tried + 1))
  at=$(awk -v t=$(($(date +%s%N) - login_at)) 'BEGIN { printf "%.1f", t / 1e9 }')
  if id=$(new_shown "$before" 1); then
    sleep 0.3
    pointer_shot "$out/login-$name.png"
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q MENU; then
      title="a menu"
    else
      title=$(new_window "$named" 0) && title=${title#* } || title="a window with no name"
    fi
    result "login: $name (round $round, $at s after the Return): opened ($title)"
    opened=$((opened + 1))
    # Closed again; a menu leaves nothing behind, anything else ends the
    # round.
    xdotool key Escape
    sleep 0.3
    [ -z "$(new_shown "$before" 0)" ] || xdotool key Escape
    [ "$title" = "a menu" ] || login_at=0
  else
    pointer_shot "$out/login-$name.png"
    result "login: $name (round $round, $at s after the Return): nothing opened"
  fi
}

# The round's application ended. The first round's is first shot once its
# login has given up (7 s after the Return).
finish_round() {
  local rest
  [ "$round" -gt 0 ] || return 0
  if [ "$round" = 1 ] && [ -n "$first_login_at" ]; then
    rest=$((first_login_at + 7000000000 - $(date +%s%N)))
    [ "$rest" -le 0 ] || sleep "$((rest / 1000000000)).$(printf '%09d' $((rest % 1000000000)))"
    pointer_shot "$out/login-ended.png"
  fi
  keep_logs "login-r$round"
  login_at=0
  session_stop
}

scene_login() {
  local name pointer_result='' status_result=''
  session_retries=
  for name in "${steps[@]}"; do
    if ! login_waiting; then
      finish_round
      if ! login_round; then
        result "login: $name and the steps after it: not played: round $round did not reach the waiting login"
        pointer_shot "$out/login-failed-r$round.png" || true
        unplayed=$((unplayed + 1))
        finish_round
        # The rounds after it would fail the same way.
        break
      fi
      if [ "$round" = 1 ]; then
        first_login_at=$login_at
        # The pointer and the status bar just after the Return.
        if busy_name "${pointer_waiting%% *}"; then
          pointer_result="busy (${pointer_waiting%% *}; idle: $pointer_idle; before the Return: $pointer_before)"
        elif [ "$pointer_waiting" != "$pointer_idle" ]; then
          pointer_result="not the idle pointer ($pointer_waiting; idle: $pointer_idle; before the Return: $pointer_before)"
        else
          pointer_result="not busy, the idle pointer ($pointer_waiting)"
          failed=$((failed + 1))
        fi
      fi
    fi
    step "$name"
  done
  finish_round
  # The status bar, the window's bottom line, before and during the login.
  if [ -n "$first_login_at" ]; then
    draw_pointer "$out/login-waiting.png"
    convert "$out/login-password.png" -crop "1280x22+$wx+$((wy + 778))" +repage -scale 200% "$out/login-statusbar-before.png"
    convert "$out/login-waiting.png" -crop "1280x22+$wx+$((wy + 778))" +repage -scale 200% "$out/login-statusbar-waiting.png"
    if differs "$out/login-statusbar-before.png" "$out/login-statusbar-waiting.png" 2560 44 0 0; then
      status_result=changed
    else
      status_result=unchanged
    fi
  fi
  [ -z "$pointer_result" ] || result "login: pointer during the login: $pointer_result"
  if [ -n "${pointer_dialog:-}" ]; then
    busy_shape "$pointer_dialog" "$pointer_idle" && failed=$((failed + 1))
    text_pointer "$pointer_field" || failed=$((failed + 1))
    result "login: pointer over the password dialog: $pointer_dialog (busy: $(yes_no busy_shape "$pointer_dialog" "$pointer_idle")); over its field: $pointer_field (the text cursor: $(yes_no text_pointer "$pointer_field"))"
  fi
  [ -z "$status_result" ] || result "login: status bar during the login: $status_result (login-statusbar-before.png, login-statusbar-waiting.png)"
  result "login: $opened of $tried clicks/keys opened something ($round rounds)"
  failed=$((failed + opened))
}

IFS=, read -r -a scene_list <<<"$scenes"
for name in "${scene_list[@]}"; do
  declare -F "scene_$name" >/dev/null || { echo "wait-hold-shot.sh: unknown scene $name" >&2; exit 2; }
done
for name in "${scene_list[@]}"; do
  "scene_$name"
done
[ "$unplayed" = 0 ] || exit 2
[ "$failed" = 0 ]
