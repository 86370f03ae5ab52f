#pragma once

// A field's value written as source code that gives the same bits, for "Copy as C/C++
// literal", and the C string read back. The integers, the finite floats and the strings are C
// and C++ alike; INFINITY needs <math.h> (or <cmath>), and a NaN, whose sign and payload no
// literal keeps, is C++20's std::bit_cast (from <bit>): C has no constant that keeps them.

#include "logic/value/display_mode.h"
#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

// An integer field's value: `value` is the field's `bits` bits read as NumberText reads them,
// written in display mode `mode` after the mode's C prefix: hex "0x44", unsigned decimal
// ("4294967295u" where an int cannot hold it), signed decimal ("-559038737", and the smallest
// integer of a field as wide as an int or wider as "(-2147483647 - 1)"). A field wider than an
// int has literals of its width wherever an int cannot hold them: hex always
// "0xDEADBEEFCAFEBABEull", unsigned "18446744073709551615ull", signed "-3000000000LL" and
// "(-9223372036854775807LL - 1)".
std::string IntegerLiteral(std::int64_t value, int bits, DisplayMode mode);

// The float of `Format` whose pattern is `bits` as the shortest text that reads back as the same
// value, with the type's suffix and the program's exponent letter E ("3.14f", "-0.0f",
// "1E-45f"; for a double "3.14", "5E-324"); the infinities as INFINITY and -INFINITY; a NaN as
// std::bit_cast<float>(0x7FC00000u) or std::bit_cast<double>(0x7FF8000000000000ull).
template <typename Format> std::string FloatLiteral(typename Format::Bits bits);

// The same for the float of any `format` whose pattern is `pattern`, where C has a type for the
// format: a half (binary16) as _Float16 with C's suffix f16 ("6.1035156E-05f16", "65504.0f16"),
// its NaN as std::bit_cast<_Float16>(static_cast<unsigned short>(0x7E00u)); "" for a format
// that C has no type for.
std::string FloatLiteral(const FloatFormat& format, std::uint64_t pattern);

// The bytes `codes` as a C string: printable ASCII as itself, quotes and backslashes escaped,
// "?" as \? so that no trigraph ("??/") of older C and C++ can form, tab, newline and carriage
// return as \t, \n and \r, every other byte as a three-digit octal escape, which no following
// character can extend.
std::string StringLiteral(std::string_view codes);

// The codes of a whole C string literal, quotes included: each escape (simple, octal, \x) its
// byte, any other character its code in the character field's set. Nothing for other text or
// an escape beyond a byte.
std::optional<std::string> StringLiteralCodes(std::string_view literal);

// The value's bits as a binary literal, the top bit first, as many digits as `Format` has bits:
// "0b00000000000000000000000000000101".
template <typename Format> std::string BinaryLiteral(typename Format::Bits value);

} // namespace tallyvex
