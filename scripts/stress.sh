#!/usr/bin/env bash
# Runs a built tree's tests under stress, then lists every class that took
# more than a third of its time limit (told, not failed: that bound holds for
# one test per core, as CI runs them) and the five slowest.
#
#   scripts/stress.sh [--tree DIR] [--solo] [--runs N] [ctest arguments]
#     --tree DIR  the built tree, relative to the source root or absolute
#                 (default build-test, the instrumented tree; build-plain is
#                 the plain one of scripts/build.sh --plain)
#     --solo      each class alone on a core shared with a busy loop, N times
#                 in a row whatever the runs before did; at the end every
#                 class that failed at least once, with its count
#     --runs N    runs of each class (ZW_STRESS_ROUNDS; default 3, with
#                 --solo 20)
#     -h, --help  prints this text
# Other arguments go to ctest and select the classes (e.g. -R '^app_'); put
# them after "--" if one of them reads like an option above.
#
# By default the tests run pinned to the cores, several per core, optionally
# beside busy loops on the same cores, each test several times in a row
# unless a run fails (ctest --repeat until-fail). With --solo every core is a
# lane of its own, with its own busy loop pinned to it; the lanes take the
# classes one by one, the longest first, until all have run.
#   ZW_STRESS_CORES     the cores (default 0,1; ranges such as 4-5 too)
#   ZW_STRESS_PER_CORE  tests at once per core (default 3; --solo: 1)
#   ZW_STRESS_ROUNDS    runs of each class (default 3; --solo: 20)
#   ZW_STRESS_BUSY      busy loops beside them on the same cores (default 0;
#                       --solo: one on each core)
# Each class's time limit, a guard against hangs, is multiplied for the run
# by the programs each core runs at once (ZW_TEST_TIMEOUT_SCALE, set with
# cmake in the tree and put back afterwards). ctest runs from a folder of its
# own, so the tree's test records (Testing/) are left as they were.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build-test"
solo=0
rounds=${ZW_STRESS_ROUNDS:-}
ctest_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --tree)
      [ $# -ge 2 ] || { echo "stress.sh: --tree needs a folder" >&2; exit 2; }
      case $2 in /*) dir=$2 ;; *) dir=$top/$2 ;; esac
      shift 2 ;;
    --solo) solo=1; shift ;;
    --runs)
      [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "stress.sh: --runs needs a count" >&2; exit 2; }
      rounds=$2; shift 2 ;;
    --) shift; ctest_args+=("$@"); break ;;
    *) ctest_args+=("$1"); shift ;;
  esac
done
if [ ! -f "$dir/CTestTestfile.cmake" ] || [ ! -f "$dir/CMakeCache.txt" ]; then
  echo "stress.sh: $dir holds no built test tree: build one first" \
    "(scripts/build.sh --test, or --plain)" >&2
  exit 1
fi
dir=$(cd "$dir" && pwd)
# The time limits are set by configuring the tree again, which must not
# happen under a build of it.
for pid in $(pgrep -x ninja || true); do
  if [ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" = "$dir" ]; then
    echo "stress.sh: $dir is being built; run the stress when the build is done" >&2
    exit 1
  fi
done
cores_list=${ZW_STRESS_CORES:-0,1}
cores=()
IFS=, read -ra parts <<<"$cores_list"
for part in "${parts[@]}"; do
  if [[ $part =~ ^([0-9]+)-([0-9]+)$ ]]; then
    for ((c = BASH_REMATCH[1]; c <= BASH_REMATCH[2]; ++c)); do cores+=("$c"); done
  elif [[ $part =~ ^[0-9]+$ ]]; then
    cores+=("$part")
  else
    echo "stress.sh: ZW_STRESS_CORES: $part is no core" >&2
    exit 2
  fi
done
if [ "$solo" = 1 ]; then
  rounds=${rounds:-20}
  # One test and one busy loop on each core.
  scale=2
else
  rounds=${rounds:-3}
  per_core=${ZW_STRESS_PER_CORE:-3}
  busy=${ZW_STRESS_BUSY:-0}
  jobs=$((${#cores[@]} * per_core))
  scale=$((per_core + (busy + ${#cores[@]} - 1) / ${#cores[@]}))
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/stress.XXXXXX")
logs=
busy_pids=()
lane_pids=()
cached_scale() {
  local value
  value=$(sed -n 's/^ZW_TEST_TIMEOUT_SCALE:[A-Z]*=//p' "$dir/CMakeCache.txt")
  echo "${value:-1}"
}
original_scale=$(cached_scale)
set_scale() {
  [ "$1" = "$(cached_scale)" ] || cmake -DZW_TEST_TIMEOUT_SCALE="$1" "$dir" >/dev/null
}
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
  # A lane is a process group of its own, its ctest and test included.
  for pid in "${lane_pids[@]}"; do kill -- -"$pid" 2>/dev/null || true; done
  for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  set_scale "$original_scale" || echo "stress.sh: ZW_TEST_TIMEOUT_SCALE of $dir is left at $(cached_scale)" >&2
  # Kept only with the output of a failed run in it.
  [ -z "$logs" ] || rmdir "$logs" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A folder from which ctest runs the tree's tests: its records go there, with
# a copy of the tree's record of how long each test took.
ctest_folder() {
  mkdir -p "$1/Testing/Temporary"
  printf 'subdirs("%s")\n' "$dir" >"$1/CTestTestfile.cmake"
  if [ -f "$dir/Testing/Temporary/CTestCostData.txt" ]; then
    cp "$dir/Testing/Temporary/CTestCostData.txt" "$1/Testing/Temporary/"
  fi
}
ctest_folder "$work/list"
(cd "$work/list" && ctest --show-only=json-v1 "${ctest_args[@]}") >"$work/tests.json"
# The selected classes, the longest first (their COST), and their limits
# at one test per core.
python3 - "$work/tests.json" "$original_scale" "$work/classes" "$work/limits" <<'EOF'
import json, sys
tests = json.load(open(sys.argv[1])).get("tests", [])
scale = float(sys.argv[2])
order = []
with open(sys.argv[4], "w") as limits:
    for i, test in enumerate(tests):
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        limits.write(f"{test['name']} {float(props.get('TIMEOUT', 1500.0 * scale)) / scale}\n")
        order.append((-float(props.get("COST", 0)), i, test["name"]))
with open(sys.argv[3], "w") as classes:
    for _, _, name in sorted(order):
        classes.write(name + "\n")
EOF
class_count=$(wc -l <"$work/classes")
if [ "$class_count" = 0 ]; then
  echo "stress.sh: no test of $dir is selected" >&2
  exit 1
fi

set_scale "$scale"
start_busy() {
  taskset -c "$1" sh -c 'while :; do :; done' &
  busy_pids+=($!)
}

status=0
if [ "$solo" = 1 ]; then
  logs=$(mktemp -d "${TMPDIR:-/tmp}/stress-failures.XXXXXX")
  echo 0 >"$work/next"
  # The next class of the list for a lane, or nothing when all are taken.
  next_class() {
    local n
    {
      flock 9
      n=$(<"$work/next")
      echo $((n + 1)) >"$work/next"
    } 9>"$work/next.lock"
    sed -n "$((n + 1))p" "$work/classes" | grep .
  }
  solo_lane() {
    local core=$1 name run failed longest
    local lane=$work/lane-$core
    ctest_folder "$lane"
    while name=$(next_class); do
      failed=0
      for ((run = 1; run <= rounds; ++run)); do
        if ! (cd "$lane" && taskset -c "$core" ctest --output-on-failure --no-tests=error \
          -R "^$name\$") >"$lane/out" 2>&1; then
          failed=$((failed + 1))
          cp "$lane/out" "$logs/$name.run$run.log"
        fi
        grep -E 'Test +#[0-9]+: ' "$lane/out" >>"$work/times" || true
      done
      longest=$(sed -n "s/.*Test  *#[0-9]*: $name \.\..* \([0-9.]*\) sec\$/\1/p" "$work/times" | sort -g | tail -n 1)
      echo "$name $failed" >>"$work/results"
      if [ "$failed" -gt 0 ]; then
        echo "core $core: $name FAILED $failed of $rounds runs (longest ${longest:-?} s)"
      else
        echo "core $core: $name passed $rounds of $rounds runs (longest ${longest:-?} s)"
      fi
    done
  }
  echo "$class_count classes from $dir, each alone $rounds times in a row" \
    "on a core shared with a busy loop; a lane on each of the cores ${cores[*]};" \
    "time limits times $scale"
  touch "$work/results" "$work/times"
  for core in "${cores[@]}"; do
    start_busy "$core"
    set -m
    solo_lane "$core" &
    lane_pids+=($!)
    set +m
  done
  for pid in "${lane_pids[@]}"; do wait "$pid" || status=1; done
  lane_pids=()
  cp "$work/times" "$work/log"
  failures=$(awk '$2 > 0' "$work/results" | sort)
  if [ -n "$failures" ]; then
    status=1
    echo "failed at least once ($(wc -l <<<"$failures") of $class_count classes):"
    while read -r name failed; do
      echo "  $name: $failed of $rounds runs"
    done <<<"$failures"
    echo "the failed runs' output: $logs"
  else
    echo "none of the $class_count classes failed in $rounds runs each"
  fi
else
  for ((i = 0; i < busy; ++i)); do start_busy "$cores_list"; done
  ctest_folder "$work/run"
  echo "tests on cores $cores_list, $jobs at once, each $rounds times, $busy busy loops beside them;" \
    "time limits times $scale"
  (cd "$work/run" && taskset -c "$cores_list" ctest --output-on-failure -j "$jobs" \
    --repeat until-fail:"$rounds" "${ctest_args[@]}") | tee "$work/log" || status=$?
fi

# Each class's longest time against its limit at one test per core.
python3 - "$work/log" "$work/limits" <<'EOF'
import re, sys
limits = {}
for line in open(sys.argv[2]):
    name, limit = line.split()
    limits[name] = float(limit)
longest = {}
for line in open(sys.argv[1], errors="replace"):
    m = re.search(r"Test +#\d+: (\S+) \.+.*?([\d.]+) sec", line)
    if m:
        longest[m.group(1)] = max(longest.get(m.group(1), 0.0), float(m.group(2)))
over = [(t, s) for t, s in longest.items() if s > limits.get(t, 1500.0) / 3]
for t, s in sorted(over, key=lambda x: -x[1]):
    print(f"over a third of its limit: {t} {s:.1f} s of {limits.get(t, 1500.0):.0f} s")
slowest = sorted(longest.items(), key=lambda x: -x[1])[:5]
print("slowest: " + ", ".join(f"{t} {s:.1f} s" for t, s in slowest))
EOF
exit "$status"
