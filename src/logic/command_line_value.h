#pragma once

// Reads a value given on the command line as the 32 bits it stands for. Pure function: no
// window, no locale, no exceptions; any text is safe input.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex {

// The 32 bits a VALUE gives, or why it gives none.
struct CommandLineValue
{
    std::uint32_t pattern = 0;
    std::string error; // empty when the text is a VALUE: what is wrong with it otherwise

    bool ok() const { return error.empty(); }
};

// The forms a VALUE may take, for the help and for every error after its own complaint.
inline constexpr std::string_view ValueForms
    = "0x hex or 0b binary (with _ or ' between digits), a decimal integer from "
      "-2147483648 to 4294967295, hex digits such as DEADBEEF, a float such as 1.5, 1e-3, 2.0f, "
      "inf or nan, or one to four characters in single quotes such as 'ABCD'";

// Reads one VALUE, whose characters are Unicode code points:
// - "0x" or "0X" and hex digits, "0b" or "0B" and binary digits, at most 32 bits; "_" or "'"
//   may stand between two digits;
// - a decimal integer with an optional "-", -2147483648 to 4294967295, as its 32-bit pattern;
// - a float: decimal digits with a point or an exponent, optionally followed by "f" or "F"
//   (as a C literal), or "inf", "nan", "-inf", "-nan" in any case; read by the float field's
//   reader, so the pattern is the nearest single's; beyond the single range is an error;
// - any other word of hex digits ("DEADBEEF", "7F"), at most 32 bits;
// - "'" one to four characters of the character set "'": the characters' codes as bytes 0
//   upwards, as the character field writes them.
// The error is a phrase to follow the VALUE ("has more than 32 bits"): what is wrong with it,
// not which forms are accepted.
CommandLineValue ReadCommandLineValue(std::u32string_view text);

} // namespace tallyvex
