#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 600) each, as many at once as there are cores.
# What they find is kept in build-asan/fuzz/corpus, so a later run goes on from there; an input
# that breaks a promise is saved in build-asan/fuzz/crashes and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
scripts/setup.sh --for-tests
scripts/build-sanitized.sh

run_one() {
  local target="$1" seconds="$2" name
  name="${target#fuzz_}"
  if build-asan/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-asan/fuzz/crashes/$name-" \
      "build-asan/fuzz/corpus/$name" "fuzz/corpus/$name" >"build-asan/fuzz/$name.log" 2>&1; then
    echo "$name: $(grep -o 'number_of_executed_units: *[0-9]*' "build-asan/fuzz/$name.log" \
      | grep -o '[0-9]*$') executions, no broken promise"
  else
    echo "$name: FAILED, see build-asan/fuzz/$name.log"
    return 1
  fi
}
export -f run_one
find build-asan/fuzz -maxdepth 1 -type f -name 'fuzz_*' -executable -printf '%f\n' | sort \
  | xargs -P "$(nproc)" -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"
