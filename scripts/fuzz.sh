#!/usr/bin/env bash
# Runs fuzz targets of build-test/ on copies of their seed corpora, several at
# a time. A crash, an input slower than the time-out (10 s) or greedier than
# the memory limit (2 GiB) fails the run.
#
#   scripts/fuzz.sh [-j JOBS] [-t SECONDS] fuzz_name...
#     -j JOBS     targets at once (default 2)
#     -t SECONDS  time per target (default 20)
#     -h, --help  prints this text
#
# Prints each target's result; for a failed one the end of its log and the
# input that failed. Exits with 1 when a target failed.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=2
seconds=20
while getopts "j:t:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    t) seconds=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

run_one() {
  local name=$1 seconds=$2 top=$3
  local corpus="$top/fuzz/corpus/${name#fuzz_}"
  if [ ! -d "$corpus" ]; then
    echo "fuzz target $name has no seed corpus in fuzz/corpus/${name#fuzz_}" >&2
    return 1
  fi
  local work
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work/corpus"
  mkdir -p "$work/artifacts"
  # Leaks are not looked for (ASAN_OPTIONS); -detect_leaks=0 tells libFuzzer
  # too, which would otherwise run every input that keeps memory a second time.
  # Every allocation records a short stack only: errors are found the same,
  # and the kept input replays a report with full stacks. Freed memory is
  # not handed back to the system while a target runs: on a busy machine
  # that hand-back alone once stalled an input past the time-out.
  if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:malloc_context_size=5:allocator_release_to_os_interval_ms=-1 \
    "$top/build-test/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    echo "fuzz target $name failed; its input:" >&2
    for a in "$work"/artifacts/*; do od -A d -c "$a" | head -n 40; done
    return 1
  fi
  local runs time
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/log")
  echo "fuzz $name: ${runs:-0} inputs in ${time:-$seconds} s, $(( ${runs:-0} / (${time:-$seconds} > 0 ? ${time:-$seconds} : 1) )) per second"
  rm -rf "$work"
}
export -f run_one
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$top"
