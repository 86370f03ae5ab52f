#!/usr/bin/env bash
# Start-up time and memory of the calculator against the toolkit's floor, an empty Qt window
# built the same way, and against the same window with one text field, which is what showing
# any text costs; and the 64-bit window against the 32-bit one. They run in turn on one virtual
# X server, inside one D-Bus session and with a runtime folder, as a desktop session gives them:
# without a session bus the toolkit would try to start one at every launch and wait for it,
# which buries the programs' own differences.
# The server is never reset, as a desktop's is not: by default it resets whenever its last
# client leaves, after every run, and compiles its keyboard map anew, which the next program
# then waits for (some 50 ms, more than the programs' differences).
# Each run is timed from exec until the window is mapped and painted, and its resident memory
# is read a second later.
#
#     bench/startup.sh [BUILD_DIR] [ROUNDS]      defaults: build, 21
set -euo pipefail

if [ "${1:-}" != --in-session ]; then
  build=$(cd "${1:-build}" && pwd)
  runs=${2:-21}
  XDG_RUNTIME_DIR=$(mktemp -d)
  # and a configuration folder of their own, so that no window reads the user's settings
  XDG_CONFIG_HOME=$(mktemp -d)
  export XDG_RUNTIME_DIR XDG_CONFIG_HOME
  trap 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"' EXIT
  # A black root window is what the probe sees through a window not painted yet.
  xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -br -nolisten tcp -noreset" \
    dbus-run-session -- "$0" --in-session "$build" "$runs"
  exit
fi
build=$2
runs=$3

export QT_QPA_PLATFORM=xcb
results=$(mktemp)
trap 'rm -f "$results"' EXIT

probe="$build/bench/startup_probe"
programs=(
  "empty|$build/bench/empty_qt_window"
  "text|$build/bench/empty_qt_window text"
  "tallyvex|$build/tallyvex"
  "tallyvex64|$build/tallyvex --width 64"
)

start() { # round label|command
  local label=${2%%|*} command
  read -r -a command <<<"${2#*|}"
  echo "$label $("$probe" "${command[@]}") $1" >>"$results"
}

# The first start of each fills the caches of the fonts and libraries; it is not counted.
for program in "${programs[@]}"; do
  start 0 "$program"
done
: >"$results"
# The order turns round each time, so that none always runs right after the same other.
for ((run = 0; run < runs; run++)); do
  for ((i = 0; i < ${#programs[@]}; i++)); do
    start "$run" "${programs[(run + i) % ${#programs[@]}]}"
  done
done

middle() { # the median of the numbers on standard input, one a line
  sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

median() { # label column
  awk -v label="$1" -v column="$2" '$1 == label { print $column }' "$results" | middle
}

printf 'Start-up on Xvfb, from exec, median of %d runs each, side by side:\n' "$runs"
printf '                                mapped    painted   resident a second later\n'
for label in empty text tallyvex tallyvex64; do
  case $label in
    empty) name='empty Qt window' ;;
    text) name='with one text field' ;;
    tallyvex) name='tallyvex' ;;
    tallyvex64) name='tallyvex --width 64' ;;
  esac
  printf '  %-26s %7.1f ms %7.1f ms %7.1f MiB\n' "$name" "$(median $label 2)" \
    "$(median $label 3)" "$(awk -v k="$(median $label 4)" 'BEGIN { print k / 1024 }')"
done
# The machine's speed drifts from minute to minute, and the three programs of one round start
# within a few seconds of each other: a ratio is the median of the rounds' own ratios.
ratio() { # label base column
  awk -v label="$1" -v base="$2" -v column="$3" '$1 == base { b[$5] = $column }
    $1 == label { c[$5] = $column } END { for (r in c) print c[r] / b[r] }' "$results" | middle
}
awk -v c="$(ratio tallyvex empty 3)" -v t="$(ratio text empty 3)" -v ct="$(ratio tallyvex text 3)" \
  -v w="$(ratio tallyvex64 tallyvex 3)" \
  -v em="$(median empty 4)" -v tm="$(median text 4)" -v cm="$(median tallyvex 4)" 'BEGIN {
  printf "  start-up to the painted window: %.2f times the empty window", c
  printf " (target: at most 1.25; a text field alone: %.2f times),\n", t
  printf "    %.2f times the window with one text field (target: at most 1.05)\n", ct
  printf "  resident memory: %+.1f MiB over the empty window", (cm - em) / 1024
  printf " (target: at most +4 MiB), %+.1f MiB over the one with a text field\n", (cm - tm) / 1024
  printf "  the 64-bit window: %.2f times the 32-bit window (target: at most 1.15)\n", w
}'
