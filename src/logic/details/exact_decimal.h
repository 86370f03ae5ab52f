#pragma once

// The exact decimal value of a float. Every finite float is an integer times a power of two,
// so its decimal expansion ends: the smallest subnormal single has 105 significant digits, the
// smallest subnormal double 751, and the largest finite double 309 digits before the point.

#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <string>

namespace tallyvex {

// Every digit of the finite float of `format` whose pattern is `pattern`, trailing zeros
// dropped, in the notation of the single's and the double's views: plain
// ("3.1400001049041748046875", "-0") while the decimal exponent lies from -4 to 14, otherwise
// mantissa, "E", sign and at least two exponent digits ("1.40129846...8203125E-45").
// NaNs and infinities have no decimal value and give "".
std::string ExactDecimal(const FloatFormat& format, std::uint64_t pattern);

// The same for a value of a C++ float type, of its own format.
template <typename Format> std::string ExactDecimal(typename Format::Float value);

} // namespace tallyvex
