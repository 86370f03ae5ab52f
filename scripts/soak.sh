#!/usr/bin/env bash
# A long random session on the real window, offscreen: STEPS steps (default 50000) from SEED
# (default: a new one, printed). The same seed and steps replay the same session.
set -euo pipefail
cd "$(dirname "$0")/.."
steps="${1:-50000}"
seed="${2:-$(date +%s)}"
scripts/setup.sh --for-tests
scripts/build.sh
echo "soak: $steps steps from seed $seed"
SOAK_STEPS="$steps" SOAK_SEED="$seed" QT_QPA_PLATFORM=offscreen \
  build/tests/reliability/tallyvex_soak_tests
