#!/usr/bin/env bash
# Builds the recorder and player test classes with ThreadSanitizer in their
# own tree (build-tsan/, libraries compiled in batches like the instrumented
# tree's) and runs them, ZW_JOBS at a time (default: all cores).
#
#   scripts/tsan.sh [--build-only] [ninja arguments]
#     --build-only  only builds them
#     -h, --help    prints this text
#
# Prints ninja's progress and ctest's results (with the output of a failed
# class); exits with ctest's status.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
build_only=no
if [ "${1:-}" = "--build-only" ]; then build_only=yes; shift; fi
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build-tsan"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
export CCACHE_NOHASHDIR=true
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$dir/CMakeCache.txt"; then
  rm -rf "$dir"
fi
CXX=clang++ CC=clang cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DZW_TSAN=ON -DZW_WERROR=ON -DZW_TESTS=ON -DZW_BENCH=OFF -DZW_UNITY=ON -DZW_SHARED_PCH=ON >/dev/null

# The folders holding recorder or player classes: the tree registers only
# those classes, in their folders' programs.
shopt -s nullglob
targets=()
for src in "$top"/tests/*/tst_*recorder*.cpp "$top"/tests/*/tst_*player*.cpp; do
  target="$(basename "$(dirname "$src")")_tests"
  [[ " ${targets[*]} " == *" $target "* ]] || targets+=("$target")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no recorder or player tests found" >&2
  exit 1
fi
cmake --build "$dir" --target "${targets[@]}" -- "$@"
if [ "$build_only" = yes ]; then exit 0; fi
cd "$dir" && ctest --output-on-failure -j "${ZW_JOBS:-$(nproc 2>/dev/null || echo 2)}"
