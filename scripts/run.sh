#!/usr/bin/env bash
# Installs what is missing, builds the calculator alone (no tests), and starts it with the
# arguments given: `scripts/run.sh --mode signed -1`, `scripts/run.sh --print 0x3F800000`.
# The program is build/tallyvex.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window needs a display; say so before building rather than after. A command line that
# only prints needs none.
opens_window=1
for argument in "$@"; do
  case "$argument" in
    --) break ;;
    --print | --json | --help | --version | -[pjhv] | -[pjhv]?*) opens_window=0 ;;
  esac
done
has_displayless_platform() {
  local platform
  IFS=';' read -ra platforms <<<"${QT_QPA_PLATFORM:-}"
  for platform in "${platforms[@]}"; do
    case "${platform%%:*}" in
      offscreen | minimal | minimalegl | vnc | linuxfb | eglfs | vkkhrdisplay) return 0 ;;
    esac
  done
  return 1
}
if [ "$opens_window" -eq 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  ! has_displayless_platform; then
  echo "cannot open a window: no display; --print works without one" >&2
  exit 1
fi

scripts/setup.sh
scripts/build.sh tallyvex
exec build/tallyvex "$@"
