#pragma once

// Whether a value survives its field: the text a view shows for it, read back by that field's
// reader and written by that field's writer, gives the same bits again.

#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex::round_trips {

// `value` is the field's bits (8, 16 or the value's), shown in display mode `mode`. The value's
// field reads back alike through the ten-thousandths of its design and through the reading that
// carries values of any width.
bool ByteRoundTrips(Layout32::Value value, DisplayMode mode);
bool WordRoundTrips(Layout32::Value value, DisplayMode mode);
bool LongRoundTrips(Layout32::Value value, DisplayMode mode);

// The float text of a pattern gives the same pattern, except that a NaN gives a NaN of the
// same sign and negative zero, which the view writes "0", gives zero.
bool FloatRoundTrips(Layout32::Value pattern);

// The 64-bit value's field: the text of `value` in `mode` reads back as the same 64 bits.
bool Value64RoundTrips(std::uint64_t value, DisplayMode mode);

// The significant digits of a decimal: no sign, point or exponent, no zeros at either end.
inline std::string SignificantDigits(std::string_view number)
{
    std::string digits;
    for (const char c : number.substr(0, number.find_first_of("eE"))) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// The double's text of a pattern gives the same pattern, with the exceptions of the float's,
// and has the digits of the C++ library's shortest form.
bool DoubleRoundTrips(std::uint64_t pattern);

} // namespace tallyvex::round_trips
