#pragma once

// ASCII's letters and digits: all the program's own words, numbers and keys are written with
// them. Unlike <cctype>, these never ask the C library's locale, which the toolkit sets from the
// user's at start: under a Turkish one toupper('i') is 'i' and tolower('I') is 'I'. Any other
// character, a byte of a UTF-8 sequence too, is no letter and keeps its case.

#include <algorithm>
#include <string>
#include <string_view>

namespace tallyvex {

template <typename Char> constexpr bool IsAsciiDigit(Char c)
{
    return c >= '0' && c <= '9';
}

template <typename Char> constexpr bool IsAsciiUpper(Char c)
{
    return c >= 'A' && c <= 'Z';
}

template <typename Char> constexpr bool IsAsciiLower(Char c)
{
    return c >= 'a' && c <= 'z';
}

template <typename Char> constexpr bool IsAsciiLetter(Char c)
{
    return IsAsciiUpper(c) || IsAsciiLower(c);
}

template <typename Char> constexpr Char AsciiUpper(Char c)
{
    return IsAsciiLower(c) ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <typename Char> constexpr Char AsciiLower(Char c)
{
    return IsAsciiUpper(c) ? static_cast<Char>(c - 'A' + 'a') : c;
}

// `text` with its ASCII letters in capitals.
inline std::string AsciiUpperCase(std::string text)
{
    std::ranges::transform(text, text.begin(), AsciiUpper<char>);
    return text;
}

// Whether `text`, of any character type, is `word` but for the case of its ASCII letters:
// "Infinity" is "INFINITY", while "ınf" with a dotless ı is not "inf", nor "ſigned" "signed".
template <typename Text>
constexpr bool EqualIgnoringAsciiCase(const Text& text, std::string_view word)
{
    return std::ranges::equal(
        text, word, [](auto a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

} // namespace tallyvex
