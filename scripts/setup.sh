#!/usr/bin/env bash
# Installs what building and running need on Debian 12; with --for-tests, also what the tests,
# the benchmarks and the sanitized build need. Only what is missing, so a second run changes
# nothing. Runs apt-get as root, or through sudo.
# Usage: scripts/setup.sh [--for-tests]
set -euo pipefail

# The X11 platform plugin comes with the Qt GUI library; the Wayland one is a package apart.
# The SVG plugins draw the icon at the theme's larger sizes while building, never in the program.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-wayland libqt6svg6 libfontconfig-dev libwayland-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-paratype fonts-symbola
)
for_tests=0
case "${1:-}" in
  --for-tests) for_tests=1 ;;
  '') ;;
  *) echo "usage: scripts/setup.sh [--for-tests]" >&2; exit 2 ;;
esac
if [ "$for_tests" -eq 1 ]; then
  packages+=(
    libgtest-dev libbenchmark-dev libx11-dev valgrind
    clang-format xvfb xauth x11-utils dbus-daemon locales
    desktop-file-utils appstream file lintian weston
    clang libclang-rt-14-dev
  )
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi

# The tests check that the float view keeps its "." under locales that write a comma, and its
# letters under the Turkish one, whose capital of i is no I.
if [ "$for_tests" -eq 1 ]; then
  generate=0
  for name in de_DE tr_TR; do
    locale -a 2>/dev/null | grep -qix "$name\.utf-\?8" && continue
    if grep -q "^# *$name.UTF-8 UTF-8" /etc/locale.gen; then
      as_root sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    else
      echo "$name.UTF-8 UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    fi
    generate=1
  done
  if [ "$generate" -eq 1 ]; then
    as_root locale-gen
  fi
fi
