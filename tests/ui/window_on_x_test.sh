#!/bin/sh
# Starts the real program on a virtual X server and checks that its window maps with the
# caption and the client size of the design, in the middle of the screen; then closes it.
# Usage: window_on_x_test.sh PROGRAM CAPTION
set -eu

screen_width=1024
screen_height=768
client_width=494
client_height=331

if [ "${1:-}" != --on-display ]; then
  exec "$(dirname "$0")/../with_x_server.sh" "${screen_width}x${screen_height}x24" "$0" --on-display "$@"
fi
program=$2
caption=$3
# A configuration folder of its own: the program reads the size its windows were last closed
# with from the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

# Without a window manager the window is the client area itself, placed where the program
# asked.
info=
tries=0
until info=$(xwininfo -name "$caption" 2>/dev/null) && echo "$info" | grep -q 'Map State: IsViewable'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "no window captioned \"$caption\" was shown" >&2
    exit 1
  fi
  sleep 0.1
done

field() {
  echo "$info" | sed -n "s/^ *$1: *//p"
}
width=$(field Width)
height=$(field Height)
x=$(field 'Absolute upper-left X')
y=$(field 'Absolute upper-left Y')
shown="${width}x${height}+${x}+${y}"
# In the middle, give or take the half pixel that an odd difference leaves.
off_x=$((2 * x + width - screen_width))
off_y=$((2 * y + height - screen_height))
if [ "$width" -ne "$client_width" ] || [ "$height" -ne "$client_height" ] ||
  [ "${off_x#-}" -gt 1 ] || [ "${off_y#-}" -gt 1 ]; then
  echo "window \"$caption\" is at $shown, not ${client_width}x${client_height} in the middle" >&2
  exit 1
fi
echo "window \"$caption\" shown at $shown"

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
rm -rf "$XDG_CONFIG_HOME"
