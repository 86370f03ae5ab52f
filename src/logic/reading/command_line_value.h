#pragma once

// Reads a value given on the command line as the bits it stands for. Pure function: no window,
// no locale, no exceptions; any text is safe input.

#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

// The bits a VALUE gives, or why it gives none.
template <typename Bits> struct CommandLineValueOf
{
    Bits pattern = 0;
    std::string error; // empty when the text is a VALUE: what is wrong with it otherwise

    bool ok() const { return error.empty(); }
};

// The refusal of a VALUE whose "'" neither stands between two digits nor belongs to a quote
// that closes: it is likely a characters' text, which --chars reads as it is.
inline constexpr std::string_view StrayQuoteError
    = "has a ' that neither joins digits nor is closed; give --chars for a characters' text";

// Whether the "+" or "-" at `at` is the sign of a float's exponent, as in "-1e-5" and "1.5E+3":
// the text before it, after a leading sign, is decimal digits with at most one point, and an
// "e" or "E". In "-0x1E-1" and "1FE-1" it is an operator.
bool IsExponentSign(std::u32string_view text, std::size_t at);

// Whether a "'" in `text` neither stands between two of C's word characters (a digit separator,
// as in "1'000") nor opens a quote that a later "'" closes ("'A' | 'B'"); a whole text in single
// quotes is one quote, whatever it holds ("'''" is the quote character).
bool HasStrayQuote(std::u32string_view text);

// The character field's text, read as the field reads it: character k is byte k of the
// character set, the bytes after the last one 0, so the empty text is 0. Refused: more
// characters than bytes, and a character outside the set.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadCharacterText(std::u32string_view characters);

// The number of a float written as C writes one, without its sign: digits with a point or an
// exponent or both, and an "f" only after them, so that 7F stays a hex byte; or "inf" or "nan"
// in any case. The result is the number without its "f"; nothing for any other word.
std::optional<std::string_view> FloatLiteralNumber(std::string_view word);

// Reads one VALUE of `Format`'s width, whose characters are Unicode code points, by how it is
// written, never by whether a number happens to fit; `mode` is the one given with --mode, if
// any. For the 32-bit value:
// - "0x" or "0X" and hex digits, at most 32 bits; "_" or "'" may stand between two digits;
// - "0b" or "0B" and only binary digits (and those separators), at most 32 bits; but in hex
//   mode a word such as "0B10" is also hex, and is refused, naming both readings;
// - a float: digits with a point, a sign after the exponent letter, a leading sign on digits
//   with an exponent, or "inf" or "nan" in any case, optionally followed by "f" or "F" as in C;
//   the nearest single, so a float too small for one gives 0 or the smallest subnormal, with
//   its sign; beyond the largest single is an error;
// - in hex mode, any other word of hex digits ("12345678", "1E5F"), at most 32 bits;
// - otherwise a word of decimal digits is a decimal integer, 0 to 4294967295, and a word of
//   hex digits with a letter ("DEADBEEF") is hex, unless it is also a float (digits, one E and
//   digits, optionally an F: "1E5"), which is refused, naming both readings;
// - "-" or "+" before a decimal integer, -2147483648 to 4294967295 as its 32-bit pattern, or
//   before a float; hex takes no sign, but in hex mode one signed digit reads as itself;
// - "'" one to four characters of the character set "'": the characters' codes as bytes 0
//   upwards, as the character field writes them; a VALUE with any other "'" that is no digit
//   separator is refused with StrayQuoteError.
// The error is a phrase to follow the VALUE ("has more than 32 bits"), short enough that the
// refusal stays one line: what is wrong with it and, where a word has two readings, how to
// write each.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadCommandLineValue(
    std::u32string_view text, std::optional<DisplayMode> mode);

} // namespace tallyvex
