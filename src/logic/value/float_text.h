#pragma once

// The texts of a pattern of any FloatFormat: its exact decimal value, its hexadecimal float and
// its shortest round-trip decimal, from the format's integer fields with exact arithmetic.

#include "logic/value/float_format.h"

#include <cstdint>
#include <string>

namespace tallyvex {

// A finite value's decimal digits: the value is d1.d2d3... * 10^exponent, with no leading or
// trailing zeros in `digits`; a zero has the digits "0" and exponent 0.
struct DecimalDigits
{
    bool negative;
    std::string digits;
    int exponent;
};

// Every digit of a finite pattern's value; a finite value's expansion always ends, since it is
// an integer times a power of two. Infinities and NaNs give no digits.
DecimalDigits ExactDecimalDigits(const FloatFormat& format, std::uint64_t pattern);

// The fewest digits that ReadDecimalFloat reads back as the same pattern; where several such
// texts have that many digits, the one nearest the value, ties to an even last digit, as
// std::to_chars chooses. Infinities and NaNs give no digits.
DecimalDigits ShortestDecimalDigits(const FloatFormat& format, std::uint64_t pattern);

// The digits in the views' notation: plain ("3.140625", "-0", "0.0001") while the exponent lies
// from -4 to 14, otherwise "1.5E-07" with at least two exponent digits.
std::string ViewNotation(const DecimalDigits& decimal);

// The digits in std::to_chars' scientific notation: "1.5e-07", "-0e+00".
std::string ScientificNotation(const DecimalDigits& decimal);

// The exact value in the views' notation; "" for an infinity or NaN.
std::string ExactDecimalText(const FloatFormat& format, std::uint64_t pattern);

// The shortest round-trip text in scientific notation; "inf", "-inf", "nan", "-nan" for the
// special values, as std::to_chars writes them.
std::string ShortestText(const FloatFormat& format, std::uint64_t pattern);

// C's %a text: "0x1.8p+1", a subnormal as "0x0.004p-14", zeros as "0x0p+0", the fraction's
// digits filled to whole hexadecimal digits and trailing zeros dropped; "inf", "nan" and their
// negatives for the special values.
std::string HexFloatText(const FloatFormat& format, std::uint64_t pattern);

} // namespace tallyvex
