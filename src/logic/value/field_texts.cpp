#include "logic/value/field_texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace tallyvex {

std::string DecToHex(std::int64_t tDec, int tLen)
{
    std::array<char, 16> digits {};
    const auto pattern = static_cast<std::uint64_t>(tDec);
    const auto end = std::to_chars(digits.begin(), digits.end(), pattern, 16).ptr;
    std::string text(digits.begin(), end);
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    if (std::ssize(text) < tLen)
        text.insert(0, static_cast<std::size_t>(tLen) - text.size(), '0');
    return text;
}

std::string DecimalText(std::int64_t value)
{
    std::array<char, 24> digits {};
    const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    return std::string(digits.begin(), end);
}

constexpr bool WritesEveryRadix()
{
    for (const DisplayModeTraits& traits : DisplayModeTable) {
        if (traits.radix != 10 && traits.radix != 16)
            return false;
    }
    return true;
}
static_assert(WritesEveryRadix(), "NumberText writes decimal and hex only: teach it the new radix");

std::string NumberText(std::int64_t value, int bits, DisplayMode tDec)
{
    const DisplayModeTraits& traits = TraitsOf(tDec);
    constexpr int BitsPerHexDigit = 4;
    if (traits.radix == 16)
        return DecToHex(value, bits / BitsPerHexDigit);
    const std::int64_t topBit = std::int64_t { 1 } << (bits - 1);
    if (traits.isSigned && value >= topBit)
        return DecimalText(value - 2 * topBit);
    return DecimalText(value);
}

std::string SingleToText(float value)
{
    if (value == 0.0f)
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

} // namespace tallyvex
