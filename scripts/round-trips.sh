#!/usr/bin/env bash
# Every value through every field it is shown in: all 2^32 values of the 32-bit field in each
# display mode and all 2^32 float patterns, on every core. Arguments keep only the passes whose
# names contain them, e.g. `scripts/round-trips.sh float`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --for-tests
scripts/build.sh
# Without arguments, the passes of the 32-bit value; scripts/round-trips-64.sh runs the 64-bit
# ones.
if [ $# -eq 0 ]; then
  set -- byte word 32-bit float
fi
exec build/tools/round_trips/tallyvex_round_trips "$@"
