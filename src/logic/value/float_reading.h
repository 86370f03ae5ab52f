#pragma once

// Reading decimal and hexadecimal texts into any FloatFormat, correctly rounded: the nearest
// pattern, ties to the one with an even last bit, through the subnormals down to zero, with
// exact integer arithmetic rather than a C++ float type.

#include "logic/value/big_unsigned.h"
#include "logic/value/float_format.h"

#include <cstdint>
#include <string_view>

namespace tallyvex {

enum class ReadStatus {
    Valid,
    // The text's value rounds to a magnitude beyond the largest finite value. Each caller has
    // its own rule for it (an infinity, the largest value, a refusal), so the reader keeps none.
    BeyondLargestFinite,
    // The text is not a number of the form read.
    Invalid,
};

struct FloatReading
{
    ReadStatus status;
    // The pattern read; beyond the largest finite value, the sign with the largest finite
    // magnitude; 0 for an invalid text.
    std::uint64_t pattern;
};

// Reads an optional sign, decimal digits with an optional point, and an optional exponent of
// ten after e or E ("-12.5e-3", ".5", "7."), the whole text and nothing else. A value rounding
// to zero gives the zero of its sign.
FloatReading ReadDecimalFloat(const FloatFormat& format, std::string_view text);

// Reads an optional sign, 0x or 0X, hexadecimal digits with an optional point, and an optional
// binary exponent after p or P ("0x1.8p+1", "-0X.Cp-3", "0x1F"), the whole text.
FloatReading ReadHexFloat(const FloatFormat& format, std::string_view text);

// Reads an optional sign and "inf", "infinity" or "nan" in any case, the whole text: the
// format's infinity, or where it has none its largest finite value with the status
// BeyondLargestFinite; the format's NaN (QuietNaNOf), with the sign, or Invalid where it has
// none, as for any other text.
FloatReading ReadFloatWord(const FloatFormat& format, std::string_view text);

// The pattern nearest to digits * 10^exponent10, as ReadDecimalFloat rounds it.
FloatReading RoundDecimal(
    const FloatFormat& format, bool negative, BigUnsigned digits, std::int64_t exponent10);

} // namespace tallyvex
