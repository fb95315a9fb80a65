#!/usr/bin/env bash
# Runs the built instrumented tree's tests under stress: pinned to a few
# cores, several tests per core, optionally beside busy loops on the same
# cores, each test run several times in a row unless a run fails. Then lists
# every class that took more than a third of its time limit (told, not
# failed: that bound holds for one test per core, as CI runs them) and the
# five slowest. Each class's limit is multiplied by the tests per core for
# the run. Build the tree first (scripts/build.sh --test); extra arguments
# go to ctest (e.g. -R '^app_').
#   ZW_STRESS_CORES     the cores the tests run on (default 0,1)
#   ZW_STRESS_PER_CORE  tests at once per core (default 3)
#   ZW_STRESS_ROUNDS    runs of each test in a row (default 3)
#   ZW_STRESS_BUSY      busy loops beside them on the same cores (default 0)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build-test"
cores=${ZW_STRESS_CORES:-0,1}
per_core=${ZW_STRESS_PER_CORE:-3}
rounds=${ZW_STRESS_ROUNDS:-3}
busy=${ZW_STRESS_BUSY:-0}
if [ ! -f "$dir/CTestTestfile.cmake" ]; then
  echo "$dir holds no test tree: run scripts/build.sh --test first" >&2
  exit 1
fi
core_count=$(awk -F, '{
  n = 0
  for (i = 1; i <= NF; i++) {
    if (split($i, r, "-") == 2) n += r[2] - r[1] + 1; else n++
  }
  print n }' <<<"$cores")
jobs=$((core_count * per_core))

# Each test gets a share of a core: its time limit, a guard against hangs,
# grows by as much for the run and is put back after it.
cmake -DZW_TEST_TIMEOUT_SCALE="$per_core" "$dir" >/dev/null
busy_pids=()
stop_busy() {
  for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  cmake -DZW_TEST_TIMEOUT_SCALE=1 "$dir" >/dev/null
}
trap stop_busy EXIT
for ((i = 0; i < busy; ++i)); do
  taskset -c "$cores" sh -c 'while :; do :; done' &
  busy_pids+=($!)
done

log=$(mktemp)
echo "tests on cores $cores, $jobs at once, each $rounds times, $busy busy loops beside them"
status=0
(cd "$dir" && taskset -c "$cores" ctest --output-on-failure -j "$jobs" \
  --repeat until-fail:"$rounds" "$@") | tee "$log" || status=$?

# Each class's longest time against its limit at one test per core.
cmake -DZW_TEST_TIMEOUT_SCALE=1 "$dir" >/dev/null
(cd "$dir" && ctest --show-only=json-v1 "$@") >"$log.json"
python3 - "$log" "$log.json" <<'EOF'
import json, re, sys
limits = {}
for test in json.load(open(sys.argv[2])).get("tests", []):
    limit = 1500.0
    for prop in test.get("properties", []):
        if prop.get("name") == "TIMEOUT":
            limit = float(prop["value"])
    limits[test["name"]] = limit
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
rm -f "$log" "$log.json"
exit "$status"
