#!/bin/sh
# Builds the Debian package and checks its version, that it declares what it needs to run, and
# that the program it carries opens its window on an X server.
# Usage: package_test.sh BUILD_FOLDER VERSION CAPTION WINDOW_TEST
set -eu
build=$1
version=$2
caption=$3
window_test=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
package=$(ls "$work"/*.deb)
test "$(dpkg-deb -f "$package" Version)" = "$version"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6svg6; do
  printf '%s\n' "$depends" | grep -q "$needed" || { echo "missing dependency $needed" >&2; exit 1; }
done
dpkg-deb -c "$package" | grep -q "./usr/share/applications/.*\.desktop"
dpkg-deb -x "$package" "$work/root"
"$window_test" "$work/root/usr/bin/tallyvex" "$caption"
echo "package $version is complete"
