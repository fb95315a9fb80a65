#!/usr/bin/env bash
# Real clicks and typed text at the Release application after its operations,
# as a user makes them under a window manager: after each operation, a wait
# of 0, 100, 300, 1000 or 3000 ms, a triple click into a text field (which
# selects its text) and a word typed over it; the field's text is then read
# back through the X selection and every typed letter that did not arrive is
# counted as lost. Each row (an operation in a language) runs in one
# application run, trial after trial; rows run side by side on several X
# servers, each application with its emulator in a network namespace of its
# own (the welcome page's Ethernet form dials 127.0.0.1:10940).
#
#   scripts/typed-keys-shot.sh [options]
#     --build DIR        build tree with src/app/zonewright and the emulator
#                        (default build)
#     --displays LIST    X display numbers to use, comma-separated
#                        (default :75,:76,:77,:78,:79)
#     --rows LIST        operations, comma-separated (default all):
#                        quicksave (Ctrl+S with a file), toolbarsave (the tool
#                        bar's save with a file), saveas (Ctrl+Shift+S, file
#                        dialog), open (Ctrl+O, file dialog), new (Ctrl+N),
#                        connect (Connect), read (Read from sensor), foe
#                        (Load from FoE file), transmit (Transmit to
#                        sensor, to its end)
#     --languages LIST   en, ja (default en,ja; Latin letters are typed)
#     --trials N         trials per wait (default 10)
#     --out DIR          where counts.txt, the logs and the PNGs go (default
#                        the current folder)
#     -h, --help         print this text
#
# The operations are asked for by their keys, as a user does (a menu opened
# and closed would set the keyboard right by itself); Open and New answer
# the question about unsaved changes with No; a trial whose key went nowhere
# types its word all the same and is noted. The field is Product identity
# on the General page; after Connect, the monitor page's scan limit, where
# digits are typed (Connect from the welcome page the first time, then from
# the tool bar after a disconnection by the tool bar). Read from sensor runs
# in the configuration mode, entered once with the factory password. Load
# from FoE file opens a pair the application saved with Save to FoE file at
# the row's start (the emulator's settings, read and taken offline), on the
# General page. Each Transmit trial connects from the welcome page, enters
# the configuration mode, reads, walks the steps and transmits; the
# transmission over, the window is on the welcome page, offline, and the
# field is its Ethernet address (which the next trial sets back). Writes
# counts.txt, one line per row:
# "ROW LANGUAGE typed N lost N trials N", then a total line, notes.txt (the
# trials that lost letters) and ROW-LANGUAGE.png (the screen after the last
# trial's typing). Exits 1 when a letter was
# lost.
#
# Runs as root: unshare --net makes the network namespaces.
# Needs Xvfb, openbox, xdotool, xclip, imagemagick (import) and unshare.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
displays=:75,:76,:77,:78,:79
rows=quicksave,toolbarsave,saveas,open,new,connect,read,foe,transmit
languages=en,ja
trials=10
delays=(0 100 300 1000 3000)
out=$PWD

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --displays) displays=$2; shift 2 ;;
    --rows) rows=$2; shift 2 ;;
    --languages) languages=$2; shift 2 ;;
    --trials) trials=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "typed-keys-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "typed-keys-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

# Screen positions at 1280 x 800 (the window fills the screen).
field_x=400
field_y=205
scan_limit_x=160
scan_limit_y=200
welcome_new=(492 238)
welcome_ethernet=(612 400)
welcome_address=(599 438)
welcome_connect=(438 425)
toolbar_save=(98 62)
mode_configuration=(341 96)
step_read=(270 132)
toolbar_connect=(418 62)
toolbar_disconnect=(455 62)
foe_serial=(240 260)
foe_password=(470 260)
foe_save=(588 738)
file_menu=(21 30)
menu_save_as=(66 129)
# The step bar in the configuration mode, after its first button (Read from
# sensor, or Load from FoE file offline), and the Confirm page's own steps.
step_function=(515 132)
step_area=(615 132)
step_detailed=(750 132)
step_confirm=(885 132)
step_transmit=(1020 132)
confirm_function=(70 446)
confirm_area=(70 514)

sleep_ms() { sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"; }
click() { xdotool mousemove "$1" "$2" click 1; }
stamp() { stat -c %Y.%N "$1" 2>/dev/null || echo none; }
# until SECONDS COMMAND...: runs COMMAND every 20 ms until it succeeds or
# SECONDS have passed; fails then.
until_true() {
  local end
  end=$(($(date +%s%N) + $1 * 1000000000))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$end" ] || return 1
    sleep 0.02
  done
}
changed() { [ "$(stamp "$1")" != "$2" ]; }
exists() { [ -s "$1" ]; }
# The window the keyboard is in is not the main window: a box or a dialog.
dialog_up() { [ "$(xdotool getactivewindow 2>/dev/null || echo none)" != "$window" ]; }
main_active() { [ "$(xdotool getactivewindow 2>/dev/null || echo none)" = "$window" ]; }
measuring_since() { [ "$(grep -c 'AR00' "$work/emulator.log" || true)" -gt "$1" ]; }

# One row: OPERATION LANGUAGE DISPLAY; appends its counts to $out/rows.
run_row() {
  local operation=$1 language=$2 display=$3 locale
  case $language in
    en) locale=en_US ;;
    ja) locale=ja_JP ;;
    *) echo "typed-keys-shot.sh: --languages en or ja" >&2; return 2 ;;
  esac
  work=$(mktemp -d "${TMPDIR:-/tmp}/typed-keys.XXXXXX")
  local xvfb_pid wm_pid ns_pid
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  until_true 5 xdotool getmouselocation >/dev/null 2>&1 || true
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
env ASAN_OPTIONS=detect_leaks=0 LANG=$locale.UTF-8 XDG_CONFIG_HOME="$work/config" HOME="$work/config" "$app" >"$work/app.log" 2>&1 &
echo \$! >"$work/app.pid"
wait
EOF
  chmod +x "$work/run.sh"
  unshare --net "$work/run.sh" &
  ns_pid=$!
  window=
  for ((i = 0; i < 600 && ${#window} == 0; ++i)); do
    for candidate in $(xdotool search --name 'Zonewright' 2>/dev/null); do
      width=$(xdotool getwindowgeometry "$candidate" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
      if [ "${width:-0}" -gt 600 ]; then window=$candidate; fi
    done
    sleep 0.1
  done
  local typed=0 lost=0 count=0
  digits=0
  if [ -n "$window" ]; then
    sleep 2
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    setup_"$operation"
    local delay trial token got
    for delay in "${delays[@]}"; do
      for ((trial = 0; trial < trials; ++trial)); do
        count=$((count + 1))
        token=$(printf 'k%s%03dq' "${delay:0:1}" "$count")
        [ "$digits" = 0 ] || token=$((1000 + count))
        op_"$operation" "$count" || echo "$operation $language: trial $count: the operation did not end" >>"$out/notes.txt"
        sleep_ms "$delay"
        xdotool mousemove "$fx" "$fy" click --repeat 3 --delay 60 1
        xdotool type --delay 25 "$token"
        sleep 0.3
        # The last trial's field as typed into, before it is read back.
        if [ "$count" = $((${#delays[@]} * trials)) ]; then
          import -window root "$out/$operation-$language.png" 2>/dev/null || true
        fi
        xdotool mousemove "$fx" "$fy" click --repeat 3 --delay 60 1
        sleep 0.2
        got=$(timeout 2 xclip -o -selection primary 2>/dev/null || true)
        typed=$((typed + ${#token}))
        local k arrived=0
        for ((k = ${#token}; k > 0; --k)); do
          if [ "$got" = "${token:0:k}" ]; then arrived=$k; break; fi
        done
        lost=$((lost + ${#token} - arrived))
        [ "$arrived" = "${#token}" ] || echo "$operation $language: wait $delay ms trial $count: typed $token, field $got" >>"$out/notes.txt"
      done
    done
  else
    echo "$operation $language: the main window did not appear" >>"$out/notes.txt"
  fi
  echo "$operation $language typed $typed lost $lost trials $count" >>"$out/rows"
  for file in "$work/app.pid" "$work/emulator.pid"; do
    if [ -f "$file" ]; then kill "$(cat "$file")" 2>/dev/null || true; fi
  done
  wait "$ns_pid" 2>/dev/null || true
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  cp "$work/app.log" "$out/$operation-$language-app.log" 2>/dev/null || true
  rm -rf "$work"
}

# A new configuration from the welcome page, saved as p.kzp through the menu.
new_project() {
  click "${welcome_new[@]}"
  sleep 2
  fx=$field_x fy=$field_y
  click "${file_menu[@]}"
  sleep 0.5
  click "${menu_save_as[@]}"
  until_true 10 dialog_up || true
  sleep 0.5
  xdotool key ctrl+a
  xdotool type "$work/files/p.kzp"
  xdotool key Return
  until_true 10 exists "$work/files/p.kzp" || true
  sleep 1
}
# The question about unsaved changes (a box titled with the application's
# name), when it comes, answered No.
question_up() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null || true)" = Zonewright ]; }
answer_no() {
  if until_true 2 question_up; then
    sleep 0.3
    xdotool key alt+n
  fi
}
title() { xdotool getwindowname "$window" 2>/dev/null || true; }
title_changed() { [ "$(title)" != "$1" ]; }

setup_quicksave() { new_project; }
op_quicksave() {
  local before
  before=$(stamp "$work/files/p.kzp")
  xdotool key ctrl+s
  until_true 5 changed "$work/files/p.kzp" "$before"
}
setup_toolbarsave() { new_project; }
op_toolbarsave() {
  local before
  before=$(stamp "$work/files/p.kzp")
  click "${toolbar_save[@]}"
  until_true 5 changed "$work/files/p.kzp" "$before"
}
setup_saveas() { new_project; }
op_saveas() {
  xdotool key ctrl+shift+s
  until_true 5 dialog_up || return 1
  sleep 0.5
  xdotool key ctrl+a
  xdotool type "$work/files/s$1.kzp"
  xdotool key Return
  until_true 10 exists "$work/files/s$1.kzp"
}
setup_open() {
  new_project
  cp "$work/files/p.kzp" "$work/files/a.kzp"
  cp "$work/files/p.kzp" "$work/files/b.kzp"
}
op_open() {
  local before name
  before=$(title)
  name=a
  [ $(($1 % 2)) = 0 ] || name=b
  xdotool key ctrl+o
  answer_no
  until_true 5 dialog_up || return 1
  sleep 0.5
  xdotool key ctrl+a
  xdotool type "$work/files/$name.kzp"
  xdotool key Return
  until_true 10 title_changed "$before"
}
setup_new() { new_project; }
op_new() {
  xdotool key ctrl+n
  answer_no
  until_true 5 main_active
}
setup_connect() {
  fx=$scan_limit_x fy=$scan_limit_y digits=1
  # A menu opened and closed first: the setting up is not what is counted.
  click "${file_menu[@]}"
  sleep 0.5
  xdotool key Escape
  click "${welcome_ethernet[@]}"
  sleep 0.5
  xdotool mousemove "${welcome_address[@]}" click --repeat 3 1
  xdotool key ctrl+a
  xdotool type 127.0.0.1
}
op_connect() {
  local before
  before=$(grep -c 'AR00' "$work/emulator.log" || true)
  # The first time from the welcome page, then by the tool bar's button
  # after a disconnection by its other button.
  if [ "$1" = 1 ]; then
    click "${welcome_connect[@]}"
  else
    click "${toolbar_disconnect[@]}"
    sleep 2
    before=$(grep -c 'AR00' "$work/emulator.log" || true)
    click "${toolbar_connect[@]}"
  fi
  until_true 20 measuring_since "$((before + 2))"
}
# Connected, in the configuration mode (no read on the way in, the
# scanner's factory password), on the General page.
setup_read() {
  setup_connect
  op_connect 1 || true
  fx=$field_x fy=$field_y digits=0
  click "${mode_configuration[@]}"
  answer_no
  if until_true 10 dialog_up; then
    sleep 0.5
    xdotool type 00000000
    xdotool key Return
  fi
  until_true 10 main_active || true
  sleep 2
}
# The scanner's log has grown past SIZE and then stood still for half a
# second: the read is over (no measurement runs in the configuration mode).
log_size() { stat -c %s "$work/emulator.log"; }
read_over() {
  local size
  size=$(log_size)
  [ "$size" -gt "$1" ] || return 1
  sleep 0.5
  [ "$(log_size)" = "$size" ]
}
op_read() {
  local before
  before=$(log_size)
  click "${step_read[@]}"
  answer_no
  until_true 20 read_over "$before"
}

# The configuration mode from the monitor page: the question about reading
# the scanner's settings (answered No) and the password box come in either
# order, each in its own time; done when the main window has kept the
# keyboard for 4 s.
enter_configuration() {
  local end quiet=0
  end=$(($(date +%s) + 20))
  click "${mode_configuration[@]}"
  while [ "$(date +%s)" -lt "$end" ]; do
    if question_up; then
      sleep 0.3
      xdotool key alt+n
      quiet=0
    elif dialog_up; then
      sleep 0.5
      xdotool type 00000000
      xdotool key Return
      quiet=0
    else
      quiet=$((quiet + 1))
      [ "$quiet" -lt 20 ] || return 0
    fi
    sleep 0.2
  done
  return 1
}
# From the welcome page: connected to the emulator, in the configuration
# mode (the factory password), its settings read.
connect_and_read() {
  local before
  xdotool mousemove "${welcome_address[@]}" click --repeat 3 --delay 60 1
  xdotool key ctrl+a
  xdotool type 127.0.0.1
  before=$(grep -c 'AR00' "$work/emulator.log" || true)
  click "${welcome_connect[@]}"
  until_true 20 measuring_since "$((before + 2))" || return 1
  enter_configuration || return 1
  before=$(log_size)
  click "${step_read[@]}"
  answer_no
  until_true 20 read_over "$before"
}
# The step bar walked to its last step, every step and the Confirm page's
# own steps looked at on the way; a box on the way (settings that do not
# let the walk go on) fails.
walk_to_last_step() {
  local step x y
  for step in "${step_function[*]}" "${step_area[*]}" "${step_detailed[*]}" "${step_confirm[*]}"; do
    read -r x y <<<"$step"
    click "$x" "$y"
    sleep 1.5
    main_active || return 1
  done
  click "${confirm_function[@]}"
  sleep 1
  click "${confirm_area[@]}"
  sleep 1
  click "${step_transmit[@]}"
}
# The box that tells a procedure's end, when it comes, closed with Return.
close_end_box() {
  until_true 5 main_active || return 1
  until_true "$1" dialog_up || return 1
  sleep 0.3
  xdotool key Return
  until_true 5 main_active
}
setup_transmit() {
  fx=${welcome_address[0]} fy=${welcome_address[1]}
  click "${file_menu[@]}"
  sleep 0.5
  xdotool key Escape
  click "${welcome_ethernet[@]}"
  sleep 0.5
}
# Each trial connects, reads and transmits; the transmission over (its box
# closed), the window is on the welcome page, offline.
op_transmit() {
  local i
  # A box left over by a trial that went wrong, closed.
  for ((i = 0; i < 3; ++i)); do
    dialog_up || break
    xdotool key Escape
    sleep 0.5
  done
  connect_and_read || return 1
  walk_to_last_step || return 1
  # Yes to going on with areas not verified.
  until_true 5 dialog_up || return 1
  sleep 0.3
  xdotool key alt+y
  close_end_box 90
}

# A pair of FoE files written by the application in files/foe: the
# emulator's settings read, the link ended by the tool bar, the steps
# walked offline to Save to FoE file, one target device, saved; then New
# from the welcome page, where the save lands.
setup_foe() {
  setup_transmit
  fx=$field_x fy=$field_y
  connect_and_read || true
  # The box about the scanner left in its setting mode, closed.
  click "${toolbar_disconnect[@]}"
  if until_true 10 dialog_up; then
    sleep 0.3
    xdotool key Return
  fi
  until_true 5 main_active || true
  sleep 1.5
  walk_to_last_step || true
  if until_true 5 dialog_up; then
    sleep 0.3
    xdotool key alt+y
  fi
  until_true 5 main_active || true
  sleep 1
  click "${foe_serial[@]}"
  xdotool key End
  xdotool type 1234567
  click "${foe_password[@]}"
  sleep 0.3
  xdotool type 12345678
  sleep 0.5
  click "${foe_save[@]}"
  mkdir -p "$work/files/foe"
  if until_true 5 dialog_up; then
    sleep 0.5
    xdotool type "$work/files/foe"
    xdotool key Return
  fi
  close_end_box 20 || true
  until_true 5 exists "$work/files/foe/foe_config.kzf" ||
    echo "foe $language: no FoE files were written" >>"$out/notes.txt"
  click "${welcome_new[@]}"
  answer_no
  sleep 2
}
# Load from FoE file (the step bar's first button offline), the question
# about the changes the last trial typed answered No, the pair's folder
# typed into the folder dialog.
op_foe() {
  click "${step_read[@]}"
  answer_no
  until_true 5 dialog_up || return 1
  sleep 0.5
  xdotool type "$work/files/foe"
  xdotool key Return
  until_true 10 main_active
}

: >"$out/rows"
: >"$out/notes.txt"
IFS=, read -r -a display_list <<<"$displays"
IFS=, read -r -a row_list <<<"$rows"
IFS=, read -r -a language_list <<<"$languages"
jobs_list=()
for operation in "${row_list[@]}"; do
  declare -F "op_$operation" >/dev/null || { echo "typed-keys-shot.sh: unknown row $operation" >&2; exit 2; }
  for language in "${language_list[@]}"; do jobs_list+=("$operation $language"); done
done
# Each display runs every n-th row in turn.
workers=()
for ((d = 0; d < ${#display_list[@]}; ++d)); do
  (
    for ((j = d; j < ${#jobs_list[@]}; j += ${#display_list[@]})); do
      read -r operation language <<<"${jobs_list[j]}"
      run_row "$operation" "$language" "${display_list[d]}"
    done
  ) &
  workers+=($!)
done
for worker in "${workers[@]}"; do wait "$worker" || true; done

sort "$out/rows" >"$out/counts.txt"
awk '{ typed += $4; lost += $6; trials += $8 }
     END { printf "total typed %d lost %d trials %d\n", typed, lost, trials }' "$out/rows" >>"$out/counts.txt"
rm -f "$out/rows"
cat "$out/counts.txt"
[ "$(awk '/^total/ { print $5 }' "$out/counts.txt")" = 0 ]
