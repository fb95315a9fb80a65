#!/usr/bin/env bash
# Installs what is missing (scripts/deps.sh: as root, or through sudo),
# builds the application and the scanner emulator, starts the emulator on
# 127.0.0.1 in the background and then the application; the emulator stops
# when the application ends, Ctrl-C included.
#
#   scripts/run.sh [--no-emulator] [application arguments]
#   --no-emulator      start the application alone
#   -h, --help         print this text
#   other arguments    go to the application (after "--" also -h)
#   ZW_EMULATOR_PORT   the emulator's port (default 10940)
#   ZW_BUILD_DIR       run the programs of this build tree as they are,
#                      without installing or building anything
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
port=${ZW_EMULATOR_PORT:-10940}
wait_tenths=50

with_emulator=1
args=()
for arg in "$@"; do
  if [ "$arg" = --no-emulator ]; then with_emulator=0; else args+=("$arg"); fi
done

if [ -n "${ZW_BUILD_DIR:-}" ]; then
  build=$ZW_BUILD_DIR
else
  "$top/scripts/deps.sh"
  "$top/scripts/build.sh"
  build=$top/build
fi

emulator_pid=
emulator_log=
stop_emulator() {
  if [ -n "$emulator_pid" ]; then
    kill "$emulator_pid" 2>/dev/null || true
    wait "$emulator_pid" 2>/dev/null || true
    emulator_pid=
  fi
  if [ -n "$emulator_log" ]; then
    if grep -q '^fault:' "$emulator_log"; then
      echo "run.sh: the emulator saw malformed requests; see $emulator_log" >&2
    else
      rm -f "$emulator_log"
    fi
  fi
}
trap stop_emulator EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ "$with_emulator" = 1 ]; then
  emulator_log=$(mktemp "${TMPDIR:-/tmp}/zonewright-emulator.XXXXXX")
  "$build/tools/emulator/zonewright-emulator" --quiet --port "$port" 2>"$emulator_log" &
  emulator_pid=$!
  # Until it listens, gives up or the wait runs out.
  for ((i = 0; i < wait_tenths; ++i)); do
    grep -q '^listening on' "$emulator_log" && break
    kill -0 "$emulator_pid" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q '^listening on' "$emulator_log"; then
    echo "run.sh: zonewright-emulator (process $emulator_pid) listens on 127.0.0.1:$port;" \
      "connect over Ethernet to 127.0.0.1, port $port"
  else
    if kill -0 "$emulator_pid" 2>/dev/null; then
      echo "run.sh: the emulator did not listen within $((wait_tenths / 10)) s" >&2
    elif grep -q '^cannot listen' "$emulator_log"; then
      echo "run.sh: port $port is in use (another emulator?)" >&2
    else
      echo "run.sh: the emulator did not start: $(cat "$emulator_log")" >&2
    fi
    stop_emulator
    emulator_log=
    echo "run.sh: starting the application alone" >&2
  fi
fi

status=0
"$build/src/app/zonewright" "${args[@]}" || status=$?
exit "$status"
