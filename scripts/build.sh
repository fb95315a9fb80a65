#!/usr/bin/env bash
# Builds the application (build/) or, with --test, the sanitized test build
# (build-test/). Extra arguments go to ninja.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=app
if [ "${1:-}" = "--test" ]; then mode=test; shift; fi
if [ "$mode" = test ]; then
  dir="$top/build-test"
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZW_SANITIZE=ON -DZW_WERROR=ON -DZW_TESTS=ON -DZW_BENCH=ON >/dev/null
else
  dir="$top/build"
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_TESTS=OFF -DZW_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -- "$@"
