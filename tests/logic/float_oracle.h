#pragma once

// An exact oracle for the float tests that shares nothing with the code it checks: integers as
// decimal digit strings, most significant first, with only the few operations the tests need.
// Slow but plainly right, and fast enough for every pattern of the 16-bit formats.

#include "logic/value/float_format.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tallyvex::oracle {

inline std::string Multiply(std::string digits, std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const std::uint64_t product = static_cast<std::uint64_t>(*digit - '0') * factor + carry;
        *digit = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    for (; carry > 0; carry /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    return digits;
}

// digits * base^count, for base 2 or 5, a few factors a pass.
inline std::string MultiplyByPower(std::string digits, std::uint64_t base, int count)
{
    for (; count >= 13; count -= 13)
        digits = Multiply(std::move(digits), base == 5 ? 1220703125u : 8192u);
    for (; count > 0; --count)
        digits = Multiply(std::move(digits), base);
    return digits;
}

// One less than a positive integer.
inline std::string Decrement(std::string digits)
{
    std::size_t i = digits.size();
    while (digits[i - 1] == '0')
        digits[--i] = '9';
    --digits[i - 1];
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Compares two non-negative integers: -1, 0 or 1.
inline int Compare(const std::string& a, const std::string& b)
{
    const std::string x = a.substr(std::min(a.find_first_not_of('0'), a.size()));
    const std::string y = b.substr(std::min(b.find_first_not_of('0'), b.size()));
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Compares decimal * 10^power10 with binary * 2^power2, both non-negative, by multiplying out
// every negative power onto the other side.
inline int CompareDecimalWithBinary(
    std::string decimal, int power10, std::string binary, int power2)
{
    if (power10 >= 0)
        decimal += std::string(static_cast<std::size_t>(power10), '0');
    else
        binary = MultiplyByPower(binary, 5, -power10), power2 -= power10;
    if (power2 >= 0)
        binary = MultiplyByPower(binary, 2, power2);
    else
        decimal = MultiplyByPower(decimal, 2, -power2);
    return Compare(decimal, binary);
}

// The test's own reading of a magnitude's fields, apart from the code under test.
struct OracleValue
{
    std::uint64_t significand; // in units of the last fraction bit
    int power; // of the last fraction bit
};

inline OracleValue ValueOf(const FloatFormat& format, std::uint64_t magnitude)
{
    const std::uint64_t biased = magnitude >> format.fractionBits;
    const std::uint64_t fraction = magnitude & ((std::uint64_t { 1 } << format.fractionBits) - 1);
    const int bias = (1 << (format.exponentBits - 1)) - 1;
    if (biased == 0)
        return { fraction, 1 - bias - format.fractionBits };
    return { fraction | std::uint64_t { 1 } << format.fractionBits,
        static_cast<int>(biased) - bias - format.fractionBits };
}

// The value halfway from `magnitude` to the next larger one: the value plus half its last
// bit, (2 * significand + 1) * 2^(power - 1), as digits * 10^-scale.
struct DecimalText
{
    std::string digits;
    int scale;
};

inline DecimalText MidpointAbove(const FloatFormat& format, std::uint64_t magnitude)
{
    const OracleValue value = ValueOf(format, magnitude);
    const std::string odd = std::to_string(2 * value.significand + 1);
    const int power = value.power - 1;
    if (power >= 0)
        return { MultiplyByPower(odd, 2, power), 0 };
    return { MultiplyByPower(odd, 5, -power), -power };
}

inline std::string Text(const std::string& sign, const DecimalText& decimal)
{
    return sign + decimal.digits + "e-" + std::to_string(decimal.scale);
}

// 10^-30 of the text's last unit: far below any gap of these formats, and lost in a double.
constexpr int kNudgeDigits = 30;

inline DecimalText NudgedUp(const DecimalText& decimal)
{
    return { decimal.digits + std::string(kNudgeDigits - 1, '0') + "1",
        decimal.scale + kNudgeDigits };
}

inline DecimalText NudgedDown(const DecimalText& decimal)
{
    return { Decrement(decimal.digits) + std::string(kNudgeDigits, '9'),
        decimal.scale + kNudgeDigits };
}

} // namespace tallyvex::oracle
