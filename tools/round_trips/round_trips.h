#pragma once

// Whether a value survives its field: the text a view shows for it, read back by that field's
// reader and written by that field's writer, gives the same bits again.

#include "logic/value/display_mode.h"

#include <cstdint>

namespace tallyvex::round_trips {

// `value` is the field's bits (8, 16 or 32 of them), shown in display mode `mode`.
bool ByteRoundTrips(std::uint32_t value, DisplayMode mode);
bool WordRoundTrips(std::uint32_t value, DisplayMode mode);
bool LongRoundTrips(std::uint32_t value, DisplayMode mode);

// The float text of a single-precision pattern gives the same pattern, except that a NaN gives
// a NaN of the same sign and negative zero, which the view writes "0", gives zero.
bool FloatRoundTrips(std::uint32_t pattern);

} // namespace tallyvex::round_trips
