#!/usr/bin/env bash
# Counts the instructions of one iteration of each benchmark under callgrind: unlike times,
# the counts do not move when other programs share the machine, so they show what a change
# in the code did. Slow (valgrind runs the code some fifty times slower): pick benchmarks.
#
#     bench/instructions.sh [BUILD_DIR] [FILTER]     e.g. bench/instructions.sh build 'Recalc|Floor'
set -euo pipefail
build=${1:-build}
filter=${2:-.}
bench="$build/bench/tallyvex_bench"
# On a screen that holds the 64-bit window whole, as a desktop's does.
export QT_QPA_PLATFORM="offscreen:configfile=$(dirname "$0")/../tests/ui/screens/large.json"

counts=$(mktemp -d)
trap 'rm -rf "$counts"' EXIT

printf '%-40s %14s\n' benchmark instructions
"$bench" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null | while read -r name; do
  rm -f "$counts"/cg*
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$counts/cg" \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=1 >/dev/null 2>&1
  # Each run of the benchmark is written out on its own; the last and longest one has left
  # every first-time cost behind.
  last=$(ls "$counts"/cg.* | sort -t. -k2 -n | tail -n 1)
  iterations=$(sed -n 's/^desc: Trigger: Client Request: iterations //p' "$last")
  total=$(sed -n 's/^summary: //p' "$last")
  printf '%-40s %14d\n' "$name" $((total / iterations))
done
