#!/bin/sh
# Runs the real program where a display is named but does not answer, or the toolkit's platform
# finds no screen: each start ends in one line on standard error that names the cause, status
# 1, and nothing on standard output, where the toolkit would abort with several lines.
# Usage: dead_display_test.sh PROGRAM XCB_PLATFORM_PLUGIN
set -eu
program=$1
xcb_plugin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# An X display and a Wayland socket that no server holds.
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
dead_x=":$number"
mkdir -m 700 "$work/runtime"
dead_wayland=wayland-dead

# The same program without the Wayland platform: a copy beside a qt.conf whose plugin folder
# holds the X11 platform alone.
mkdir -p "$work/without_wayland/plugins/platforms"
ln -s "$xcb_plugin" "$work/without_wayland/plugins/platforms/"
cp "$program" "$work/without_wayland/"
printf '[Paths]\nPlugins=%s\n' "$work/without_wayland/plugins" >"$work/without_wayland/qt.conf"
without_wayland="$work/without_wayland/$(basename "$program")"

# Runs PROGRAM with the given environment on top of one with no display, and expects status 1,
# nothing on standard output and one line on standard error that holds CAUSE.
expect_one_line() {
  cause=$1
  run_program=$2
  shift 2
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$work/runtime" "$@" "$run_program" >"$work/out" 2>"$work/err" ||
    status=$?
  test "$status" -eq 1 || fail "status $status with $*: $(cat "$work/err")"
  test ! -s "$work/out" || fail "standard output written with $*"
  test "$(wc -l <"$work/err")" -eq 1 || fail "not one line with $*: $(cat "$work/err")"
  grep -q '^tallyvex: cannot open a window: ' "$work/err" || fail "with $*: $(cat "$work/err")"
  grep -qF -- "$cause" "$work/err" || fail "with $*, no \"$cause\" in: $(cat "$work/err")"
}

expect_one_line "no X server answers at DISPLAY=$dead_x" "$program" DISPLAY="$dead_x"
expect_one_line "no X server answers at DISPLAY=garbage" "$program" DISPLAY=garbage
for with in "$program" "$without_wayland"; do
  if [ "$with" = "$program" ]; then
    wayland="no Wayland compositor answers at WAYLAND_DISPLAY=$dead_wayland"
  else
    wayland='no platform plugin "wayland"'
  fi
  expect_one_line "$wayland, DISPLAY is not set" "$with" WAYLAND_DISPLAY="$dead_wayland"
  expect_one_line "$wayland, no X server answers at DISPLAY=$dead_x" "$with" \
    QT_QPA_PLATFORM='wayland;xcb' WAYLAND_DISPLAY="$dead_wayland" DISPLAY="$dead_x"
done
expect_one_line 'no platform plugin "bogus"' "$program" QT_QPA_PLATFORM=bogus DISPLAY="$dead_x"
# The frame buffer and EGL platforms are pointed at devices that do not exist, so that a
# machine with a console screen does not show the window there.
expect_one_line "linuxfb: " "$program" QT_QPA_PLATFORM="linuxfb:fb=$work/fb0"
printf '{ "device": "%s" }\n' "$work/card0" >"$work/kms.json"
expect_one_line "eglfs: " "$program" QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms \
  QT_QPA_EGLFS_KMS_CONFIG="$work/kms.json"
# Nor does a scale that is ignored add a line to the one.
expect_one_line "DISPLAY=garbage" "$program" DISPLAY=garbage QT_SCALE_FACTOR=nan
echo "a dead display ends the start in one line"
