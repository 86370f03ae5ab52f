#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds everything, and runs every test
# headless: once as built for use, once with AddressSanitizer and UndefinedBehaviorSanitizer,
# where the fuzz targets run briefly too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --for-tests
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

scripts/build-sanitized.sh
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
