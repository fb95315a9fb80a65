#!/usr/bin/env bash
# Builds one of three trees with CMake and ninja.
#
#   scripts/build.sh [--test | --plain] [-DNAME=VALUE...] [ninja arguments]
#     (none)      the application in build/: RelWithDebInfo, with the help
#                 documents beside the executable (-DZW_DOCS=OFF leaves them
#                 out), no tests, no benchmarks
#     --test      the one instrumented tree in build-test/: clang with
#                 AddressSanitizer, UndefinedBehaviorSanitizer and the
#                 fuzzer's coverage hooks, -Werror, holding the test programs
#                 and the fuzz targets; its libraries are compiled in batches
#                 of sources (ZW_UNITY)
#     --plain     the test programs as the release is built, in build-plain/:
#                 gcc, RelWithDebInfo, each source compiled alone with its
#                 library's own precompiled header, no sanitizers, no
#                 benchmarks; scripts/stress.sh --tree build-plain runs them
#     -DNAME=VALUE  a CMake cache entry, given after the tree's own (so it
#                 wins), e.g. -DZW_DOCS=OFF or -DZW_BENCH=ON; the tree keeps
#                 it until given otherwise, except the tree's own entries,
#                 which every run sets again
#     other arguments go to ninja, e.g. -j4 or a target name
#     -h, --help  prints this text
#
# Prints ninja's progress (CMake's only on a failure to configure); exits
# with the status of the first that fails. Compiles through ccache when it is installed, sharing its objects
# with clones in other folders.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
mode=app
case "${1:-}" in
  --test) mode="test"; shift ;;
  --plain) mode=plain; shift ;;
esac
# CMake's cache entries from the arguments, the rest for ninja.
cmake_args=()
ninja_args=()
for arg in "$@"; do
  case $arg in
    -D*) cmake_args+=("$arg") ;;
    *) ninja_args+=("$arg") ;;
  esac
done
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
    -DZW_FUZZ=ON -DZW_WERROR=ON -DZW_TESTS=ON -DZW_BENCH=OFF -DZW_DOCS=OFF -DZW_UNITY=ON -DZW_SHARED_PCH=ON ${cmake_args[@]+"${cmake_args[@]}"} >/dev/null
elif [ "$mode" = plain ]; then
  dir="$top/build-plain"
  if [ -f "$dir/CMakeCache.txt" ] && grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  CXX=g++ CC=gcc cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZW_TESTS=ON -DZW_BENCH=OFF -DZW_DOCS=OFF -DZW_UNITY=OFF -DZW_SHARED_PCH=OFF \
    ${cmake_args[@]+"${cmake_args[@]}"} >/dev/null
else
  dir="$top/build"
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_TESTS=OFF -DZW_BENCH=OFF \
    ${cmake_args[@]+"${cmake_args[@]}"} >/dev/null
fi
cmake --build "$dir" -- ${ninja_args[@]+"${ninja_args[@]}"}
