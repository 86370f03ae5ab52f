#!/bin/sh
# Starts the real program on a headless weston of its own, as a desktop with Wayland alone would
# (no DISPLAY, no platform asked for), and checks that its window shows the caption and the
# client size of the design inside a frame of the program's own, since weston draws none. Then
# ends it as a desktop session does at its end, with SIGTERM, which closes the window: the
# program must end with status 0. The window's sizes are read from the protocol the program
# speaks (WAYLAND_DEBUG): the frame is the window's geometry, the client area its opaque region.
# Skips (status 77) where weston is not installed.
# Usage: window_on_wayland_test.sh PROGRAM CAPTION
set -eu
program=$1
caption=$2
client_width=494
client_height=331

if ! command -v weston >/dev/null 2>&1; then
  echo "weston is not installed (scripts/setup.sh --for-tests installs it): skipped"
  exit 77
fi

work=$(mktemp -d)
compositor=
pid=
stop() {
  for process in $pid $compositor; do
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
# A runtime folder of its own holds the compositor's socket; a configuration folder of its own
# keeps the user's weston.ini and the sizes the program's windows were last closed with away.
XDG_RUNTIME_DIR=$work/runtime
XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
export XDG_RUNTIME_DIR XDG_CONFIG_HOME
socket=tallyvex-test

weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
  >"$work/compositor.log" 2>&1 &
compositor=$!
tries=0
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$compositor" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$work/compositor.log" >&2
    exit 1
  fi
  sleep 0.1
done

env -u DISPLAY -u QT_QPA_PLATFORM -u QT_WAYLAND_DISABLE_WINDOWDECORATION \
  -u QT_WAYLAND_CLIENT_BUFFER_INTEGRATION WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
  "$program" 2>"$work/protocol" &
pid=$!

# Shown once the first buffer is attached to the window's surface.
tries=0
until grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/protocol"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "no window was shown; the program said:" >&2
    grep -v '^\[' "$work/protocol" >&2 || true
    exit 1
  fi
  sleep 0.1
done

if ! grep -qF "xdg_toplevel@" "$work/protocol" ||
  ! grep -F '.set_title(' "$work/protocol" | grep -qF "(\"$caption\")"; then
  echo "no window captioned \"$caption\" was shown" >&2
  exit 1
fi
# The last sizes given before the buffer, as "WIDTH HEIGHT".
last_size() {
  sed -n "s/.*$1(-\{0,1\}[0-9]*, -\{0,1\}[0-9]*, \([0-9]*\), \([0-9]*\)).*/\1 \2/p" \
    "$work/protocol" | tail -n 1
}
# The client area is the region made opaque, added to a region just before it is set.
client=$(awk '/wl_region@[0-9]*\.add\(/ { added = $0 } /\.set_opaque_region\(/ { opaque = added }
  END { print opaque }' "$work/protocol" |
  sed -n 's/.*add([0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\)).*/\1 \2/p')
frame=$(last_size 'xdg_surface@[0-9]*\.set_window_geometry')
shown="client area ${client:-none}, frame ${frame:-none}"
if [ "$client" != "$client_width $client_height" ]; then
  echo "window \"$caption\" has the $shown, not a client area of $client_width $client_height" >&2
  exit 1
fi
# shellcheck disable=SC2086 # two numbers apart
set -- $frame
if [ "$#" -ne 2 ] || [ "$1" -le "$client_width" ] || [ "$2" -le "$client_height" ]; then
  echo "window \"$caption\" has the $shown: no frame around it, which weston leaves to it" >&2
  exit 1
fi
echo "window \"$caption\" shown with the $shown"

kill -TERM "$pid"
# Away from the test's output, which its sleep would otherwise hold open after the program ends.
( sleep 10 && kill -KILL "$pid" ) >/dev/null 2>&1 &
watchdog=$!
status=0
wait "$pid" || status=$?
pid=
kill "$watchdog" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status when asked to end" >&2
  exit 1
fi
echo "the window closed when asked to end, and the program ended with status 0"
