#include "logic/details/exact_decimal.h"

#include "logic/value/value_layout.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace tallyvex {

namespace {

// A non-negative integer as decimal digits, the least significant first.
using Digits = std::vector<int>;

void MultiplyBy(Digits& digits, std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (int& digit : digits) {
        const std::uint64_t product = static_cast<std::uint64_t>(digit) * factor + carry;
        digit = static_cast<int>(product % 10);
        carry = product / 10;
    }
    for (; carry > 0; carry /= 10)
        digits.push_back(static_cast<int>(carry % 10));
}

// Multiplies by `base` `count` times. A double's smallest subnormal takes 1074 factors of five
// over hundreds of digits, so each pass over the digits takes as many factors as it can: the
// carry stays below the factor, so a digit times the factor plus the carry stays below ten
// times the factor, which must fit in 64 bits.
void MultiplyByPower(Digits& digits, std::uint64_t base, int count)
{
    constexpr std::uint64_t kLargestFactor = std::numeric_limits<std::uint64_t>::max() / 10;
    while (count > 0) {
        std::uint64_t factor = 1;
        for (; count > 0 && factor <= kLargestFactor / base; --count)
            factor *= base;
        MultiplyBy(digits, factor);
    }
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
    const int power = LastFractionBitPower<Format>(biased);
    Digits digits = DigitsOf(significand);
    MultiplyByPower(digits, power < 0 ? 5 : 2, std::abs(power));
    const int pointShift = power < 0 ? -power : 0; // the value is digits / 10^pointShift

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

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_EXACT_DECIMAL(L)                                                      \
    template std::string ExactDecimal<L::Format>(L::Format::Float);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_EXACT_DECIMAL)
#undef TALLYVEX_INSTANTIATE_EXACT_DECIMAL

} // namespace tallyvex
