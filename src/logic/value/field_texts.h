#pragma once

// Number-to-text conversions of the views. Pure functions: no window, no locale.

#include "logic/value/display_mode.h"
#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <string>

namespace tallyvex {

// Upper-case hexadecimal digits of `tDec` without leading zeros ("0" for zero), padded with
// zeros in front to `tLen` characters. Negative values are written as their 64-bit pattern.
std::string DecToHex(std::int64_t tDec, int tLen);

// Plain decimal: a leading "-" for negative numbers, no grouping, no padding.
std::string DecimalText(std::int64_t value);

// Plain digits in `radix` (2 to 36, letters upper case): a leading "-" for negative numbers,
// no grouping, no padding.
std::string IntegerText(std::int64_t value, int radix);

// The text of an integer field: `value` is the field's `bits` bits read unsigned (a 64-bit
// field's bits as the two's complement they are), written in display mode `tDec` in the mode's
// radix: unsigned, or in a signed mode as two's complement; a padded mode (hex) writes as many
// digits as the field's largest number has.
std::string NumberText(std::int64_t value, int bits, DisplayMode tDec);

// The float view's text of a float of `Format`: its exact value widened to double, written
// with at most 15 significant digits in general form ("1", "0.100000001490116",
// "1.12589990684262E+15", "1.40129846432482E-45"), always with "." as the decimal point
// whatever the locale. Negative zero is "0"; NaNs and infinities are "NAN", "-NAN", "INF" and
// "-INF".
template <typename Format> std::string SingleToText(typename Format::Float value);

// The double view's text: the shortest decimal that reads back as the same double (at most 17
// significant digits), in the single's notation: plain from 0.0001 to below 1E+15, otherwise
// one digit, a point and the rest before "E", a sign and at least two exponent digits
// ("1.7976931348623157E+308", "5E-324"). Zero, infinities and NaNs as the single's text.
std::string DoubleToText(double value);

// The text of the float of any `format` whose pattern is `pattern`, as the double's: the
// shortest decimal that reads back as the same pattern, in the single's notation; zero, the
// infinities and the NaNs as the single's text. The format is read from its description, never
// through a wider C++ float.
std::string FloatPatternText(const FloatFormat& format, std::uint64_t pattern);

} // namespace tallyvex
