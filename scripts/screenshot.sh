#!/usr/bin/env bash
# Builds the renderer alone, renders the window into build/screenshots (at scale 1 and 2, and
# enlarged; then with the widest texts its fields show, at scale 1 and 2), then the 64-bit window
# the same way, and refreshes the README's pictures from the scale-1 ones.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh tallyvex_screenshot
# The windows are drawn as designed, whatever the user's settings keep, on a screen that holds
# both windows whole at either scale.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens/large.json build/tallyvex_screenshot build/screenshots
mkdir -p docs
cp build/screenshots/tallyvex.png docs/screenshot.png
cp build/screenshots/tallyvex64.png docs/screenshot-64.png
