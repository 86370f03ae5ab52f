#!/usr/bin/env bash
# Configures build-asan once (clang, AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz
# targets), then rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-asan/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALLYVEX_SANITIZE=ON -DTALLYVEX_BUILD_FUZZERS=ON
fi
cmake --build build-asan --parallel "$(nproc)"
