#!/bin/sh
# Runs a command with a single font installed, as on a system that lacks the design's fonts:
# fontconfig is given a configuration of its own whose one font folder holds only the file of
# the installed font FAMILY, in its regular style.
# Usage: with_one_font.sh FAMILY COMMAND [ARGUMENT...]
set -eu

family=$1
shift
font=$(fc-match --format '%{file}' "$family:style=Regular:style=Book")
if [ "$(fc-match --format '%{family[0]}' "$family")" != "$family" ] || [ ! -f "$font" ]; then
  echo "no font of $family: is its package installed?" >&2
  exit 1
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/fonts"
ln -s "$font" "$folder/fonts/"
cat >"$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder/fonts</dir>
  <cachedir>$folder/cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE=$folder/fonts.conf "$@"
