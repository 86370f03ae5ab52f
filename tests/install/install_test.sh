#!/bin/sh
# Installs into an empty prefix and checks what the desktop finds there: the program, its menu
# entry, its icon at every size of the theme, and its AppStream metadata, all valid; its
# manual page and licence; and one release date in the changelog, manual page and metadata.
# Usage: install_test.sh BUILD_FOLDER APP_ID VERSION
set -eu
build=$1
id=$2
version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
test -x "$prefix/bin/tallyvex"
for size in 16 32 48 128; do
  file "$share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg"

entry=$share/applications/$id.desktop
report=$(desktop-file-validate "$entry")
if printf '%s\n' "$report" | grep -E 'error|warning'; then
  exit 1
fi
grep -qx "Icon=$id" "$entry"
grep -qx 'Categories=Utility;Calculator;' "$entry"

metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo"
grep -q '<screenshot type="default">' "$metainfo"
manual=$share/man/man1/tallyvex.1.gz
zcat "$manual" | grep -q "^\.TH TALLYVEX 1 .*\"Tallyvex $version\""
grep -qx 'License: MIT' "$share/doc/tallyvex/copyright"

# The release carries one date: in the changelog's last entry, the manual page and the metadata.
changelog_date=$(zcat "$share/doc/tallyvex/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)
changelog_day=$(date -u -d "$changelog_date" +%Y-%m-%d)
manual_day=$(zcat "$manual" | sed -n 's/^\.TH [^ ]* [^ ]* \([^ ]*\) .*/\1/p')
metainfo_day=$(sed -n "s/.*<release version=\"$version\" date=\"\([^\"]*\)\".*/\1/p" "$metainfo")
if [ "$manual_day" != "$changelog_day" ] || [ "$metainfo_day" != "$changelog_day" ]; then
  echo "release dates differ: changelog $changelog_day, manual page ${manual_day:-none}," \
    "metadata ${metainfo_day:-none}" >&2
  exit 1
fi
echo "installed and valid"
