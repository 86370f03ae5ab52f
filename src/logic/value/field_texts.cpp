#include "logic/value/field_texts.h"

#include "logic/charset/ascii.h"
#include "logic/value/float_pattern.h"
#include "logic/value/float_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tallyvex {

namespace {

// The single's text is plain for decimal exponents from -4 to 14, as C's %.15G writes.
constexpr int kLowestPlainExponent = -4;
constexpr int kPlainDigits = 15;

// A minus where `negative`, then the digits of `magnitude` in `radix`, letters upper case, with
// zeros in front to `width` digits.
std::string Written(bool negative, std::uint64_t magnitude, int radix, int width)
{
    // Room for the sign and as many zeros as 64 bits take binary digits, then the digits.
    constexpr int kMostDigits = std::numeric_limits<std::uint64_t>::digits;
    if (width > kMostDigits)
        return std::string(static_cast<std::size_t>(width - kMostDigits), '0')
            + Written(negative, magnitude, radix, kMostDigits);
    std::array<char, 1 + 2 * kMostDigits> text;
    char* const digits = text.data() + 1 + kMostDigits;
    char* const end = std::to_chars(digits, text.data() + text.size(), magnitude, radix).ptr;
    if (radix > 10)
        std::transform(digits, end, digits, AsciiUpper<char>);
    char* first = digits;
    for (auto count = end - digits; count < width; ++count)
        *--first = '0';
    if (negative)
        *--first = '-';
    return std::string(first, end);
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
    return AsciiUpperCase(std::string(buffer.begin(), end));
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_FLOAT_TEXT(L)                                                         \
    template std::string SingleToText<L::Format>(L::Format::Float);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_FLOAT_TEXT)
#undef TALLYVEX_INSTANTIATE_FLOAT_TEXT

std::string DoubleToText(double value)
{
    // The single's text already says what zero, the infinities and the NaNs are called.
    if (value == 0 || !std::isfinite(value))
        return SingleToText<Binary64>(value);
    std::array<char, 32> buffer {};
    // Without a precision to_chars writes the fewest digits that read back as the same double.
    const auto [end, error]
        = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific);
    if (error != std::errc {})
        return "ERROR";
    const std::string_view scientific(buffer.begin(), end);
    const std::size_t exponentAt = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (const char c : scientific.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0))) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(exponentAt + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
        exponentText.data() + exponentText.size(), exponent);

    std::string text = negative ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent < kLowestPlainExponent || exponent >= kPlainDigits) {
        text += digits.front();
        if (count > 1)
            text += '.' + digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            text += '0';
        return text + std::to_string(magnitude);
    }
    if (exponent < 0)
        return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const int whole = exponent + 1;
    if (count <= whole)
        return text + digits + std::string(static_cast<std::size_t>(whole - count), '0');
    return text + digits.substr(0, static_cast<std::size_t>(whole)) + '.'
        + digits.substr(static_cast<std::size_t>(whole));
}

std::string FloatPatternText(const FloatFormat& format, std::uint64_t pattern)
{
    const auto [kind, negative] = Classify(format, pattern);
    switch (kind) {
    case FloatClass::Zero:
        return "0"; // negative zero too
    case FloatClass::Infinity:
        return negative ? "-INF" : "INF";
    case FloatClass::NaN:
        return negative ? "-NAN" : "NAN";
    case FloatClass::Subnormal:
    case FloatClass::Normal:
        break;
    }
    return ViewNotation(ShortestDecimalDigits(format, pattern));
}

} // namespace tallyvex
