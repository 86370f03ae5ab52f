#!/usr/bin/env bash
# Builds the Debian package of the committed state twice, from two fresh clones in folders of
# different names, and compares them byte for byte; on a difference, says which files differ.
# Two full builds of the program: a few minutes on two cores. No compiler cache is used, so
# that each build compiles for itself.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commit=$(git rev-parse HEAD)
for folder in first second-clone; do
  git clone --quiet --no-local . "$work/$folder"
  git -C "$work/$folder" checkout --quiet "$commit"
  cmake -S "$work/$folder" -B "$work/$folder/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER= -DTALLYVEX_BUILD_TESTS=OFF -DTALLYVEX_BUILD_BENCHMARKS=OFF \
    >/dev/null
  cmake --build "$work/$folder/build" --parallel "$(nproc)" >/dev/null
  (cd "$work/$folder/build" && cpack -G DEB -B "$work/$folder/package" >/dev/null)
done

first=$(ls "$work"/first/package/*.deb)
second=$(ls "$work"/second-clone/package/*.deb)
if cmp -s "$first" "$second"; then
  echo "$(basename "$first") is the same bytes from both builds"
  exit 0
fi
echo "the two builds of $(basename "$first") differ:" >&2
for folder in first second-clone; do
  mkdir "$work/$folder/contents"
  dpkg-deb -R "$(ls "$work/$folder"/package/*.deb)" "$work/$folder/contents"
done
diff -r "$work/first/contents" "$work/second-clone/contents" >&2 || true
exit 1
