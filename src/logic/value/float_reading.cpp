#include "logic/value/float_reading.h"

#include "logic/charset/ascii.h"
#include "logic/value/float_pattern.h"

#include <algorithm>
#include <optional>

namespace tallyvex {

namespace {

// Exponents in a text are read up to this size and held there: far beyond any format's range,
// and small enough that sums with a text's length cannot overflow.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// The power of two above which every value is beyond the largest finite value of the format.
int BeyondPower(const FloatFormat& format)
{
    const auto largestBiased = static_cast<int>(format.LargestFinite() >> format.fractionBits);
    return format.LeastPower() + format.fractionBits + largestBiased + 1;
}

FloatReading Beyond(const FloatFormat& format, bool negative)
{
    return { ReadStatus::BeyondLargestFinite,
        (negative ? format.SignBit() : 0) | format.LargestFinite() };
}

FloatReading Zero(const FloatFormat& format, bool negative)
{
    return { ReadStatus::Valid, negative ? format.SignBit() : 0 };
}

// The pattern nearest to numerator / denominator, both non-zero.
FloatReading RoundQuotient(
    const FloatFormat& format, bool negative, BigUnsigned numerator, BigUnsigned denominator)
{
    // power = floor(log2(numerator / denominator)), from the lengths and one comparison.
    int power = numerator.BitLength() - denominator.BitLength();
    {
        BigUnsigned scaledNumerator = numerator;
        BigUnsigned scaledDenominator = denominator;
        scaledNumerator.ShiftLeft(-power);
        scaledDenominator.ShiftLeft(power);
        if (scaledNumerator < scaledDenominator)
            --power;
    }
    if (power > BeyondPower(format))
        return Beyond(format, negative);

    // The value in units of the last fraction bit at its exponent (the subnormals' below the
    // smallest normal), rounded to an integer: the pattern's magnitude follows by adding the
    // exponent above the fraction, and a carry out of the fraction lands in the exponent.
    const int smallestNormalPower = format.LeastPower() + format.fractionBits;
    const int usedPower = std::max(power, smallestNormalPower);
    const int unitPower = usedPower - format.fractionBits;
    numerator.ShiftLeft(-unitPower);
    denominator.ShiftLeft(unitPower);
    std::uint64_t units = numerator.TakeQuotient(denominator);
    numerator.ShiftLeft(1); // twice the remainder, against the denominator: above, at or below half
    const auto half = numerator <=> denominator;
    if (half > 0 || (half == 0 && (units & 1) != 0))
        ++units;

    const auto exponentSteps = static_cast<std::uint64_t>(usedPower - smallestNormalPower);
    const std::uint64_t magnitude = (exponentSteps << format.fractionBits) + units;
    if (magnitude > format.LargestFinite())
        return Beyond(format, negative);
    return { ReadStatus::Valid, (negative ? format.SignBit() : 0) | magnitude };
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c)
{
    if (IsDecimalDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool TakeSign(std::string_view& text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return negative;
}

// Reads an exponent after its letter (already taken): a sign and at least one digit, the
// rest of the text. Held at kExponentCap.
bool TakeExponent(std::string_view text, std::int64_t& exponent)
{
    const bool negative = TakeSign(text);
    if (text.empty())
        return false;
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDecimalDigit(c))
            return false;
        value = std::min(value * 10 + (c - '0'), kExponentCap);
    }
    exponent = negative ? -value : value;
    return true;
}

// Reads what follows the mantissa: nothing (exponent 0) or the exponent after its letter, in
// either case.
bool TakeExponentPart(std::string_view text, char letter, std::int64_t& exponent)
{
    if (text.empty())
        return true;
    const bool isLetter = text.front() == letter || text.front() == letter - 'a' + 'A';
    return isLetter && TakeExponent(text.substr(1), exponent);
}

// The mantissa's digits in `base`, times base^exponent; the text then starts at the exponent
// letter, if any. Past `keptDigits` significant digits only whether any is non-zero matters: a
// midpoint between two patterns has fewer digits, so a one in place of the rest puts the value
// on the same side of every midpoint, and a text of a million digits reads in a moment.
struct Mantissa
{
    BigUnsigned digits;
    std::int64_t exponent = 0;
    bool any = false;
};

Mantissa TakeMantissa(std::string_view& text, std::uint32_t base, std::int64_t keptDigits)
{
    Mantissa mantissa;
    bool afterPoint = false;
    bool droppedNonZero = false;
    std::int64_t significant = 0;
    while (!text.empty()) {
        const char c = text.front();
        const int digit = base == 16 ? HexDigitValue(c) : (IsDecimalDigit(c) ? c - '0' : -1);
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (digit >= 0) {
            mantissa.any = true;
            if (significant < keptDigits) {
                mantissa.digits.MultiplyAdd(base, static_cast<std::uint32_t>(digit));
                mantissa.exponent -= afterPoint ? 1 : 0;
            } else {
                droppedNonZero = droppedNonZero || digit != 0;
                mantissa.exponent += afterPoint ? 0 : 1;
            }
            significant += mantissa.digits.IsZero() ? 0 : 1;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    if (droppedNonZero) {
        mantissa.digits.MultiplyAdd(base, 1);
        --mantissa.exponent;
    }
    return mantissa;
}

} // namespace

FloatReading RoundDecimal(
    const FloatFormat& format, bool negative, BigUnsigned digits, std::int64_t exponent10)
{
    if (digits.IsZero())
        return Zero(format, negative);
    // Trailing zeros only lengthen the arithmetic.
    for (BigUnsigned shorter = digits; shorter.DivideSmall(10) == 0; shorter = digits) {
        digits = shorter;
        ++exponent10;
    }
    // A quick bound keeps absurd exponents from building huge powers of ten: with d digits the
    // value lies in [10^(d-1+e), 10^(d+e)), and 2^3.32 < 10.
    std::int64_t digitCount = 0;
    for (BigUnsigned rest = digits; !rest.IsZero(); rest.DivideSmall(10))
        ++digitCount;
    if ((digitCount + exponent10) * 332 <= std::int64_t { format.LeastPower() - 1 } * 100)
        return Zero(format, negative);
    if ((digitCount - 1 + exponent10) * 332 >= std::int64_t { BeyondPower(format) + 1 } * 100)
        return Beyond(format, negative);

    BigUnsigned denominator(1);
    if (exponent10 >= 0)
        digits.MultiplyByPower(10, static_cast<int>(exponent10));
    else
        denominator.MultiplyByPower(10, static_cast<int>(-exponent10));
    return RoundQuotient(format, negative, std::move(digits), std::move(denominator));
}

FloatReading ReadDecimalFloat(const FloatFormat& format, std::string_view text)
{
    const bool negative = TakeSign(text);
    // A midpoint has at most the digits of (2^(fraction bits + 2)) * 5^(1 - least power);
    // 0.7 > log10(5) and 0.31 > log10(2).
    const std::int64_t keptDigits
        = (format.fractionBits + 2) * 31 / 100 + (1 - format.LeastPower()) * 7 / 10 + 3;
    Mantissa mantissa = TakeMantissa(text, 10, keptDigits);
    std::int64_t exponent = 0;
    if (!mantissa.any || !TakeExponentPart(text, 'e', exponent))
        return { ReadStatus::Invalid, 0 };
    return RoundDecimal(format, negative, std::move(mantissa.digits), exponent + mantissa.exponent);
}

FloatReading ReadHexFloat(const FloatFormat& format, std::string_view text)
{
    const bool negative = TakeSign(text);
    if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return { ReadStatus::Invalid, 0 };
    text.remove_prefix(2);
    // A midpoint has at most fraction bits + 2 significant bits; the first digit may hold one.
    Mantissa mantissa = TakeMantissa(text, 16, (format.fractionBits + 12) / 4);
    std::int64_t exponent = 0;
    if (!mantissa.any || !TakeExponentPart(text, 'p', exponent))
        return { ReadStatus::Invalid, 0 };
    if (mantissa.digits.IsZero())
        return Zero(format, negative);
    // value = digits * 2^power, in [2^(bits-1+power), 2^(bits+power)).
    const std::int64_t power = exponent + 4 * mantissa.exponent;
    const int bits = mantissa.digits.BitLength();
    if (bits + power <= format.LeastPower() - 1)
        return Zero(format, negative);
    if (bits - 1 + power > BeyondPower(format))
        return Beyond(format, negative);
    BigUnsigned denominator(1);
    if (power >= 0)
        mantissa.digits.ShiftLeft(static_cast<int>(power));
    else
        denominator.ShiftLeft(static_cast<int>(-power));
    return RoundQuotient(format, negative, std::move(mantissa.digits), std::move(denominator));
}

FloatReading ReadFloatWord(const FloatFormat& format, std::string_view text)
{
    const bool negative = TakeSign(text);
    const std::uint64_t sign = negative ? format.SignBit() : 0;
    const auto is = [text](std::string_view word) { return EqualIgnoringAsciiCase(text, word); };
    if (is("inf") || is("infinity")) {
        if (const std::optional<std::uint64_t> infinity = InfinityOf(format))
            return { ReadStatus::Valid, *infinity | sign };
        return Beyond(format, negative);
    }
    const std::optional<std::uint64_t> nan = QuietNaNOf(format);
    if (is("nan") && nan)
        return { ReadStatus::Valid, *nan | sign };
    return { ReadStatus::Invalid, 0 };
}

} // namespace tallyvex
