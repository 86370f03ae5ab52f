#!/bin/sh
# Runs the real program with no display of any kind: it prints every view of a value, refuses a
# bad one in one line with status 2 and nothing on standard output, and gives its version.
# Usage: command_line_test.sh PROGRAM VERSION
set -eu
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Were the window's toolkit started, the X11 platform would find no display and abort.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" \
    >"$work/out" 2>"$work/err"
}

run --print --mode signed -1
grep -qx '  32 Bit Value: -1' "$work/out"
grep -qx 'Ascii: ÿÿÿÿ' "$work/out"
test ! -s "$work/err"

run --json "'AB'" 0x3f800000
grep -q '"32 Bit IEEE Float": "1"' "$work/out"
grep -q '"Ascii": "AB"' "$work/out"

status=0
run --print 1 4294967296 || status=$?
test "$status" -eq 2
test ! -s "$work/out"
test "$(wc -l <"$work/err")" -eq 1
grep -q '^tallyvex: VALUE "4294967296" is out of range' "$work/err"

status=0
run --mode octal || status=$?
test "$status" -eq 2
test ! -s "$work/out"

run --version
test "$(cat "$work/out")" = "tallyvex $version"
echo "the command line works with no display"
