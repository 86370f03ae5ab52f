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
report=$(lintian --display-info "$package" 2>&1) || true
printf '%s\n' "$report"
if printf '%s\n' "$report" | grep -E '^(E|W): '; then
  exit 1
fi
echo "lintian finds nothing wrong with $(basename "$package")"
