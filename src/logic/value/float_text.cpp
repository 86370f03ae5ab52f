/*
 * Turns a pattern into its texts with exact integer arithmetic. ExactDecimalDigits decodes the
 * value and scales it to a big integer, whose decimal string gives every digit.
 * ShortestDecimalDigits cuts those exact digits to ever more digits and reads each cut back
 * through RoundDecimal, so the shortest text is judged by the same rounding the reader uses.
 * ViewNotation and ScientificNotation only lay out a DecimalDigits. HexFloatText works straight
 * from the pattern's bit fields.
 */
#include "logic/value/float_text.h"

#include "logic/value/big_unsigned.h"
#include "logic/value/float_pattern.h"
#include "logic/value/float_reading.h"

#include <algorithm>
#include <cstdlib>

namespace tallyvex {

namespace {

// Gives the digits with no leading zeros, and "" for zero. DivideSmall returns the remainder, so
// the lowest nine digits come first. A chunk writes fewer than nine digits only once nothing is
// left above it: 1234567890123 writes all nine digits of 567890123, then only the four of 1234.
std::string DecimalStringOf(BigUnsigned value)
{
    std::string reversed;
    while (!value.IsZero()) {
        // Nine digits a division: a ninth of the passes over the limbs.
        std::uint32_t chunk = value.DivideSmall(1'000'000'000);
        for (int i = 0; i < 9 && (chunk > 0 || !value.IsZero()); ++i, chunk /= 10)
            reversed += static_cast<char>('0' + chunk % 10);
    }
    return { reversed.rbegin(), reversed.rend() };
}

BigUnsigned BigOfDecimalString(const std::string& digits)
{
    BigUnsigned value;
    for (const char digit : digits)
        value.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    return value;
}

// Keeps at least one digit, so "0" stays "0".
void DropTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

// Adds one to the last digit; a carry out of the first digit gives "1" and one more exponent.
void Increment(DecimalDigits& decimal)
{
    std::string& digits = decimal.digits;
    std::size_t i = digits.size();
    // Turns trailing nines into zeros: "1299" becomes "1300" and then "13"; "99" becomes "1" with
    // the exponent one higher.
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0) {
        digits = "1";
        ++decimal.exponent;
        return;
    }
    ++digits[i - 1];
    DropTrailingZeros(digits);
}

bool ReadsBackAs(const FloatFormat& format, const DecimalDigits& decimal, std::uint64_t pattern)
{
    // Moves from d1.d2... * 10^exponent to an integer times a power of ten: digits "15" with
    // exponent 0 give 15 * 10^-1.
    const auto exponent10
        = std::int64_t { decimal.exponent } - static_cast<std::int64_t>(decimal.digits.size()) + 1;
    const FloatReading reading
        = RoundDecimal(format, decimal.negative, BigOfDecimalString(decimal.digits), exponent10);
    // A text that rounds beyond the largest finite value never counts as reading back.
    return reading.status == ReadStatus::Valid && reading.pattern == pattern;
}

// Whether the digits after the first `count` of `digits` are above (+1), at (0) or below (-1)
// half a unit of the last kept digit.
int CompareRestWithHalf(const std::string& digits, std::size_t count)
{
    // Nothing dropped is below half.
    if (count >= digits.size())
        return -1;
    // This relies on the exact digits having no trailing zeros.
    if (digits[count] != '5')
        return digits[count] > '5' ? 1 : -1;
    return count + 1 < digits.size() ? 1 : 0; // no trailing zeros: anything after is above
}

std::string SpecialText(const FloatFormat& format, std::uint64_t pattern)
{
    const FloatKind kind = Classify(format, pattern);
    // Only called for infinities and NaNs; every class but NaN is written as "inf".
    return std::string(kind.negative ? "-" : "") + (kind.kind == FloatClass::NaN ? "nan" : "inf");
}

std::string ExponentDigits(int exponent, std::size_t atLeast)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < atLeast)
        digits.insert(0, atLeast - digits.size(), '0');
    return digits;
}

} // namespace

DecimalDigits ExactDecimalDigits(const FloatFormat& format, std::uint64_t pattern)
{
    const std::optional<ExactValue> value = Decode(format, pattern);
    if (!value)
        return { false, "", 0 };
    if (value->significand == 0)
        return { value->negative, "0", 0 };
    // significand * 2^-k = significand * 5^k / 10^k, so the digits are those of an integer.
    BigUnsigned scaled(value->significand);
    if (value->exponent >= 0)
        scaled.ShiftLeft(value->exponent);
    else
        scaled.MultiplyByPower(5, -value->exponent);
    std::string digits = DecimalStringOf(std::move(scaled));
    // The integer's digits stand for value * 10^k, where k is the power of two's negated exponent
    // when that is negative. For 1 * 2^-1 the integer is 5, digits "5" and exponent 1 - 1 - 1 =
    // -1. The exponent is taken before the trailing zeros are dropped.
    const int exponent = static_cast<int>(digits.size()) - 1 + std::min(value->exponent, 0);
    DropTrailingZeros(digits);
    return { value->negative, std::move(digits), exponent };
}

DecimalDigits ShortestDecimalDigits(const FloatFormat& format, std::uint64_t pattern)
{
    const DecimalDigits exact = ExactDecimalDigits(format, pattern);
    if (exact.digits.empty() || exact.digits == "0")
        return exact;
    // Every text with `count` digits that reads back lies between the exact value cut to
    // `count` digits and that plus one last digit, since the values reading back as the
    // pattern form an interval around it. The exact digits themselves always read back.
    for (std::size_t count = 1; count < exact.digits.size(); ++count) {
        DecimalDigits down { exact.negative, exact.digits.substr(0, count), exact.exponent };
        DecimalDigits up = down;
        // Increment may carry into a new leading digit, as "9" to "1" with one more exponent.
        Increment(up);
        // "1205" cut to three digits is "120", which becomes "12".
        DropTrailingZeros(down.digits);
        const bool downReads = ReadsBackAs(format, down, pattern);
        const bool upReads = ReadsBackAs(format, up, pattern);
        if (downReads && upReads) {
            const int rest = CompareRestWithHalf(exact.digits, count);
            const bool downIsEven = (exact.digits[count - 1] - '0') % 2 == 0;
            // When both cuts read back, the nearer one wins; at an exact half, the cut whose last
            // digit is even wins.
            return rest < 0 || (rest == 0 && downIsEven) ? down : up;
        }
        if (downReads)
            return down;
        if (upReads)
            return up;
    }
    // Reached only when no shorter cut reads back; the full digits always do.
    return exact;
}

std::string ViewNotation(const DecimalDigits& decimal)
{
    const std::string sign = decimal.negative ? "-" : "";
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    // Plain notation covers exponents from -4 to 14; any other exponent is written with one digit
    // before the point.
    if (exponent < -4 || exponent >= 15) {
        std::string text = sign + digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        return text + (exponent < 0 ? "E-" : "E+") + ExponentDigits(exponent, 2);
    }
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    // Digits "12" with exponent 3 fill four whole places, giving "1200".
    if (digits.size() <= whole)
        return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string ScientificNotation(const DecimalDigits& decimal)
{
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1)
        text += "." + decimal.digits.substr(1);
    text += decimal.exponent < 0 ? "e-" : "e+";
    return text + ExponentDigits(decimal.exponent, 2);
}

std::string ExactDecimalText(const FloatFormat& format, std::uint64_t pattern)
{
    const DecimalDigits exact = ExactDecimalDigits(format, pattern);
    return exact.digits.empty() ? std::string() : ViewNotation(exact);
}

std::string ShortestText(const FloatFormat& format, std::uint64_t pattern)
{
    const DecimalDigits shortest = ShortestDecimalDigits(format, pattern);
    return shortest.digits.empty() ? SpecialText(format, pattern) : ScientificNotation(shortest);
}

std::string HexFloatText(const FloatFormat& format, std::uint64_t pattern)
{
    const FloatKind kind = Classify(format, pattern);
    if (kind.kind == FloatClass::Infinity || kind.kind == FloatClass::NaN)
        return SpecialText(format, pattern);
    std::string text = kind.negative ? "-0x" : "0x";
    if (kind.kind == FloatClass::Zero)
        return text + "0p+0";

    // Pads the fraction on the right to whole hex digits. With 10 fraction bits there are three
    // hex digits and a shift of 2, so fraction 0x200 becomes 0x800, then "800", then "8".
    const int hexDigits = (format.fractionBits + 3) / 4;
    std::uint64_t fraction = pattern & format.FractionMask();
    fraction <<= hexDigits * 4 - format.fractionBits;
    std::string fractionText;
    for (int i = hexDigits - 1; i >= 0; --i)
        fractionText += "0123456789abcdef"[fraction >> (4 * i) & 0xF];
    while (!fractionText.empty() && fractionText.back() == '0')
        fractionText.pop_back();

    const std::uint64_t biased = (pattern & format.MagnitudeMask()) >> format.fractionBits;
    // A subnormal keeps the smallest normal's exponent with a leading 0, as C's printf does.
    text += kind.kind == FloatClass::Subnormal ? "0" : "1";
    if (!fractionText.empty())
        text += "." + fractionText;
    // A subnormal's biased field is 0 but it uses 1, the smallest normal's exponent.
    const int exponent = std::max(static_cast<int>(biased), 1) - format.Bias();
    return text + (exponent < 0 ? "p-" : "p+") + ExponentDigits(exponent, 1);
}

} // namespace tallyvex
