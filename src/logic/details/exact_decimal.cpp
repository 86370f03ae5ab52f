#include "logic/details/exact_decimal.h"

#include "logic/value/value_layout.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tallyvex {

namespace {

// A non-negative integer as decimal digits, the least significant first.
using Digits = std::vector<int>;

void MultiplyBy(Digits& digits, int factor)
{
    int carry = 0;
    for (int& digit : digits) {
        const int product = digit * factor + carry;
        digit = product % 10;
        carry = product / 10;
    }
    for (; carry > 0; carry /= 10)
        digits.push_back(carry % 10);
}

Digits DigitsOf(std::uint64_t value)
{
    Digits digits;
    for (; value > 0; value /= 10)
        digits.push_back(static_cast<int>(value % 10));
    return digits;
}

std::string ExponentText(int exponent)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return (exponent < 0 ? "E-" : "E+") + digits;
}

} // namespace

template <typename Format> std::string ExactDecimal(typename Format::Float value)
{
    if (!std::isfinite(value))
        return {};
    const auto [negative, biased, fraction]
        = FieldsOf<Format>(std::bit_cast<typename Format::Bits>(value));
    const std::string sign = negative ? "-" : "";
    if (biased == 0 && fraction == 0)
        return sign + "0";

    // value = significand * 2^power; with 2^-k = 5^k / 10^k the digits are exact integers.
    const typename Format::Bits significand = biased == 0 ? fraction : fraction | Format::hiddenBit;
    int power = LastFractionBitPower<Format>(biased);
    Digits digits = DigitsOf(significand);
    int pointShift = 0; // the value is digits / 10^pointShift
    for (; power > 0; --power)
        MultiplyBy(digits, 2);
    for (; power < 0; ++power, ++pointShift)
        MultiplyBy(digits, 5);

    std::size_t zeros = 0;
    while (digits[zeros] == 0)
        ++zeros;
    std::string significant;
    for (auto digit = digits.rbegin(); digit != digits.rend() - static_cast<long>(zeros); ++digit)
        significant += static_cast<char>('0' + *digit);
    // The decimal exponent of the leading digit.
    const int exponent = static_cast<int>(digits.size()) - 1 - pointShift;

    if (exponent < -4 || exponent >= 15) {
        std::string text = sign + significant.substr(0, 1);
        if (significant.size() > 1)
            text += "." + significant.substr(1);
        return text + ExponentText(exponent);
    }
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0')
            + significant;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (significant.size() <= whole)
        return sign + significant + std::string(whole - significant.size(), '0');
    return sign + significant.substr(0, whole) + "." + significant.substr(whole);
}

template std::string ExactDecimal<Binary32>(float);

} // namespace tallyvex
