#!/bin/sh
# The real program names the design's fonts that are missing in one line on standard error,
# once, and says nothing of fonts where they are all installed.
# Usage: missing_fonts_test.sh PROGRAM FAMILY
set -eu

program=$1
font=$2
here=$(dirname "$0")
errors=$(mktemp)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$errors" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"' EXIT
warning='tallyvex: fonts missing, texts drawn in fallbacks: PT Sans, DejaVu Sans Condensed, Symbola'

# The window opens and stays open until the time is up; the warning comes once it is built.
"$here/with_one_font.sh" "$font" timeout 10 "$program" 2>"$errors" || true
if [ "$(cat "$errors")" != "$warning" ]; then
  echo "with only $font, standard error held, not the one warning:" >&2
  cat "$errors" >&2
  exit 1
fi
echo "with only $font: $warning"

timeout 5 "$program" 2>"$errors" || true
if [ -s "$errors" ]; then
  echo "with the design's fonts, standard error held:" >&2
  cat "$errors" >&2
  exit 1
fi
echo "with the design's fonts: nothing on standard error"
