#!/usr/bin/env bash
# Builds the application (build/) or, with --test, the one instrumented tree
# (build-test/): clang with AddressSanitizer, UndefinedBehaviorSanitizer and
# the fuzzer's coverage hooks, -Werror, holding the test programs and the fuzz
# targets; its libraries are compiled in batches of sources (ZW_UNITY). With
# --plain, the test programs as the release is built (build-plain/): gcc,
# RelWithDebInfo, each source compiled alone with its library's own
# precompiled header, no sanitizers; scripts/stress.sh --tree build-plain runs
# them. Extra arguments go to ninja.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=app
case "${1:-}" in
  --test) mode="test"; shift ;;
  --plain) mode=plain; shift ;;
esac
# Objects are shared through ccache between clones in other folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
if [ "$mode" = test ]; then
  dir="$top/build-test"
  # A tree configured earlier with another compiler cannot switch in place.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  CXX=clang++ CC=clang cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
    -DZW_FUZZ=ON -DZW_WERROR=ON -DZW_TESTS=ON -DZW_BENCH=OFF -DZW_DOCS=OFF -DZW_UNITY=ON -DZW_SHARED_PCH=ON >/dev/null
elif [ "$mode" = plain ]; then
  dir="$top/build-plain"
  if [ -f "$dir/CMakeCache.txt" ] && grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  CXX=g++ CC=gcc cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZW_TESTS=ON -DZW_DOCS=OFF -DZW_UNITY=OFF -DZW_SHARED_PCH=OFF >/dev/null
else
  dir="$top/build"
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_TESTS=OFF -DZW_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -- "$@"
