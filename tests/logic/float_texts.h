#pragma once

// Single-precision patterns and the float view's text of each: the exact value to 15
// significant digits, at both ends of the plain form, and the special values.

#include <cstdint>

namespace tallyvex::testing {

struct FloatText
{
    std::uint32_t pattern;
    const char* text;
};

inline constexpr FloatText FloatTexts[] = {
    { 0x3F800000, "1" },
    { 0x3FC00000, "1.5" },
    { 0xC0490FDB, "-3.14159274101257" },
    { 0x7F7FFFFF, "3.40282346638529E+38" },
    { 0x00000001, "1.40129846432482E-45" },
    { 0x3DCCCCCD, "0.100000001490116" },
    { 0x39000000, "0.0001220703125" },
    { 0x38D1B717, "9.99999974737875E-05" },
    { 0x58635FA9, "999999986991104" },
    { 0x58800000, "1.12589990684262E+15" },
    { 0x33D6BF95, "1.0000000116861E-07" },
    { 0x00000000, "0" },
    { 0x80000000, "0" },
    { 0x7F800000, "INF" },
    { 0xFF800000, "-INF" },
    { 0x7FC00000, "NAN" },
    { 0xFFFFFFFF, "-NAN" },
    { 0x7F800001, "NAN" },
};

} // namespace tallyvex::testing
