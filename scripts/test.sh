#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every
# test, then builds the fuzz targets with clang and runs each briefly on its
# seed corpus.
#   ZW_JOBS          parallel build and test jobs (default: all cores)
#   ZW_FUZZ_SECONDS  time per fuzz target (default 20; 0 skips fuzzing)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${ZW_JOBS:-$(nproc 2>/dev/null || echo 2)}

"$top/scripts/deps.sh"
"$top/scripts/build.sh" --test -j "$jobs"
ctest_log=$(mktemp)
trap 'rm -f "$ctest_log"' EXIT
(cd "$top/build-test" && ctest --output-on-failure -j "$jobs") | tee "$ctest_log"
test_count=$(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$ctest_log" | tail -n 1)

seconds=${ZW_FUZZ_SECONDS:-20}
shopt -s nullglob
fuzzers=()
for src in "$top"/fuzz/fuzz_*.cpp; do fuzzers+=("$(basename "$src" .cpp)"); done
if [ "$seconds" -gt 0 ] && [ ${#fuzzers[@]} -gt 0 ]; then
  fdir="$top/build-fuzz"
  CXX=clang++ CC=clang cmake -S "$top" -B "$fdir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZW_FUZZ=ON -DZW_TESTS=OFF -DZW_BENCH=OFF >/dev/null
  cmake --build "$fdir" -j "$jobs" --target "${fuzzers[@]}"
  for name in "${fuzzers[@]}"; do
    corpus="$top/fuzz/corpus/${name#fuzz_}"
    if [ ! -d "$corpus" ]; then
      echo "fuzz target $name has no seed corpus in fuzz/corpus/${name#fuzz_}" >&2
      exit 1
    fi
    work=$(mktemp -d)
    cp -r "$corpus"/. "$work/corpus"
    mkdir -p "$work/artifacts"
    echo "fuzzing $name for ${seconds}s"
    if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
      "$fdir/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1; then
      tail -n 60 "$work/log"
      echo "fuzz target $name failed; its input:" >&2
      for a in "$work"/artifacts/*; do od -A d -c "$a" | head -n 40; done
      exit 1
    fi
    grep -E "^(Done|stat::new_units_added)" "$work/log" || true
    rm -rf "$work"
  done
fi
fuzzed=0
if [ "$seconds" -gt 0 ]; then fuzzed=${#fuzzers[@]}; fi
echo "tests: $(( ${test_count:-0} + fuzzed )) passed, 0 failed"
