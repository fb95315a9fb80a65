#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every
# test, then builds the fuzz targets with clang and runs each briefly on its
# seed corpus. ZW_FUZZ_SECONDS sets the time per target (0 skips fuzzing).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh" --test
jobs=$(nproc 2>/dev/null || echo 2)
(cd "$top/build-test" && ctest --output-on-failure -j "$jobs")

seconds=${ZW_FUZZ_SECONDS:-20}
if [ "$seconds" -gt 0 ] && ls "$top"/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  fdir="$top/build-fuzz"
  CXX=clang++ CC=clang cmake -S "$top" -B "$fdir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZW_FUZZ=ON -DZW_TESTS=OFF -DZW_BENCH=OFF >/dev/null
  cmake --build "$fdir"
  for src in "$top"/fuzz/fuzz_*.cpp; do
    name=$(basename "$src" .cpp)
    corpus="$top/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "fuzzing $name for ${seconds}s"
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
      "$fdir/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 "$work" 2>&1 | tail -n 3
    rm -rf "$work"
  done
fi
echo "All tests passed."
