#pragma once

// The readers that turn a number field's text into a number, and the keystroke filter.
// Pure functions: no window, no locale, no exceptions; any text of any length is safe input.

#include "logic/value/display_mode.h"
#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace tallyvex {

// Reads a byte field's text in display mode `mode`. An empty text reads 0; a text longer than
// the mode's byte length (2 hex, 3 unsigned, 4 signed characters) reads 0. Hex: hexadecimal digits
// of either case, anything else in the text reads 0. Decimal: the number at the start of the text,
// rounded to an integer with halves to even. The result is clamped to 255 (hex, unsigned; no lower
// bound) or to -128..127 (signed).
std::int16_t StringToByte(DisplayMode mode, std::string_view text);

// As StringToByte for a word field: at most 4, 5 or 6 characters; clamped to 65535 (hex,
// unsigned; no lower bound) or to -32768..32767 (signed).
std::int32_t StringToWord(DisplayMode mode, std::string_view text);

// Reads the 32-bit field's text as an exact count of ten-thousandths (1 reads 10000).
// At most 8, 10 or 11 characters. Hex: up to eight digits read as a 32-bit two's-complement
// integer (FFFFFFFF reads -1, that is -10000). Decimal: the number at the start of the text,
// kept to four decimal places with halves to even. Clamped to 4294967295 (hex, unsigned; no
// lower bound) or to -2147483648..2147483647 (signed), in ten-thousandths.
std::int64_t StringTotLong(DisplayMode mode, std::string_view text);

// The 32 bits that a count of ten-thousandths stands for, as the 32-bit field writes them: the
// count rounded to an integer with halves to even, in two's complement. Counts above the
// signed range take the unsigned reading, so 2147483648 and -2147483648 (times 10000) give the
// same bits; the sign comes from the rounded integer, so -0.4 gives 0.
Binary32::Bits LongPattern(std::int64_t tLong);

// The value field's text read as StringTotLong reads it, for a value of `Format`'s width (read
// for Binary32 and Binary64): the sign, the whole part and the four decimal places apart, so
// that no count of ten-thousandths has to hold the widest value. The field's length and range
// follow from the width: 16, 20 and 20 characters and the ranges of 64 bits for a 64-bit value.
struct ValueReading
{
    std::uint64_t whole = 0;
    std::uint16_t tenThousandths = 0; // 0 to 9999
    bool negative = false;
};

template <typename Format> ValueReading ReadValueField(DisplayMode mode, std::string_view text);

// The bits of `Format` that a reading stands for, as LongPattern makes them: rounded to an
// integer with halves to even, in two's complement, cut to the width.
template <typename Format> typename Format::Bits PatternOf(const ValueReading& reading);

// For a float text that std::from_chars finds beyond a float format's range, whether it lies
// below it (the nearest float is then zero) rather than above: whether `number`, digits with an
// optional point and exponent and no sign, is below one. `format` is general (an exponent of
// ten after e) or hex (hex digits, without their 0x, and an exponent of two after p). A
// mantissa without a non-zero digit is below one; an exponent of any length is safe.
bool IsBelowOne(std::string_view number, std::chars_format format);

// Reads the float field's whole text, surrounding blanks ignored, as the nearest float of
// `Format` (read for Binary32 and Binary64): "1.5", "-2", "+2", "1e3", "1.7976931348623157E+308",
// "INF", "-INF", "NAN", "-NAN"; "-0" gives negative zero. An exponent still without digits
// after a digit or point ("1E", "2.5E-") is read as none, so that a number keeps its value
// while its exponent is being typed. An empty text, a text that is not entirely one number
// (a lone sign, "+-1"), or a magnitude beyond the format's range reads 0.
template <typename Format> typename Format::Float StringToFloat(std::string_view text);

// The same as the pattern of any `format` (IEEE, or with a single NaN, or finite only), read
// from its description, correctly rounded: "INF" reads 0 where the format has no infinity and
// "NAN" where it has no NaN, as a magnitude beyond its range does.
std::uint64_t StringToFloatBits(const FloatFormat& format, std::string_view text);

// The same as the pattern of `Format` (read for Binary16, Binary32 and Binary64): through
// StringToFloat for a format of a C++ float type, otherwise from its description.
template <typename Format> typename Format::Bits StringToFloatBits(std::string_view text);

// The characters a field admits: those of a display mode, or those of the float field.
struct KeyClass
{
    std::string_view admitted; // upper case
};

constexpr KeyClass KeysOf(DisplayMode mode)
{
    return { TraitsOf(mode).admittedKeys };
}

// The float field has no display mode: in every one it takes each character of the texts it
// shows, so that any of them can be typed: digits, a point, either sign, the exponent's E and
// the letters of INF and NAN.
inline constexpr KeyClass FloatFieldKeys { ".+-0123456789EINAF" };

// Filters one typed character for a field admitting `keys`. Returns the character upper-cased
// when admitted, 8 for Backspace, and 0 (discard) for anything else. Admitted: hex "0-9A-F",
// unsigned "0-9", signed "-0-9", float ".+-0-9EINAF".
std::int16_t FilterKey(std::int16_t KeyAscii, KeyClass keys);

} // namespace tallyvex
