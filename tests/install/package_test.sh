#!/bin/sh
# Builds the Debian package and checks its version, that it declares what it needs to run and
# nothing it does not, that the program it carries is hardened as Debian hardens its own and
# opens its window on an X server, and that a second package of the same build is the same bytes
# (no time of making in it).
# Usage: package_test.sh BUILD_FOLDER VERSION CAPTION WINDOW_TEST HARDENED(1 or 0)
set -eu
build=$1
version=$2
caption=$3
window_test=$4
hardened=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
package=$(ls "$work"/*.deb)
test "$(dpkg-deb -f "$package" Version)" = "$version"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-wayland fonts-paratype fonts-dejavu-extra \
  fonts-symbola; do
  printf '%s\n' "$depends" | grep -q "$needed" || { echo "missing dependency $needed" >&2; exit 1; }
done
# The VNC plugin's package, and the SVG plugins, which the program never loads.
for unneeded in qt6-qpa-plugins libqt6svg6; do
  if printf '%s\n' "$depends" | grep -q "$unneeded"; then
    echo "needless dependency $unneeded" >&2
    exit 1
  fi
done
dpkg-deb -c "$package" | grep -q "./usr/share/applications/.*\.desktop"
dpkg-deb -x "$package" "$work/root"
program=$work/root/usr/bin/tallyvex
if [ "$hardened" = 1 ]; then
  # Position-independent, relocations read-only after immediate binding, stack protector; and
  # _FORTIFY_SOURCE, which leaves a mark in the program only where a checked call is used.
  fail() {
    echo "the packaged program is $1" >&2
    exit 1
  }
  readelf -h "$program" | grep -q 'Type: *DYN' || fail "not position-independent"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "without read-only relocations"
  readelf -dW "$program" | grep -q BIND_NOW || fail "not bound at start"
  readelf --dyn-syms -W "$program" | grep -q __stack_chk_fail || fail "without stack protector"
  grep -q -- "-D_FORTIFY_SOURCE=[1-9].*main\.cpp" "$build/compile_commands.json" ||
    fail "built without _FORTIFY_SOURCE"
fi
"$window_test" "$work/root/usr/bin/tallyvex" "$caption"

sleep 1
(cd "$build" && cpack -G DEB -B "$work/again" >/dev/null)
if ! cmp "$package" "$work/again/$(basename "$package")"; then
  echo "a second package of the same build differs" >&2
  exit 1
fi
echo "package $version is complete"
