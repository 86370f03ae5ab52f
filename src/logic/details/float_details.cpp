#include "logic/details/float_details.h"

#include "logic/charset/ascii.h"
#include "logic/details/exact_decimal.h"
#include "logic/value/field_texts.h"
#include "logic/value/float_pattern.h"
#include "logic/value/float_reading.h"
#include "logic/value/float_text.h"
#include "logic/value/format_names.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

#include <array>
#include <bit>
#include <charconv>
#include <span>

namespace tallyvex {

namespace {

// Typographic minus, as in "128 − 127 = 1".
constexpr const char* Minus = "\u2212";

// The formats a word's and a byte's hover read their bits in, each on a line of its own.
constexpr std::array kWordReadings { kBinary16, kBfloat16 };
constexpr std::array kByteReadings { kFp8E4M3, kFp8E5M2 };

// C's form through the C++ type where the format has one, as a compiler writes it.
template <typename Format> std::string CppHexFloat(std::uint64_t pattern)
{
    std::array<char, 32> text {};
    const auto value
        = std::bit_cast<typename Format::Float>(static_cast<typename Format::Bits>(pattern));
    return std::string(text.data(),
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex).ptr);
}

// C's form, the one a compiler and the float field read exactly: the exponent letter p and the
// power of two after it follow C; the hex digits are upper case as in every hex text here.
std::string HexFloat(const FloatFormat& format, std::uint64_t pattern)
{
    std::string digits = format == kBinary32 ? CppHexFloat<Binary32>(pattern)
        : format == kBinary64                ? CppHexFloat<Binary64>(pattern)
                                             : HexFloatText(format, pattern);
    const bool negative = digits.front() == '-';
    if (digits.starts_with(negative ? "-0x" : "0x"))
        digits.erase(negative ? 1 : 0, 2);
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

bool IsSpecial(FloatClass kind)
{
    return kind == FloatClass::Infinity || kind == FloatClass::NaN;
}

// The fields of a pattern of the format.
struct Fields
{
    std::uint64_t biased;
    std::uint64_t fraction;
};

Fields FieldsIn(const FloatFormat& format, std::uint64_t pattern)
{
    return { (pattern & format.MagnitudeMask()) >> format.fractionBits,
        pattern & format.FractionMask() };
}

// The fraction's top bit, set in a quiet NaN of an IEEE format.
std::uint64_t QuietBit(const FloatFormat& format)
{
    return format.fractionBits > 0 ? std::uint64_t { 1 } << (format.fractionBits - 1) : 0;
}

std::string ClassOf(const FloatFormat& format, FloatClass kind, std::uint64_t fraction)
{
    switch (kind) {
    case FloatClass::Zero:
        return "zero";
    case FloatClass::Subnormal:
        return "subnormal";
    case FloatClass::Normal:
        return "normal";
    case FloatClass::Infinity:
        return "infinity";
    case FloatClass::NaN:
        // A format with one NaN a sign has no quiet and signalling ones.
        if (format.special != SpecialValues::Ieee)
            return "NaN";
        return (fraction & QuietBit(format)) != 0 ? "quiet NaN" : "signalling NaN";
    }
    return {};
}

std::string ExponentLine(const FloatFormat& format, FloatClass kind, Fields fields)
{
    const std::string field = std::to_string(fields.biased);
    if (IsSpecial(kind))
        return "Exponent: " + field + " (all ones)\n";
    if (kind == FloatClass::Zero)
        return "Exponent: 0\n";
    // Subnormals share the exponent of the smallest normals.
    const int exponent = fields.biased == 0 ? 1 : static_cast<int>(fields.biased);
    const std::string sum = std::to_string(exponent) + " " + Minus + " "
        + std::to_string(format.Bias()) + " = " + SignedNumber(exponent - format.Bias());
    return fields.biased == 0 ? "Exponent: 0, read as " + sum + "\n" : "Exponent: " + sum + "\n";
}

// The neighbours as the format's float field writes numbers; none beyond an end of the
// format, its infinities or, where it has none, its largest finite values.
std::string NeighboursLine(const FloatFormat& format, std::uint64_t pattern)
{
    const std::uint64_t below = NextDown(format, pattern);
    const std::uint64_t above = NextUp(format, pattern);
    std::string line;
    if (below != pattern)
        line = "Next below: " + FloatFieldText(format, below);
    if (above != pattern)
        line += (line.empty() ? "Next above: " : "; next above: ") + FloatFieldText(format, above);
    return line + "\n";
}

// The gap from the value's magnitude to the next larger one, or for the largest finite float
// to the next smaller one: 2 to the power of the last fraction bit's weight, a value of the
// format itself.
std::string UlpLine(const FloatFormat& format, int power)
{
    const std::uint64_t ulp = ReadHexFloat(format, "0x1p" + std::to_string(power)).pattern;
    return "One ulp: " + FloatFieldText(format, ulp) + " (2^" + std::to_string(power) + ")\n";
}

// The fraction field in hex, as many digits as its bits take.
std::string FractionHex(const FloatFormat& format, std::uint64_t fraction)
{
    return "0x" + DecToHex(static_cast<std::int64_t>(fraction), (format.fractionBits + 3) / 4);
}

// A pattern's exact value, or the float field's name of a special value; a subnormal is one by
// its own format's exponent field.
std::string Reading(const FloatFormat& format, std::uint64_t pattern)
{
    const FloatClass kind = Classify(format, pattern).kind;
    if (IsSpecial(kind))
        return FloatViewText(format, pattern);
    const std::string exact = ExactDecimal(format, pattern);
    return kind == FloatClass::Subnormal ? exact + ", subnormal" : exact;
}

// A line for each format that the pattern is read in.
std::string Readings(std::span<const FloatFormat> formats, std::uint64_t pattern)
{
    std::string text;
    for (const FloatFormat& format : formats)
        text += std::string(NamesOf(format).caption) + ": " + Reading(format, pattern) + "\n";
    return text;
}

} // namespace

std::string FloatDetails(const FloatFormat& format, std::uint64_t pattern)
{
    pattern &= format.SignBit() | format.MagnitudeMask();
    const auto [kind, negative] = Classify(format, pattern);
    const Fields fields = FieldsIn(format, pattern);
    std::string text = "Class: " + ClassOf(format, kind, fields.fraction) + "\n";
    text += negative ? "Sign: 1 (negative)\n" : "Sign: 0 (positive)\n";
    text += ExponentLine(format, kind, fields);
    text += "Fraction: " + FractionHex(format, fields.fraction) + "\n";
    if (kind == FloatClass::NaN) {
        if (format.special == SpecialValues::Ieee) {
            const std::uint64_t quietBit = QuietBit(format);
            text += "Payload: " + FractionHex(format, fields.fraction & (quietBit - 1))
                + ", quiet bit "
                + ((fields.fraction & quietBit) != 0 ? "1 (quiet)\n" : "0 (signalling)\n");
        }
        return text;
    }
    if (kind != FloatClass::Infinity) {
        text += "Exact value: " + ExactDecimal(format, pattern) + "\n";
        text += "Hex float (C form): " + HexFloat(format, pattern) + "\n";
    }
    text += NeighboursLine(format, pattern);
    if (const std::optional<int> power = UlpExponent(format, pattern))
        text += UlpLine(format, *power);
    return text;
}

template <typename Format> std::string FloatDetails(typename Format::Bits bits)
{
    return FloatDetails(Format::format, bits);
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_FLOAT_DETAILS(L)                                                      \
    template std::string FloatDetails<L::Format>(L::Value);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_FLOAT_DETAILS)
#undef TALLYVEX_INSTANTIATE_FLOAT_DETAILS
template std::string FloatDetails<Binary16>(Binary16::Bits);

std::string WordFloatDetails(std::uint16_t word)
{
    return Readings(kWordReadings, word);
}

std::string ByteFloatDetails(std::uint8_t byte)
{
    return Readings(kByteReadings, byte);
}

} // namespace tallyvex
