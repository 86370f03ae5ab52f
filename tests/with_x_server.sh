#!/bin/sh
# Runs a command on a virtual X server of its own, of the given screen size, and stops the
# server after it. The server picks a display number that no other server holds (-displayfd),
# so that servers started one right after another never meet on the same number, as they can
# with xvfb-run -a while the last one is still going away.
# Usage: with_x_server.sh WIDTHxHEIGHTxDEPTH COMMAND...
set -eu
screen=$1
shift
work=$(mktemp -d)
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
mkfifo "$work/display"
# -noreset: the server would otherwise reset as each last client leaves, and refuse the next
# program started during that.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!
number=
read -r number <"$work/display" || true
if [ -z "$number" ]; then
  echo "the virtual X server did not start:" >&2
  cat "$work/log" >&2
  exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
exit "$status"
