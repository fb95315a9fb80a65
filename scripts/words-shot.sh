#!/usr/bin/env bash
# Screenshots of the real application's words in one language, in one run:
# the Recorder and Event Recorder panels of the Monitor page and both
# recorders' refusals on a full disk (a tmpfs of 64 KiB, filled), the area
# report's delay cell on the Report page and in the A4 PDF report (its page
# drawn with pdftoppm), the General page of the configuration, its Area
# step and its Confirm step's Area page with the area strip's reference
# label, the close refused during a transmission (the emulator holds the
# first confirm "FE01" for 15 s) and the box after it, and, in a second run
# of the application, the box of a read from the scanner cut off (its
# emulator answers the protection reads "PR" late and is killed while it
# holds the one of a Read from sensor; in a third run it falls silent
# instead), in a fourth run, the Change Password dialog and the box of an
# initialization left unanswered (its emulator holds every answer to "DS"
# and is killed meanwhile), and, in a fifth run, the box of an
# initialization refused (its emulator answers every "DS" with the status
# "60"), and, in a sixth run, a new configuration saved into a project
# file and that file opened again, each while its progress box shows (the
# application is traced with strace, which holds the save's rename and the
# open's openat of that file for 5 s). The read-cut run also shoots the
# question of entering the configuration with a read. The application and
# its emulator run in a network namespace of
# their own (the welcome page's Ethernet form dials 127.0.0.1:10940), on an
# X server of their own with openbox; the screen is a little larger than
# the window's first size (1280 x 800), which shows whole at the top left.
#
#   scripts/words-shot.sh [options]
#     --build DIR      build tree with src/app/zonewright and the emulator
#                      (default build)
#     --display :N     X display number for Xvfb (default :93)
#     --language CODE  en, ja or zh (default en)
#     --scenes LIST    comma-separated runs of the application, from
#                      transmission, read-cut, read-silent,
#                      initialization-unanswered, initialization-refused
#                      and files (default all six, in this order)
#     --out DIR        where the PNGs, the PDF and the logs go (default the
#                      current folder)
#     -h, --help       print this text
#
# Writes into --out: recorder-panel.png, log-refusal.png,
# event-recorder-panel.png, event-refusal.png, report-delay-cell.png (and
# report-delay-cell-zoom.png, the cells three times as large),
# report.pdf and report-pdf-area.png (the PDF's page of the area table),
# general.png, transmit-question.png, close-refusal.png,
# transmit-ended.png, after-transmit.png, read-question.png, reading.png,
# read-cut.png, after-read-cut.png, read-silent.png, after-read-silent.png,
# area-strip.png, confirm-area-strip.png,
# change-password.png, initializing.png, initialization-unanswered.png,
# initialization-refused.png, after-initialization-refused.png,
# save-dialog.png, saving.png, open-dialog.png, opening.png and
# after-open.png.
#
# Runs as root: mount makes the full disk's tmpfs, unshare --net the network
# namespace, strace traces the application. Needs Xvfb, openbox, xdotool,
# imagemagick (import, convert), poppler-utils (pdfinfo, pdftoppm,
# pdftotext) and strace (the files run).
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
display=:93
language=en
out=$PWD
scenes=transmission,read-cut,read-silent,initialization-unanswered,initialization-refused,files

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --scenes) scenes=$2; shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    *) echo "words-shot.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
IFS=, read -r -a scene_list <<<"$scenes"
for name in "${scene_list[@]}"; do
  case $name in
    transmission | read-cut | read-silent | initialization-unanswered | initialization-refused | files) ;;
    *) echo "words-shot.sh: unknown scene $name" >&2; exit 2 ;;
  esac
done
# The places of the buttons differ with the language's texts: the welcome
# page's Ethernet tab, address field and Connect; the Monitor page's
# Configuration and Report buttons, the recorder's start, the Event
# Recorder's tab and start.
case $language in
  en)
    locale=en_US; ethernet="612 400"; address="599 438"; connect="438 425"
    monitor_configuration="341 96"; monitor_report="611 96"
    record="191 163"; event_tab="65 737"; event_record="197 193"
    ;;
  ja)
    locale=ja_JP; ethernet="612 400"; address="599 438"; connect="438 425"
    monitor_configuration="375 96"; monitor_report="645 96"
    record="181 163"; event_tab="40 737"; event_record="187 193"
    ;;
  zh)
    locale=zh_CN; ethernet="579 400"; address="585 438"; connect="439 425"
    monitor_configuration="375 96"; monitor_report="645 96"
    record="181 163"; event_tab="40 737"; event_record="187 193"
    ;;
  *) echo "words-shot.sh: --language en, ja or zh" >&2; exit 2 ;;
esac
# The Report page's buttons, the configuration's steps (Function, Area,
# Detailed Function, Confirm; then Transmit) and the Confirm page's
# Function and Area buttons stand alike in every language.
report_configuration="505 96"; report_area="63 221"; report_first_area="327 230"
report_pdf="1216 748"; steps="515 615 750 885"; transmit=1020
confirm_function="70 446"; confirm_area="70 514"
app=$build/src/app/zonewright
emulator=$build/tools/emulator/zonewright-emulator
for program in "$app" "$emulator"; do
  [ -x "$program" ] || { echo "words-shot.sh: $program is missing; build the tree first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/words-shot.XXXXXX")
full=$work/full
xvfb_pid=
wm_pid=
ns_pid=
trace_pid=
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
  if [ -n "$trace_pid" ]; then kill "$trace_pid" 2>/dev/null || true; fi
  for file in "$work/app.pid" "$work/emulator.pid"; do
    if [ -f "$file" ]; then kill "$(cat "$file")" 2>/dev/null || true; fi
  done
  if [ -n "$ns_pid" ]; then wait "$ns_pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  cp "$work"/*.log "$out"/ 2>/dev/null || true
  if mountpoint -q "$full"; then umount "$full"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The full disk: the working folder of the application, so that both
# recorders' dialogs offer it.
mkdir -p "$full"
mount -t tmpfs -o size=64k tmpfs "$full"
dd if=/dev/zero of="$full/filler" bs=4k count=64 2>/dev/null || true

# shellcheck source=scripts/xvfb-session.sh
. "$top/scripts/xvfb-session.sh"
start_xvfb "$display" "$work/xvfb.log" 1300x880
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

mkdir -p "$work/config/VORELL WORKS"
printf '[General]\ncurrentLanguage=%s\nConnectionRetries=2\n' "$locale" >"$work/config/VORELL WORKS/Zonewright.conf"
# run.sh FAULT LOG: the emulator with the fault rule (none when empty), its
# traffic in LOG, and the application in the full folder.
cat >"$work/run.sh" <<EOF
#!/usr/bin/env bash
ip link set lo up
fault=()
[ -z "\$1" ] || fault=(--fault "\$1")
"$emulator" --port 10940 "\${fault[@]}" >"\$2" 2>&1 &
echo \$! >"$work/emulator.pid"
cd "$full"
env LANG=$locale.UTF-8 XDG_CONFIG_HOME="$work/config" HOME="$work/config" "$app" >>"$work/app.log" 2>&1 &
echo \$! >"$work/app.pid"
wait
EOF
chmod +x "$work/run.sh"
# Starts the application and an emulator with the fault rule $1, its
# traffic in $2, and places the window at the top left.
start_application() {
  unshare --net "$work/run.sh" "$1" "$2" &
  ns_pid=$!
  wait_for_main_window || { echo "words-shot.sh: the main window did not appear" >&2; exit 1; }
  sleep 2
  xdotool windowmove "$window" 0 0
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 1
}
# Ends the application and its emulator.
stop_application() {
  for file in "$work/app.pid" "$work/emulator.pid"; do
    if [ -f "$file" ]; then kill "$(cat "$file")" 2>/dev/null || true; fi
    rm -f "$file"
  done
  wait "$ns_pid" 2>/dev/null || true
  ns_pid=
}

shot() { import -window root "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; }
# Waits (at most 30 s) for the $3th (default the first) request of the
# command $2 in the emulator's log $1 (a request is printed as
# "<< <STX>", its length and the command).
wait_for_request() {
  for ((i = 0; i < 300; ++i)); do
    [ "$(grep -a -c "^<< <STX>....$2" "$1" || true)" -ge "${3:-1}" ] && return 0
    sleep 0.1
  done
  echo "words-shot.sh: the emulator was not asked $2" >&2
}
# Connects from the welcome page's Ethernet form to the emulator whose
# traffic is in $1.
connect_from_welcome() {
  # shellcheck disable=SC2086 # a pair of coordinates
  click $ethernet
  sleep 0.5
  # shellcheck disable=SC2086
  xdotool mousemove $address click --repeat 3 1
  xdotool key ctrl+a
  xdotool type 127.0.0.1
  # shellcheck disable=SC2086
  click $connect
  # Live scans: the monitor page shows.
  for ((i = 0; i < 300; ++i)); do
    [ "$(grep -a -c '^<< <STX>....AR00' "$1" || true)" -gt 20 ] && break
    sleep 0.1
  done
  sleep 2
}
# Configuration at $1, Yes to reading the sensor's settings (the question
# shot as $2 when given), the password; the read follows the login.
enter_configuration() {
  # shellcheck disable=SC2086
  click $1
  sleep 2
  if [ -n "${2:-}" ]; then shot "$2"; fi
  xdotool key shift+Tab space
  sleep 2
  xdotool type 00000000
  xdotool key Return
}
# Configuration at $monitor_configuration without a read (No, the
# question's default), the password; the setting mode follows the login.
enter_configuration_unread() {
  # shellcheck disable=SC2086
  click $monitor_configuration
  sleep 2
  xdotool key Return
  sleep 2
  xdotool type 00000000
  xdotool key Return
  sleep 4
}

# The windows on screen, by id.
windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }
# Options, then the keys $@ and Return: tried again while no new window
# shows (the menu may take the keys before it is open).
open_options_entry() {
  local before try
  before=$(windows)
  for ((try = 0; try < 5; ++try)); do
    xdotool key alt+o
    sleep 1
    xdotool key "$@" Return
    sleep 2
    [ "$(windows)" != "$before" ] && return 0
    xdotool key Escape
    sleep 1
  done
  echo "words-shot.sh: Options opened nothing" >&2
}

# The recorders, the reports, the configuration's pages and the
# transmission, in the first run of the application.
scene_transmission() {
  start_application "FE01:delay=15000" "$work/emulator.log"
  connect_from_welcome "$work/emulator.log"

  # The recorders on the full disk; their dialogs offer the working folder.
  shot recorder-panel
  # shellcheck disable=SC2086
  click $record
  sleep 2
  xdotool key Return
  sleep 2
  shot log-refusal
  xdotool key Return
  sleep 1
  # shellcheck disable=SC2086
  click $event_tab
  sleep 1.5
  shot event-recorder-panel
  # shellcheck disable=SC2086
  click $event_record
  sleep 2
  xdotool key Return
  sleep 2
  shot event-refusal
  xdotool key Return
  sleep 1

  # The first area's report, then the PDF report.
  # shellcheck disable=SC2086
  click $monitor_report
  sleep 3
  # shellcheck disable=SC2086
  click $report_area
  sleep 3
  # shellcheck disable=SC2086
  click $report_first_area
  sleep 3
  shot report-delay-cell
  convert "$out/report-delay-cell.png" -crop 420x140+120+300 +repage -scale 300% "$out/report-delay-cell-zoom.png"
  # shellcheck disable=SC2086
  click $report_pdf
  sleep 2
  xdotool key ctrl+a
  xdotool type "$out/report.pdf"
  xdotool key Return
  sleep 8
  shot pdf-saved
  xdotool key Return
  sleep 1
  pages=$(pdfinfo "$out/report.pdf" | sed -n 's/^Pages: *//p')
  for ((page = 1; page <= ${pages:-0}; ++page)); do
    if pdftotext -f "$page" -l "$page" "$out/report.pdf" - | grep -q 'Default area'; then
      pdftoppm -f "$page" -l "$page" -r 100 -png -singlefile "$out/report.pdf" "$out/report-pdf-area"
      break
    fi
  done

  # The configuration read from the scanner, its General page, and the
  # transmission whose confirm the emulator holds.
  # shellcheck disable=SC2086
  enter_configuration "$report_configuration"
  # The read ends with the warning regions.
  wait_for_request "$work/emulator.log" WR
  sleep 4
  shot general
  read -r function_step area_step detailed_step confirm_step <<<"$steps"
  click "$function_step" 132
  sleep 3
  click "$area_step" 132
  sleep 3
  shot area-strip
  click "$detailed_step" 132
  sleep 3
  click "$confirm_step" 132
  sleep 3
  # shellcheck disable=SC2086
  click $confirm_function
  sleep 3
  # shellcheck disable=SC2086
  click $confirm_area
  sleep 4
  shot confirm-area-strip
  click "$transmit" 132
  sleep 3
  shot transmit-question
  xdotool key shift+Tab space
  wait_for_request "$work/emulator.log" FE01
  sleep 1
  xdotool key ctrl+q
  sleep 2
  shot close-refusal
  xdotool key Return
  # The held confirm is answered after 15 s; the sensor restarts.
  sleep 25
  shot transmit-ended
  xdotool key Return
  sleep 3
  shot after-transmit
  stop_application
}

# A scanner that answers every protection read late (within the reply
# time), in a run of the application of its own; it ends during a Read from
# sensor in the configuration.
scene_read_cut() {
  start_application "PR:delay=900*always" "$work/emulator2.log"
  connect_from_welcome "$work/emulator2.log"
  enter_configuration "$monitor_configuration" read-question
  sleep 6
  # Read from sensor; No to saving the content read at the entry.
  click 270 132
  sleep 2
  xdotool key alt+n
  # The connect read the areas once; the emulator prints a request with its
  # reply: the second read's protection read follows its last reference read
  # and is held then.
  wait_for_request "$work/emulator2.log" RR02 2
  sleep 0.4
  shot reading
  kill -9 "$(cat "$work/emulator.pid")"
  rm -f "$work/emulator.pid"
  sleep 8
  shot read-cut
  xdotool key Return
  sleep 2
  shot after-read-cut
  stop_application
}

# The same read, in a run of its own, from a scanner that falls silent (stopped)
# while it holds the protection read: the tries run out, the window returns
# to the welcome page, and the box says how to get back to the
# configuration kept.
scene_read_silent() {
  local silent
  start_application "PR:delay=900*always" "$work/emulator4.log"
  connect_from_welcome "$work/emulator4.log"
  enter_configuration "$monitor_configuration"
  sleep 6
  click 270 132
  sleep 2
  xdotool key alt+n
  wait_for_request "$work/emulator4.log" RR02 2
  sleep 0.4
  silent=$(cat "$work/emulator.pid")
  kill -STOP "$silent"
  sleep 20
  shot read-silent
  xdotool key Return
  sleep 2
  shot after-read-silent
  kill -KILL "$silent"
  stop_application
}

# A scanner that holds every answer to the initialization, in a run of the
# application of its own: the configuration entered without a read, the
# Change Password dialog (the last entry of Options), then Options ›
# Initialization (the entry above it) and Yes; the emulator is killed while
# it holds the answer.
scene_initialization_unanswered() {
  start_application "DS:delay=30000*always" "$work/emulator3.log"
  connect_from_welcome "$work/emulator3.log"
  enter_configuration_unread
  open_options_entry Up
  shot change-password
  xdotool key Escape
  sleep 1
  open_options_entry Up Up
  xdotool key alt+y
  sleep 3
  shot initializing
  kill -9 "$(cat "$work/emulator.pid")"
  rm -f "$work/emulator.pid"
  sleep 8
  shot initialization-unanswered
  xdotool key Return
  sleep 2
  stop_application
}

# A scanner that refuses every initialization (status "60"), in a run of
# the application of its own: the configuration entered without a read,
# Options › Initialization and Yes; the refusals use up the tries and the
# link ends with the box of the refusal.
scene_initialization_refused() {
  local before box
  start_application "DS:status=60*always" "$work/emulator5.log"
  connect_from_welcome "$work/emulator5.log"
  enter_configuration_unread
  open_options_entry Up Up
  before=$(windows)
  xdotool key alt+y
  wait_for_request "$work/emulator5.log" DS
  # The box: the first window that comes after the question went.
  for ((i = 0; i < 300; ++i)); do
    box=$(comm -13 <(echo "$before") <(windows))
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || echo "words-shot.sh: no box came after the refused initialization" >&2
  sleep 1
  shot initialization-refused
  xdotool key Return
  sleep 2
  shot after-initialization-refused
  stop_application
}

# Traces the application, holding each of the system calls $1 for 5 s, only
# those on the file $2 when given (strace matches a rename by its first
# name only, the save's hidden temporary file), until stop_tracing.
trace_file_calls() {
  local only=()
  if [ -n "${2:-}" ]; then only=(-P "$2"); fi
  strace -f -o /dev/null -p "$(cat "$work/app.pid")" "${only[@]}" -e trace="$1" \
    -e inject="$1":delay_enter=5000000 2>"$work/strace.log" &
  trace_pid=$!
  sleep 2
}
stop_tracing() {
  kill "$trace_pid" 2>/dev/null || true
  wait "$trace_pid" 2>/dev/null || true
  trace_pid=
}

# A new configuration (the welcome page's New, offline) saved into a project file by
# Ctrl+S (a file dialog), then that file opened by Ctrl+O, in a run of the
# application of its own; the save's rename (the only one while it is
# traced) and the open's openat of the file are held, so that each
# progress box can be shot.
scene_files() {
  local project=$work/files/words.kzp
  mkdir -p "$work/files"
  start_application "" "$work/emulator6.log"
  # The welcome page's New: the configuration's General page.
  click 499 238
  sleep 3
  xdotool key ctrl+s
  sleep 2
  shot save-dialog
  xdotool key ctrl+a
  xdotool type "$project"
  trace_file_calls rename,renameat,renameat2
  xdotool key Return
  sleep 2
  shot saving
  stop_tracing
  # Keys pressed while the save still holds the window are dropped.
  for ((i = 0; i < 100; ++i)); do
    [ -s "$project" ] && break
    sleep 0.1
  done
  [ -s "$project" ] || echo "words-shot.sh: the save wrote no $project" >&2
  sleep 2
  xdotool key ctrl+o
  sleep 2
  shot open-dialog
  xdotool key ctrl+a
  xdotool type "$project"
  trace_file_calls open,openat "$project"
  xdotool key Return
  sleep 2
  shot opening
  stop_tracing
  sleep 3
  shot after-open
  stop_application
}

for name in "${scene_list[@]}"; do
  "scene_${name//-/_}"
done
