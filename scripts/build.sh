#!/usr/bin/env bash
# Configures the build folder, then rebuilds only what changed. With no argument it builds
# everything, the tests and benchmarks included; given targets, it builds only those and what
# they need, and a folder it configures then leaves the tests out, so that building the
# program needs no test framework.
# Usage: scripts/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

configured() {
  [ -f build/CMakeCache.txt ]
}
with_tests() {
  grep -q '^TALLYVEX_BUILD_TESTS:BOOL=ON$' build/CMakeCache.txt &&
    grep -q '^TALLYVEX_BUILD_BENCHMARKS:BOOL=ON$' build/CMakeCache.txt
}

if [ $# -eq 0 ]; then
  if ! configured || ! with_tests; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTALLYVEX_BUILD_TESTS=ON -DTALLYVEX_BUILD_BENCHMARKS=ON
  fi
  cmake --build build --parallel "$(nproc)"
else
  if ! configured; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTALLYVEX_BUILD_TESTS=OFF -DTALLYVEX_BUILD_BENCHMARKS=OFF
  fi
  targets=()
  for target in "$@"; do
    targets+=(--target "$target")
  done
  cmake --build build --parallel "$(nproc)" "${targets[@]}"
fi
