#pragma once

// The longest text of each number field, by display mode (hex, unsigned, signed): as long as
// typing may make it, and as long as its reader takes for a number.

#include <array>

namespace tallyvex {

using LengthByMode = std::array<int, 3>;

inline constexpr LengthByMode ByteLength { 2, 3, 4 };
inline constexpr LengthByMode WordLength { 4, 5, 6 };
inline constexpr LengthByMode LongLength { 8, 10, 11 };

} // namespace tallyvex
