#pragma once

// A field's value written as C/C++ source that gives the same bits, for "Copy as C literal".

#include "display_mode.h"

#include <cstdint>
#include <string>

namespace tallyvex {

// An integer field's value: `value` is the field's `bits` bits read unsigned, written in
// display mode `mode`: hex "0x44", unsigned decimal ("4294967295u" where an int cannot hold
// it), signed decimal ("-559038737", the smallest 32-bit integer as "(-2147483647 - 1)").
std::string IntegerLiteral(std::int64_t value, int bits, DisplayMode mode);

// The single as the shortest text that reads back as the same value, with an "f" suffix
// ("3.14f", "-0.0f", "1e-45f"); the infinities as INFINITY and -INFINITY; a NaN, whose sign
// and payload no literal keeps, as std::bit_cast<float>(0x7FC00000u).
std::string FloatLiteral(std::uint32_t bits);

// The bytes `codes` as a C string: printable ASCII as itself, quotes and backslashes escaped,
// tab, newline and carriage return as \t, \n and \r, every other byte as a three-digit octal
// escape, which no following character can extend.
std::string StringLiteral(std::string_view codes);

// The 32 bits as a binary literal, bit 31 first: "0b00000000000000000000000000000101".
std::string BinaryLiteral(std::uint32_t value);

} // namespace tallyvex
