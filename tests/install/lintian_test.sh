#!/bin/sh
# Builds the Debian package and has Debian's own checker look at it: any error or warning
# fails. An override, if ever needed, belongs in the package with the reason written beside it.
# Usage: lintian_test.sh BUILD_FOLDER
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
package=$(ls "$work"/*.deb)
# Lintian's own status fails on any error or warning, or when it could not look at all; the
# tags are read as well, so that nothing passes on a changed default.
status=0
report=$(lintian --fail-on error,warning --display-info "$package" 2>&1) || status=$?
printf '%s\n' "$report"
if [ "$status" -ne 0 ] || printf '%s\n' "$report" | grep -qE '^(E|W): '; then
  exit 1
fi
echo "lintian finds nothing wrong with $(basename "$package")"
