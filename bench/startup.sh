#!/usr/bin/env bash
# Start-up time and memory of the calculator against the toolkit's floor, an empty Qt window
# built the same way. Both run in turn on one virtual X server; each run is timed from exec
# until the window is mapped and painted, and its resident memory is read a second later.
#
#     bench/startup.sh [BUILD_DIR] [RUNS]      defaults: build, 15
set -euo pipefail

if [ "${1:-}" != --on-display ]; then
  build=$(cd "${1:-build}" && pwd)
  runs=${2:-15}
  # A black root window is what the probe sees through a window not painted yet.
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -br -nolisten tcp" \
    "$0" --on-display "$build" "$runs"
fi
build=$2
runs=$3

export QT_QPA_PLATFORM=xcb
# What a desktop session provides; without it Qt warns on every start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
results=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$results"' EXIT

probe="$build/bench/startup_probe"
floor="$build/bench/empty_qt_window"
calculator="$build/tallyvex"

measure() { # label program
  echo "$1 $("$probe" "$2")" >>"$results"
}

# The first start of each fills the caches of the fonts and libraries; it is not counted.
"$probe" "$floor" >/dev/null
"$probe" "$calculator" >/dev/null
# The order alternates, so that neither always runs right after the other.
for ((run = 1; run <= runs; run++)); do
  if ((run % 2)); then
    measure floor "$floor"
    measure tallyvex "$calculator"
  else
    measure tallyvex "$calculator"
    measure floor "$floor"
  fi
done

median() { # label column
  awk -v label="$1" -v column="$2" '$1 == label { print $column }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

awk -v runs="$runs" \
  -v fmap="$(median floor 2)" -v fpaint="$(median floor 3)" -v fkib="$(median floor 4)" \
  -v cmap="$(median tallyvex 2)" -v cpaint="$(median tallyvex 3)" -v ckib="$(median tallyvex 4)" \
  'BEGIN {
  printf "Start-up on Xvfb, from exec, median of %d runs each, side by side:\n", runs
  printf "                   mapped    painted    resident a second later\n"
  printf "  empty Qt window %6.1f ms  %6.1f ms  %6.1f MiB\n", fmap, fpaint, fkib / 1024
  printf "  tallyvex        %6.1f ms  %6.1f ms  %6.1f MiB\n", cmap, cpaint, ckib / 1024
  printf "  start-up to the painted window: %.2f times the empty window (target: at most 1.25)\n", cpaint / fpaint
  printf "  resident memory: %+.1f MiB over the empty window (target: at most +4 MiB)\n", (ckib - fkib) / 1024
}'
