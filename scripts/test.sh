#!/usr/bin/env bash
# Installs what is missing (scripts/deps.sh: as root, or through sudo),
# builds the instrumented tree (tests and fuzz targets in one build), runs
# every test, the recorder and player tests again under ThreadSanitizer, then
# runs each fuzz target briefly on its seed corpus.
# Prints the build's, ctest's and the fuzz targets' output, then the wall and
# processor time of each phase at the end; exits with the first failure.
#
#   scripts/test.sh [-h|--help]
#   ZW_JOBS          parallel build, test and fuzz jobs (default: all cores)
#   ZW_FUZZ_SECONDS  time per fuzz target (default 20; 0 skips fuzzing)
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${ZW_JOBS:-$(nproc 2>/dev/null || echo 2)}
seconds=${ZW_FUZZ_SECONDS:-20}

# The processor time (user and system, milliseconds) of every program this
# script has waited for so far, into cpu: on a busy machine it says more
# than the wall time. The shell's own `times` must run here, not in a
# subshell.
times_file=$(mktemp)
cpu=0
read_cpu() {
  times >"$times_file"
  cpu=$(tail -n 1 "$times_file" | awk '{
    t = 0
    for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] }
    printf "%d", t * 1000 }')
}
phases=()
phase_start=$(date +%s)
phase_cpu=0
run_start=$phase_start
end_phase() {
  local now
  now=$(date +%s)
  read_cpu
  phases+=("$(printf '%-12s %5d s wall %6d s processor' "$1" $((now - phase_start)) $(((cpu - phase_cpu + 500) / 1000)))")
  phase_start=$now
  phase_cpu=$cpu
}
print_phases() {
  echo "phase times (jobs: $jobs):"
  for p in "${phases[@]}"; do echo "  $p"; done
  read_cpu
  rm -f "$times_file"
  echo "  $(printf '%-12s %5d s wall %6d s processor' total $(($(date +%s) - run_start)) $(((cpu + 500) / 1000)))"
}
trap print_phases EXIT

"$top/scripts/deps.sh"
end_phase dependencies
"$top/scripts/build.sh" --test -j "$jobs"
end_phase build

# The ThreadSanitizer tree builds beside the tests, at the lowest priority:
# it takes the processor time the tests leave while they wait on their
# emulators and timers.
tsan_build_log=$(mktemp)
# A process group of its own (job control), in the same session: a session
# of its own would be scheduled as a group of its own, nice or not.
set -m
nice -n 19 "$top/scripts/tsan.sh" --build-only -j "$jobs" >"$tsan_build_log" 2>&1 &
tsan_build=$!
set +m
# Should the tests fail, the build ends with them.
trap 'kill -- -"$tsan_build" 2>/dev/null || true; print_phases' EXIT

ctest_log=$(mktemp)
(cd "$top/build-test" && ctest --output-on-failure -j "$jobs") | tee "$ctest_log"
test_count=$(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$ctest_log" | tail -n 1)
rm -f "$ctest_log"
end_phase tests

# The recorder and player programs again, in their own ThreadSanitizer tree.
if ! wait "$tsan_build"; then
  cat "$tsan_build_log"
  echo "the ThreadSanitizer tree did not build" >&2
  exit 1
fi
rm -f "$tsan_build_log"
trap print_phases EXIT
tsan_log=$(mktemp)
ZW_JOBS=$jobs "$top/scripts/tsan.sh" -j "$jobs" | tee "$tsan_log"
tsan_count=$(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$tsan_log" | tail -n 1)
rm -f "$tsan_log"
end_phase threads

shopt -s nullglob
fuzzers=()
for src in "$top"/fuzz/fuzz_*.cpp; do fuzzers+=("$(basename "$src" .cpp)"); done
fuzzed=0
if [ "$seconds" -gt 0 ] && [ ${#fuzzers[@]} -gt 0 ]; then
  "$top/scripts/fuzz.sh" -j "$jobs" -t "$seconds" "${fuzzers[@]}"
  fuzzed=${#fuzzers[@]}
fi
end_phase fuzzing
echo "tests: $(( ${test_count:-0} + ${tsan_count:-0} + fuzzed )) passed, 0 failed"
