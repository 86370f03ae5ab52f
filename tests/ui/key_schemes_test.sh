#!/bin/sh
# The window's own keys under the desktop's key schemes: on an X server, as the generic X11
# theme, GNOME and KDE bind them, where the offscreen platform of the other tests binds them as
# Windows does (Ctrl+Y is Redo there, not in X11). Runs the tests of the keys that the window
# claims for itself: undo and redo of the value, a new window of the other width, the
# expression line's shortcut and keys, Ctrl+Shift+C (Copy result) among them, with the check
# that the scheme binds that key to nothing, and the keys of the modes.
# Usage: key_schemes_test.sh FORM_TESTS
set -eu
if [ "${1:-}" != --on-display ]; then
  exec "$(dirname "$0")/../with_x_server.sh" 1280x1024x24 "$0" --on-display "$@"
fi
tests=$2
# An empty configuration folder: the KDE scheme would read the user's kdeglobals from theirs,
# and the windows the settings they keep.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
for theme in generic gnome kde; do
  echo "key scheme: $theme"
  QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=$theme "$tests" \
    --gtest_filter='*Undo*:*undo*:OpenWindows*:ExpressionLine*:*ModeKeys*'
done
