#!/bin/sh
# Starts the program on a virtual X server and checks that its window's class is the one the
# desktop entry names in StartupWMClass, by which a launcher ties the window to the entry.
# Usage: window_class_test.sh PROGRAM DESKTOP_ENTRY
set -eu

if [ "${1:-}" != --on-display ]; then
  exec "$(dirname "$0")/../with_x_server.sh" 1280x1024x24 "$0" --on-display "$@"
fi
program=$2
entry=$3
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$expected" ]; then
  echo "$entry names no StartupWMClass" >&2
  exit 1
fi

# A configuration folder of its own, not the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
# Ended by the signal, the program still writes its window's size: wait for it before removing
# the folder it writes into.
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

# WM_CLASS holds two strings, the instance and the class: "tallyvex", "Tallyvex".
class=
tries=0
while [ -z "$class" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "no window of $program was shown" >&2
    exit 1
  fi
  sleep 0.1
  for window in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    class=$(xprop -id "$window" WM_CLASS 2>/dev/null |
      sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    [ -n "$class" ] && break
  done
done
if [ "$class" != "$expected" ]; then
  echo "the window's class is $class, the desktop entry's StartupWMClass $expected" >&2
  exit 1
fi
echo "the window's class $class is the desktop entry's StartupWMClass"
