#include "logic/details/float_details.h"

#include "logic/details/exact_decimal.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace tallyvex {

namespace {

// The fraction's top bit, set in a quiet NaN.
constexpr std::uint32_t QuietBit = (FractionMask + 1) >> 1;
// Typographic minus, as in "128 − 127 = 1".
constexpr const char* Minus = "\u2212";

// A figure as the float field writes it, 15 significant digits, which are right as written
// (the shortest text that reads back as the single is not its value: 3e-45 for 2.8e-45);
// negative zero keeps its sign here.
std::string FieldText(float value)
{
    if (value == 0.0f && std::signbit(value))
        return "-0";
    return SingleToText(value);
}

// C's form, the one a compiler and the float field read exactly: the exponent letter p and the
// power of two after it follow C; the hex digits are upper case as in every hex text here.
std::string HexFloat(float value)
{
    std::array<char, 32> text {};
    const auto end
        = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex).ptr;
    std::string digits(text.data(), end);
    const bool negative = digits.front() == '-';
    for (char& digit : digits) {
        if (digit == 'p')
            break;
        digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    }
    return (negative ? "-0x" : "0x") + digits.substr(negative ? 1 : 0);
}

std::string SignedNumber(int value)
{
    return value < 0 ? Minus + std::to_string(-value) : std::to_string(value);
}

std::string ClassOf(std::uint32_t biased, std::uint32_t fraction)
{
    if (biased == 0)
        return fraction == 0 ? "zero" : "subnormal";
    if (biased == ExponentAllOnes)
        return fraction == 0             ? "infinity"
            : (fraction & QuietBit) != 0 ? "quiet NaN"
                                         : "signalling NaN";
    return "normal";
}

std::string ExponentLine(std::uint32_t biased, std::uint32_t fraction)
{
    const std::string field = std::to_string(biased);
    if (biased == ExponentAllOnes)
        return "Exponent: " + field + " (all ones)\n";
    if (biased == 0 && fraction == 0)
        return "Exponent: 0\n";
    // Subnormals share the exponent of the smallest normals.
    const int exponent = biased == 0 ? 1 : static_cast<int>(biased);
    const std::string sum = std::to_string(exponent) + " " + Minus + " "
        + std::to_string(ExponentBias) + " = " + SignedNumber(exponent - ExponentBias);
    return biased == 0 ? "Exponent: 0, read as " + sum + "\n" : "Exponent: " + sum + "\n";
}

std::string NeighboursLine(float value)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const std::string below = "Next below: " + FieldText(std::nextafter(value, -infinity));
    const std::string above = "next above: " + FieldText(std::nextafter(value, infinity));
    if (value == infinity)
        return below + "\n";
    if (value == -infinity)
        return "N" + above.substr(1) + "\n";
    return below + "; " + above + "\n";
}

// The gap from the value's magnitude to the next larger one, or for the largest finite single
// to the next smaller one: 2 to the power of the last fraction bit's weight.
std::string UlpLine(std::uint32_t biased)
{
    const int power = LastFractionBitPower(biased);
    return "One ulp: " + FieldText(std::ldexp(1.0f, power)) + " (2^" + std::to_string(power)
        + ")\n";
}

// A half or bfloat16 is subnormal by its own exponent field, not by the single it widens to.
std::string Reading(float value, bool subnormal)
{
    if (!std::isfinite(value))
        return FieldText(value);
    return subnormal ? ExactDecimal(value) + ", subnormal" : ExactDecimal(value);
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

std::string FloatDetails(std::uint32_t bits)
{
    const auto value = std::bit_cast<float>(bits);
    const auto [negative, biased, fraction] = FieldsOfSingle(bits);
    std::string text = "Class: " + ClassOf(biased, fraction) + "\n";
    text += negative ? "Sign: 1 (negative)\n" : "Sign: 0 (positive)\n";
    text += ExponentLine(biased, fraction);
    text += "Fraction: 0x" + DecToHex(fraction, 6) + "\n";
    if (std::isnan(value)) {
        text += "Payload: 0x" + DecToHex(fraction & (QuietBit - 1), 6) + ", quiet bit "
            + ((fraction & QuietBit) != 0 ? "1 (quiet)\n" : "0 (signalling)\n");
        return text;
    }
    if (std::isfinite(value)) {
        text += "Exact value: " + ExactDecimal(value) + "\n";
        text += "Hex float (C form): " + HexFloat(value) + "\n";
    }
    text += NeighboursLine(value);
    if (std::isfinite(value))
        text += UlpLine(biased);
    return text;
}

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
