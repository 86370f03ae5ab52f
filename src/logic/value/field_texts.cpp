#include "logic/value/field_texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>

namespace tallyvex {

namespace {

// A minus where `negative`, then the digits of `magnitude` in `radix`, letters upper case, with
// zeros in front to `width` digits.
std::string Written(bool negative, std::uint64_t magnitude, int radix, int width)
{
    // The sign, then as many digits as 64 bits take in binary.
    std::array<char, 1 + std::numeric_limits<std::uint64_t>::digits> text;
    char* const digits = text.data() + 1;
    char* const end = std::to_chars(digits, text.data() + text.size(), magnitude, radix).ptr;
    if (radix > 10)
        std::transform(digits, end, digits,
            [](char digit) { return digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit; });
    text.front() = '-';
    const auto count = static_cast<int>(end - digits);
    if (width <= count)
        return std::string(negative ? text.data() : digits, end);
    std::string padded(static_cast<std::size_t>((negative ? 1 : 0) + width), '0');
    if (negative)
        padded.front() = '-';
    std::copy(digits, end, padded.end() - count);
    return padded;
}

std::string SignedText(std::int64_t value, int radix)
{
    const auto pattern = static_cast<std::uint64_t>(value);
    return Written(value < 0, value < 0 ? 0 - pattern : pattern, radix, 1);
}

} // namespace

std::string DecToHex(std::int64_t tDec, int tLen)
{
    return Written(false, static_cast<std::uint64_t>(tDec), 16, tLen);
}

std::string DecimalText(std::int64_t value)
{
    return SignedText(value, 10);
}

std::string IntegerText(std::int64_t value, int radix)
{
    return SignedText(value, radix);
}

std::string NumberText(std::int64_t value, int bits, DisplayMode tDec)
{
    const DisplayModeTraits& traits = TraitsOf(tDec);
    const auto pattern = static_cast<std::uint64_t>(value);
    if (traits.isSigned) {
        // The field's top bit is copied into every bit above it.
        const int above = std::numeric_limits<std::uint64_t>::digits - bits;
        return SignedText(static_cast<std::int64_t>(pattern << above) >> above, traits.radix);
    }
    return Written(false, pattern, traits.radix, traits.padded ? FieldLengthIn(traits, bits) : 1);
}

template <typename Format> std::string SingleToText(typename Format::Float value)
{
    if (value == 0)
        return "0"; // negative zero too
    std::array<char, 32> buffer {};
    // to_chars ignores the C locale that the toolkit adopts, so the point stays "."; its
    // general form with 15 digits matches the classic %.15G text once "e" is upper-cased.
    const auto [end, error] = std::to_chars(
        buffer.begin(), buffer.end(), static_cast<double>(value), std::chars_format::general, 15);
    if (error != std::errc {})
        return "ERROR";
    std::string text(buffer.begin(), end);
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return text;
}

template std::string SingleToText<Binary32>(float);

} // namespace tallyvex
