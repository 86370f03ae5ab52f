#include "logic/details/float_details.h"

#include "logic/charset/ascii.h"
#include "logic/details/exact_decimal.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace tallyvex {

namespace {

// Typographic minus, as in "128 − 127 = 1".
constexpr const char* Minus = "\u2212";

// A figure as the float field of its format writes it: a single with 15 significant digits,
// which are right as written (the shortest text that reads back as the single is not its
// value: 3e-45 for 2.8e-45), a double with the shortest digits that read back as it; negative
// zero keeps its sign here.
template <typename Format> std::string FieldText(typename Format::Float value)
{
    return FloatFieldText<Format>(std::bit_cast<typename Format::Bits>(value));
}

// C's form, the one a compiler and the float field read exactly: the exponent letter p and the
// power of two after it follow C; the hex digits are upper case as in every hex text here.
template <typename Float> std::string HexFloat(Float value)
{
    std::array<char, 32> text {};
    const auto end
        = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex).ptr;
    std::string digits(text.data(), end);
    const bool negative = digits.front() == '-';
    for (char& digit : digits) {
        if (digit == 'p')
            break;
        digit = AsciiUpper(digit);
    }
    return (negative ? "-0x" : "0x") + digits.substr(negative ? 1 : 0);
}

std::string SignedNumber(int value)
{
    return value < 0 ? Minus + std::to_string(-value) : std::to_string(value);
}

template <typename Format>
std::string ClassOf(typename Format::Bits biased, typename Format::Bits fraction)
{
    if (biased == 0)
        return fraction == 0 ? "zero" : "subnormal";
    if (biased == Format::exponentAllOnes)
        return fraction == 0                     ? "infinity"
            : (fraction & Format::quietBit) != 0 ? "quiet NaN"
                                                 : "signalling NaN";
    return "normal";
}

template <typename Format>
std::string ExponentLine(typename Format::Bits biased, typename Format::Bits fraction)
{
    const std::string field = std::to_string(biased);
    if (biased == Format::exponentAllOnes)
        return "Exponent: " + field + " (all ones)\n";
    if (biased == 0 && fraction == 0)
        return "Exponent: 0\n";
    // Subnormals share the exponent of the smallest normals.
    const int exponent = biased == 0 ? 1 : static_cast<int>(biased);
    const std::string sum = std::to_string(exponent) + " " + Minus + " "
        + std::to_string(Format::bias) + " = " + SignedNumber(exponent - Format::bias);
    return biased == 0 ? "Exponent: 0, read as " + sum + "\n" : "Exponent: " + sum + "\n";
}

template <typename Format> std::string NeighboursLine(typename Format::Float value)
{
    constexpr auto infinity = std::numeric_limits<typename Format::Float>::infinity();
    const std::string below = "Next below: " + FieldText<Format>(std::nextafter(value, -infinity));
    const std::string above = "next above: " + FieldText<Format>(std::nextafter(value, infinity));
    if (value == infinity)
        return below + "\n";
    if (value == -infinity)
        return "N" + above.substr(1) + "\n";
    return below + "; " + above + "\n";
}

// The gap from the value's magnitude to the next larger one, or for the largest finite float
// to the next smaller one: 2 to the power of the last fraction bit's weight.
template <typename Format> std::string UlpLine(typename Format::Bits biased)
{
    const int power = LastFractionBitPower<Format>(biased);
    return "One ulp: " + FieldText<Format>(std::ldexp(typename Format::Float { 1 }, power)) + " (2^"
        + std::to_string(power) + ")\n";
}

// The fraction field in hex, as many digits as its bits take.
template <typename Format> std::string FractionHex(typename Format::Bits fraction)
{
    return "0x" + DecToHex(static_cast<std::int64_t>(fraction), (Format::fractionBits + 3) / 4);
}

// A half or bfloat16 is subnormal by its own exponent field, not by the single it widens to.
std::string Reading(float value, bool subnormal)
{
    if (!std::isfinite(value))
        return FieldText<Binary32>(value);
    return subnormal ? ExactDecimal<Binary32>(value) + ", subnormal"
                     : ExactDecimal<Binary32>(value);
}

float HalfValue(std::uint16_t half)
{
    const bool negative = (half & 0x8000u) != 0;
    const int biased = half >> 10 & 0x1F;
    const int fraction = half & 0x3FF;
    float magnitude;
    if (biased == 0x1F)
        magnitude = fraction == 0 ? std::numeric_limits<float>::infinity()
                                  : std::numeric_limits<float>::quiet_NaN();
    else if (biased == 0)
        magnitude = std::ldexp(static_cast<float>(fraction), -24);
    else
        magnitude = std::ldexp(static_cast<float>(fraction | 0x400), biased - 25);
    return negative ? -magnitude : magnitude;
}

} // namespace

template <typename Format> std::string FloatDetails(typename Format::Bits bits)
{
    const auto value = std::bit_cast<typename Format::Float>(bits);
    const auto [negative, biased, fraction] = FieldsOf<Format>(bits);
    std::string text = "Class: " + ClassOf<Format>(biased, fraction) + "\n";
    text += negative ? "Sign: 1 (negative)\n" : "Sign: 0 (positive)\n";
    text += ExponentLine<Format>(biased, fraction);
    text += "Fraction: " + FractionHex<Format>(fraction) + "\n";
    if (std::isnan(value)) {
        text += "Payload: " + FractionHex<Format>(fraction & (Format::quietBit - 1))
            + ", quiet bit "
            + ((fraction & Format::quietBit) != 0 ? "1 (quiet)\n" : "0 (signalling)\n");
        return text;
    }
    if (std::isfinite(value)) {
        text += "Exact value: " + ExactDecimal<Format>(value) + "\n";
        text += "Hex float (C form): " + HexFloat(value) + "\n";
    }
    text += NeighboursLine<Format>(value);
    if (std::isfinite(value))
        text += UlpLine<Format>(biased);
    return text;
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_FLOAT_DETAILS(L)                                                      \
    template std::string FloatDetails<L::Format>(L::Value);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_FLOAT_DETAILS)
#undef TALLYVEX_INSTANTIATE_FLOAT_DETAILS

std::string WordFloatDetails(std::uint16_t word)
{
    const auto isSubnormal = [word](int exponentBits) {
        const int fractionBits = 15 - exponentBits;
        return (word >> fractionBits & ((1 << exponentBits) - 1)) == 0
            && (word & ((1 << fractionBits) - 1)) != 0;
    };
    return "Half (binary16): " + Reading(HalfValue(word), isSubnormal(5)) + "\n" + "bfloat16: "
        + Reading(std::bit_cast<float>(static_cast<std::uint32_t>(word) << 16), isSubnormal(8))
        + "\n";
}

} // namespace tallyvex
