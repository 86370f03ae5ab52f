#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks: the window's procedures on the
# real widgets offscreen (medians of 5 repetitions), then start-up and memory against an
# empty Qt window on a virtual X server. Extra arguments go to the first part, e.g.
# --benchmark_filter=Keystroke.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --for-tests
scripts/build.sh
# What a desktop session provides; without it Qt warns on start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The benchmark library's note that it was built with assertions concerns its own code, not
# the code it times. The screen holds the 64-bit window whole, as a desktop's does.
QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens/large.json build/bench/tallyvex_bench --benchmark_min_time=0.2 \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@" |
  grep -v -E '_(mean|stddev|cv) '
bench/startup.sh build 21
