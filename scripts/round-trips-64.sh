#!/usr/bin/env bash
# The 64-bit passes alone: the 64-bit value's field in each display mode and the double's view,
# over a billion scattered values, every pattern of each 16-bit word and the edges (about a
# quarter of an hour on two cores). The bytes, words and halves of a 64-bit value are fields of
# 8, 16 and 32 bits, which scripts/round-trips.sh checks with every value.
set -euo pipefail
exec "$(dirname "$0")/round-trips.sh" 64-bit double
