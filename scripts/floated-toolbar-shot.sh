#!/usr/bin/env bash
# Real clicks at the application's floated tool bars and other windows while
# its progress box "Reading the settings from sensor..." is up, with
# screenshots. The real application and its emulator run on an X server of
# their own (Xvfb, 2000 x 1000, the window at the top left at 1280 x 800)
# with openbox; every click and drag is a real X event (xdotool).
#
# The run: New on the welcome page; the File tool bar (New, Open, Save)
# dragged by its handle out of the window, where it floats, and so the
# connection tool bar; the tool bar's Ethernet form set to 127.0.0.1 and
# the emulator's port and Connect; the password dialog of the
# configuration answered with the setting-mode password; User name on the
# General page edited (unsaved edits); Sensor information (Ctrl+Alt+I) and
# Wire connection (Ctrl+W) opened beside the window; Read from sensor, No
# to saving. The emulator answers each settings read 700 ms late (under the
# reply time-out), so the box stays up for about 25 s; while it is up the
# script clicks, one after the other, the floated File tool bar's Save,
# Open and New, Wire connection's Output PDF and Print preview and Sensor
# information's Close, and after each click looks (xdotool search) for a
# window that was not there before; a dialog that came is screenshot and
# closed with Escape (the question of Open and New answered No first, to
# see whether its file dialog follows; Read from sensor is asked for again
# before a click when the read ended meanwhile). Then the scanner is frozen
# (the emulator stopped with SIGSTOP) under a read's box: the read ends
# with the box "Connection failed. ..." (the script answers it and kills
# the emulator). Last, with a second emulator, the floated connection tool
# bar: New, Connect from the floated tool bar, the password, Read from
# sensor, and under its box the floated tool bar's Disconnect.
#
#   scripts/floated-toolbar-shot.sh [options]
#     --build DIR        build tree with src/app/zonewright and the emulator
#                        (default build)
#     --display :N       X display number for Xvfb (default :61)
#     --language CODE    en or ja (default en)
#     --reply-delay MS   the emulator's delay of each settings read "SR"
#                        (default 700; under 1000, the reply time-out)
#     --out DIR          where the PNGs and logs go (default the current
#                        folder)
#     -h, --help         print this text
#
# Prints a line per click under the box, e.g. "save: dialog opened (Save
# project file)" or "save: nothing opened", "information-close: the window
# closed" or "information-close: nothing happened", "disconnect: dialog
# opened (Zonewright), then the link closed"; "read end: ..." (what ended
# the read); "result: N of M clicks under the box took effect". A click
# that could not be made under the box (the read had ended) prints "not
# tried". Writes into --out: floated.png (both tool bars floated, before
# the connect), edited.png (the windows ready, before the read), box.png
# (the box up), NAME.png for each click (the screen after it), read-ended.png
# (the box that told the read's end), after.png (once answered),
# box2.png and disconnect.png (the second read and its Disconnect), and the
# logs (app.log, emulator.log, emulator2.log). Exits 1 when a click under
# the box opened a dialog or changed anything, 2 when the run could not get
# the box up.
#
# Needs Xvfb, openbox, xdotool, x11-utils (xwininfo, xprop), imagemagick
# (import, convert) and iproute2 (ss); no root.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:61
language=en
reply_delay=700
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --reply-delay) reply_delay=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "floated-toolbar-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
# Screen places at 1280 x 800 with the window at the top left. The welcome
# page's New and the tool bars' handles are those of the docked tool bars;
# once both float, the window's content stands higher by the tool bar row:
# the General page's User name field, the step bar's Read from sensor and
# the welcome page's New. The places of the buttons in the floated tool
# bars and the other windows are taken from their windows. They are the
# same in both languages.
case $language in
  en | ja) ;;
  *) echo "floated-toolbar-shot.sh: --language en or ja" >&2; exit 2 ;;
esac
user_name=(370 240)
welcome_new=(492 238)
welcome_new_floated=(492 215)
step_read_floated=(270 109)
file_handle=(8 62)
connection_handle=(8 61)
# Where the floated tool bars are dropped, and the places of their buttons
# from their window's top left corner.
file_drop=(1330 720)
connection_drop=(1330 820)
file_new=29 file_open=64 file_save=97 toolbar_y=20
connection_address=97 connection_port=227 connection_connect=299 connection_disconnect=335
# Where the other windows are put, and their buttons from the top left.
information_at=(1300 20)
information_close=(348 176)
wire_at=(1300 260)
wire_preview=56 wire_pdf=149 wire_buttons_y=361

app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "floated-toolbar-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/floated-toolbar.XXXXXX")
# shellcheck source=scripts/app-session.sh
source "$top/scripts/app-session.sh"
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
  session_stop
  cp "$work"/app.log "$work"/emulator*.log "$out"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "floated-toolbar-shot.sh: $*" >&2
  shot "$out/failed.png" 2>/dev/null || true
  exit 2
}
top_left() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
# A place on the screen is in colour, not grey: an enabled tool bar icon.
coloured() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    awk -F'[(),]' 'NR == 2 { d = $2 - $3; if (d < 0) d = -d; e = $3 - $4; if (e < 0) e = -e; exit !(d + e > 40) }'
}
# The read goes on: the emulator was asked another setting within 3 s.
read_running() {
  local before
  before=$(requests SR)
  until_true 3 more_requests SR "$before"
}
# Closes every window that is not in the list $1 (Escape to each, the
# newest first), within 10 s.
close_new_windows() {
  local end id name
  end=$(($(date +%s) + 10))
  while [ "$(date +%s)" -lt "$end" ]; do
    id=$(new_window "$1" 0 | cut -d' ' -f1) || return 0
    [ -n "$id" ] || return 0
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key Escape
    until_true 3 window_gone "$id" || true
  done
  return 1
}

effects=0
tries=0
session_results "$out"
# probe NAME X Y [follow]: a click at X Y under the box; the windows it
# opened. With "follow", a question that came is answered No, to see
# whether a file dialog follows it; else it is cancelled.
probe() {
  local name=$1 follow=${4:-} before opened title followed
  if ! read_up; then
    result "$name: not tried, the read had ended and did not start again"
    return 0
  fi
  tries=$((tries + 1))
  before=$(windows)
  click "$2" "$3"
  if opened=$(new_window "$before" 3); then
    title=${opened#* }
    shot "$out/$name.png"
    # A question (titled with the application's name) answered No: does
    # its file dialog follow?
    if [ "$title" = Zonewright ] && [ "$follow" = follow ]; then
      local asked
      asked=$(windows)
      xdotool windowactivate --sync "${opened%% *}" 2>/dev/null || true
      xdotool key alt+n
      if followed=$(new_window "$asked" 3); then
        title="$title, then after No: ${followed#* }"
        shot "$out/$name-after-no.png"
      fi
    fi
    result "$name: dialog opened ($title)"
    effects=$((effects + 1))
    close_new_windows "$before" || true
  else
    shot "$out/$name.png"
    result "$name: nothing opened"
  fi
}

# The application with the emulator, answering settings reads late.
session_start "$build" "$display" 2000x1000 "$language" "$work" \
  --fault "SR:delay=$reply_delay*always" || fail "the application or the emulator did not start"

# New: the configuration offline; its File tool bar's Save turns to colour.
click "${welcome_new[@]}"
until_true 10 coloured 98 62 || fail "New did not open the configuration"
# The connection tool bar's Ethernet form (Connections, Interfaces).
xdotool key alt+c
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Down Return
sleep 0.5
# Both tool bars dragged out of the window by their handles.
before=$(windows)
drag "${file_handle[@]}" "${file_drop[@]}"
file_bar=$(new_window "$before" 5 | cut -d' ' -f1) || fail "the File tool bar did not float"
before=$(windows)
drag "${connection_handle[@]}" "${connection_drop[@]}"
connection_bar=$(new_window "$before" 5 | cut -d' ' -f1) || fail "the connection tool bar did not float"
read -r fx fy <<<"$(top_left "$file_bar")"
read -r cx cy <<<"$(top_left "$connection_bar")"
shot "$out/floated.png"

# connect PORT: the floated connection tool bar's form, Connect, and the
# password dialog of the configuration.
connect() {
  local before
  xdotool mousemove $((cx + connection_address)) $((cy + toolbar_y)) click --repeat 3 --delay 60 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type 127.0.0.1
  xdotool mousemove $((cx + connection_port)) $((cy + toolbar_y)) click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type "$1"
  before=$(windows)
  click $((cx + connection_connect)) $((cy + toolbar_y))
  local dialog
  dialog=$(new_window "$before" 15) || return 1
  xdotool windowactivate --sync "${dialog%% *}" 2>/dev/null || true
  sleep 0.3
  xdotool type 00000000
  xdotool key Return
  until_true 10 window_gone "${dialog%% *}" || return 1
  until_true 10 link_open
}
# Read from sensor, No to saving; true once the box's read asks the
# scanner.
start_read() {
  local before question asked
  asked=$(requests SR)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  before=$(windows)
  click "${step_read_floated[@]}"
  if question=$(new_window "$before" 3); then
    xdotool windowactivate --sync "${question%% *}" 2>/dev/null || true
    sleep 0.3
    xdotool key alt+n
  fi
  until_true 10 more_requests SR "$asked"
}
# A read's box is up: the read goes on, or Read from sensor is asked for
# again when it ended meanwhile (the clicks under the box outlasted it).
read_up() {
  read_running || start_read
}

connect "$emulator_port" || fail "the connect or the login did not end"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove "${user_name[@]}" click --repeat 3 --delay 60 1
xdotool type Edited
# The other windows, beside the main window.
before=$(windows)
xdotool key ctrl+alt+i
information=$(new_window "$before" 5 | cut -d' ' -f1) || fail "Sensor information did not open"
xdotool windowmove --sync "$information" "${information_at[@]}" 2>/dev/null || true
xdotool windowactivate --sync "$window" 2>/dev/null || true
before=$(windows)
xdotool key ctrl+w
wire=$(new_window "$before" 5 | cut -d' ' -f1) || fail "Wire connection did not open"
xdotool windowmove --sync "$wire" "${wire_at[@]}" 2>/dev/null || true
read -r ix iy <<<"$(top_left "$information")"
read -r wx wy <<<"$(top_left "$wire")"
shot "$out/edited.png"

start_read || fail "the read did not start"
sleep 0.5
shot "$out/box.png"
probe save $((fx + file_save)) $((fy + toolbar_y)) follow
probe open $((fx + file_open)) $((fy + toolbar_y)) follow
probe new $((fx + file_new)) $((fy + toolbar_y))
probe wire-pdf $((wx + wire_pdf)) $((wy + wire_buttons_y))
probe wire-preview $((wx + wire_preview)) $((wy + wire_buttons_y))
if read_up; then
  tries=$((tries + 1))
  click $((ix + information_close[0])) $((iy + information_close[1]))
  if until_true 2 window_gone "$information"; then
    result "information-close: the window closed"
    effects=$((effects + 1))
  else
    result "information-close: nothing happened"
  fi
  shot "$out/information-close.png"
else
  result "information-close: not tried, the read had ended and did not start again"
fi

# The scanner frozen under a read's box: the read ends with its box.
read_up || fail "the read before the freeze did not start"
before=$(windows)
frozen_at=$(date +%s)
kill -STOP "$emulator_pid"
if box=$(new_window "$before" 40); then
  shot "$out/read-ended.png"
  result "read end: a box (${box#* }) $(($(date +%s) - frozen_at)) s after the freeze"
  xdotool windowactivate --sync "${box%% *}" 2>/dev/null || true
  xdotool key Return
  until_true 5 window_gone "${box%% *}" || true
else
  shot "$out/read-ended.png"
  result "read end: no box within 40 s of the freeze"
fi
kill -KILL "$emulator_pid" 2>/dev/null || true
until_true 10 main_active || true
sleep 1
shot "$out/after.png"

# The connection tool bar: a second scanner, a new configuration, its read,
# and the floated tool bar's Disconnect under the box.
start_emulator "$build" "$work/emulator2.log" --fault "SR:delay=$reply_delay*always" ||
  fail "the second emulator did not start"
before=$(windows)
click "${welcome_new_floated[@]}"
# The question about the edits, when it comes, answered No.
if question=$(new_window "$before" 2); then
  xdotool windowactivate --sync "${question%% *}" 2>/dev/null || true
  xdotool key alt+n
fi
until_true 10 main_active || true
if connect "$emulator_port" && start_read; then
  sleep 0.5
  shot "$out/box2.png"
  tries=$((tries + 1))
  before=$(windows)
  click $((cx + connection_disconnect)) $((cy + toolbar_y))
  if opened=$(new_window "$before" 3); then
    shot "$out/disconnect.png"
    xdotool windowactivate --sync "${opened%% *}" 2>/dev/null || true
    local_before=$(windows)
    xdotool key Return
    if until_true 5 link_closed; then
      # Does a box tell that the read ended?
      if told=$(new_window "$local_before" 5); then
        result "disconnect: dialog opened (${opened#* }), then the link closed and a box came (${told#* })"
      else
        result "disconnect: dialog opened (${opened#* }), then the link closed with no box"
      fi
    else
      result "disconnect: dialog opened (${opened#* })"
    fi
    shot "$out/after-disconnect.png"
    effects=$((effects + 1))
  elif until_true 3 link_closed; then
    shot "$out/disconnect.png"
    result "disconnect: the link closed"
    effects=$((effects + 1))
  else
    shot "$out/disconnect.png"
    result "disconnect: nothing happened"
  fi
  close_new_windows "$before" || true
else
  result "disconnect: not tried, the second read did not start"
fi

result "result: $effects of $tries clicks under the box took effect"
[ "$effects" = 0 ]
