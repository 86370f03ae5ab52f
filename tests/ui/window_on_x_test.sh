#!/bin/sh
# Starts the real program on a virtual X server and checks that its window maps with the
# caption and the client size of the design, in the middle of the screen; then closes it. It
# does so again with each scale setting the window cannot be drawn at: the setting is ignored
# with one line on standard error, and the window and its memory are as without it; and at the
# largest scale it takes, where the window stays on the screen.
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
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
rm -rf "$XDG_CONFIG_HOME"' EXIT

# Starts the program with the given environment, checks its window, and leaves its resident
# memory in kB in `resident`.
show_window() {
  # Each start as the first: a window ended by the signal keeps its size as a closed one does.
  rm -rf "$XDG_CONFIG_HOME/tallyvex"
  env QT_QPA_PLATFORM=xcb "$@" "$program" 2>"$XDG_CONFIG_HOME/err" &
  pid=$!
  # Without a window manager the window is the client area itself, placed where the program
  # asked.
  info=
  tries=0
  until info=$(xwininfo -name "$caption" 2>/dev/null) && echo "$info" | grep -q 'Map State: IsViewable'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "no window captioned \"$caption\" was shown with $*: $(cat "$XDG_CONFIG_HOME/err")" >&2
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
  echo "window \"$caption\" shown at $shown with $*"
  # Once the window is drawn, which its mapping does not wait for.
  sleep 0.5
  resident=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")

  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

# In the middle at the design's size, give or take the half pixel that an odd difference leaves.
expect_designed_place() {
  off_x=$((2 * x + width - screen_width))
  off_y=$((2 * y + height - screen_height))
  if [ "$width" -ne "$client_width" ] || [ "$height" -ne "$client_height" ] ||
    [ "${off_x#-}" -gt 1 ] || [ "${off_y#-}" -gt 1 ]; then
    echo "window \"$caption\" is at $shown, not ${client_width}x${client_height} in the middle" >&2
    exit 1
  fi
}

show_window
expect_designed_place
designed_resident=$resident

# At the largest scale the program takes, the screen is smaller than the smallest the window can
# be made; the window is made smaller still, and stays on the screen.
show_window QT_SCALE_FACTOR=8
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + width)) -gt "$screen_width" ] ||
  [ $((y + height)) -gt "$screen_height" ]; then
  echo "window \"$caption\" is at $shown at scale 8, off the ${screen_width}x${screen_height} screen" >&2
  exit 1
fi

for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=100 \
  QT_FONT_DPI=10000 'QT_SCREEN_SCALE_FACTORS=1;100'; do
  show_window "$setting"
  expect_designed_place
  name=${setting%%=*}
  # The toolkit's own warnings, as of a missing XDG_RUNTIME_DIR, may come beside it.
  if [ "$(grep -c '^tallyvex: ' "$XDG_CONFIG_HOME/err")" -ne 1 ] ||
    ! grep -q "^tallyvex: ignoring $name=.* not a " "$XDG_CONFIG_HOME/err"; then
    echo "with $setting, not one line ignoring it: $(cat "$XDG_CONFIG_HOME/err")" >&2
    exit 1
  fi
  # A window many times the screen's size took over a hundred megabytes more.
  if [ "$resident" -gt $((designed_resident + 20000)) ]; then
    echo "with $setting, $resident kB resident against $designed_resident kB" >&2
    exit 1
  fi
done
