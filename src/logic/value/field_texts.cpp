#include "logic/value/field_texts.h"

#include "logic/value/value_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <limits>

namespace tallyvex {

namespace {

// The digits of `magnitude` in `radix`, letters upper case, with zeros in front to `width`.
std::string Digits(std::uint64_t magnitude, int radix, int width)
{
    std::array<char, std::numeric_limits<std::uint64_t>::digits> digits {};
    const auto end = std::to_chars(digits.begin(), digits.end(), magnitude, radix).ptr;
    const auto count = static_cast<int>(end - digits.begin());
    std::string text(static_cast<std::size_t>(std::max(width, count)), '0');
    std::transform(digits.begin(), end, text.end() - count,
        [](char digit) { return digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit; });
    return text;
}

std::uint64_t Magnitude(std::int64_t value)
{
    const auto pattern = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - pattern : pattern;
}

} // namespace

std::string DecToHex(std::int64_t tDec, int tLen)
{
    return Digits(static_cast<std::uint64_t>(tDec), 16, tLen);
}

std::string DecimalText(std::int64_t value)
{
    return IntegerText(value, 10);
}

std::string IntegerText(std::int64_t value, int radix)
{
    const std::string digits = Digits(Magnitude(value), radix, 1);
    return value < 0 ? "-" + digits : digits;
}

std::string NumberText(std::int64_t value, int bits, DisplayMode tDec)
{
    const DisplayModeTraits& traits = TraitsOf(tDec);
    const auto pattern = static_cast<std::uint64_t>(value);
    if (traits.isSigned) {
        // The field's top bit is copied into every bit above it.
        const int above = std::numeric_limits<std::uint64_t>::digits - bits;
        return IntegerText(static_cast<std::int64_t>(pattern << above) >> above, traits.radix);
    }
    return Digits(pattern, traits.radix, traits.padded ? FieldLengthIn(traits, bits) : 1);
}

float Bytes_to_Single(std::span<const std::uint8_t> tBytes, std::size_t tAddress)
{
    std::uint32_t pattern = 0;
    for (std::size_t i = 0; i < BytesPerValue; ++i)
        pattern |= std::uint32_t { tBytes[tAddress + i] } << FirstBitOfByte(static_cast<int>(i));
    return std::bit_cast<float>(pattern);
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
