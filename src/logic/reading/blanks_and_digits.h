#pragma once

// What every reader takes for a blank, a digit and a character of a word, so that the fields, the
// pasted literals, the command line and the C strings read text alike. Pure functions: no locale.

#include "logic/charset/ascii.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tallyvex {

// A space, a tab or a line end (CR, LF): what surrounds a number copied from a line of text or
// from a table's cell.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The first position from `pos` on that holds no blank.
constexpr std::size_t SkipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

// The same in a text of code points, where only ASCII's blanks are blanks.
constexpr std::size_t SkipBlanks(std::u32string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] < 0x80 && IsBlank(static_cast<char>(text[pos])))
        ++pos;
    return pos;
}

// What C writes its names and numbers with: ASCII letters, digits and "_".
constexpr bool IsWordCharacter(char32_t c)
{
    return IsAsciiDigit(c) || IsAsciiLetter(c) || c == U'_';
}

// `text` without the blanks before and after it.
constexpr std::string_view WithoutBlanks(std::string_view text)
{
    const std::size_t first = SkipBlanks(text, 0);
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The value of `c` as a digit of `radix` (2 to 36: 0 to 9, then the letters in either case),
// or nothing.
constexpr std::optional<int> DigitValue(char32_t c, int radix)
{
    // Below '0' the differences wrap around to large numbers; setting bit 5 makes an ASCII
    // capital its small letter and no other character a small letter.
    const char32_t decimal = c - U'0';
    const char32_t letter = (c | 0x20) - U'a';
    const int value = decimal < 10 ? static_cast<int>(decimal)
        : letter < 26              ? static_cast<int>(letter) + 10
                                   : radix;
    return value < radix ? std::optional<int>(value) : std::nullopt;
}

constexpr std::optional<int> DigitValue(char c, int radix)
{
    return DigitValue(static_cast<char32_t>(static_cast<unsigned char>(c)), radix);
}

constexpr bool IsDigitOf(char32_t c, int radix)
{
    const char32_t decimal = c - U'0';
    if (decimal < 10)
        return static_cast<int>(decimal) < radix;
    const char32_t letter = (c | 0x20) - U'a';
    return letter < 26 && static_cast<int>(letter) + 10 < radix;
}

constexpr bool IsDigitOf(char c, int radix)
{
    return IsDigitOf(static_cast<char32_t>(static_cast<unsigned char>(c)), radix);
}

// DigitsEnd for either kind of text.
template <typename Char>
constexpr std::size_t DigitsEndIn(
    std::basic_string_view<Char> text, std::size_t pos, int radix, std::size_t most)
{
    const std::size_t last
        = most < text.size() - std::min(pos, text.size()) ? pos + most : text.size();
    while (pos < last && IsDigitOf(text[pos], radix))
        ++pos;
    return pos;
}

// Where the run of digits of `radix` that starts at `pos` ends, after at most `most` digits.
constexpr std::size_t DigitsEnd(std::string_view text, std::size_t pos, int radix = 10,
    std::size_t most = std::string_view::npos)
{
    return DigitsEndIn(text, pos, radix, most);
}

constexpr std::size_t DigitsEnd(std::u32string_view text, std::size_t pos, int radix,
    std::size_t most = std::u32string_view::npos)
{
    return DigitsEndIn(text, pos, radix, most);
}

// What may join two groups of digits.
struct DigitSeparator
{
    std::string_view text;
    bool groupsOfThree; // in decimal it joins groups of three digits, after a first of one to three
    bool decimalOnly;
};

// Code joins digits anywhere with "_" (most languages) or "'" (C++).
inline constexpr DigitSeparator CodeSeparators[] = { { "_", false, false }, { "'", false, false } };

// People also join groups of three with commas and spaces, the plain, no-break, thin and narrow
// no-break ones; hex and binary digits take the spaces in any grouping, and no comma.
inline constexpr DigitSeparator WrittenSeparators[]
    = { { "_", false, false }, { "'", false, false }, { ",", true, true }, { " ", true, false },
          { "\u00A0", true, false }, { "\u2009", true, false }, { "\u202F", true, false } };

// The digits of `text` when it is groups of digits of `radix` joined by single `separators`:
// a separator stands between two digits. Nothing for any other text, an empty one too.
std::optional<std::string> GroupedDigits(
    std::string_view text, int radix, std::span<const DigitSeparator> separators);

} // namespace tallyvex
