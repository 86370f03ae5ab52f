#pragma once

// The integer operations of an expression on a value of one width, each defined for every pair
// of operands: arithmetic wraps modulo 2^width, and where C leaves a result undefined it is
// fixed here, so that an expression means the same on every machine and in every build.
// `isSigned` reads the operands as two's complement numbers; it changes only division,
// remainder, the right shift and the comparisons.

#include <bit>
#include <limits>
#include <type_traits>

namespace tallyvex {

template <typename Value> inline constexpr Value WidthOf = std::numeric_limits<Value>::digits;

// A count at or beyond the width shifts every bit out: 0. A negative count in signed mode is a
// huge unsigned one, so it is beyond the width too.
template <typename Value> constexpr Value ShiftLeft(Value a, Value count)
{
    return count >= WidthOf<Value> ? Value { 0 } : static_cast<Value>(a << count);
}

// Signed, the shift is arithmetic: the sign fills the top, and a count at or beyond the width
// (or negative) leaves only the sign's fill, 0 or all ones. Unsigned, such a count gives 0.
template <typename Value> constexpr Value ShiftRight(Value a, Value count, bool isSigned)
{
    using Signed = std::make_signed_t<Value>;
    if (!isSigned)
        return count >= WidthOf<Value> ? Value { 0 } : static_cast<Value>(a >> count);
    const auto number = static_cast<Signed>(a);
    if (count >= WidthOf<Value>)
        return number < 0 ? static_cast<Value>(~Value { 0 }) : Value { 0 };
    return static_cast<Value>(number >> count);
}

// The arithmetic shift, whatever the mode: ShiftRight's signed rules.
template <typename Value> constexpr Value ShiftRightArithmetic(Value a, Value count)
{
    return ShiftRight(a, count, true);
}

// The low `bits` of `a` as a two's complement number of that many bits, widened: bit `bits` - 1
// fills the top. Of 0 bits, or of the width and more, `a` is left as it is.
template <typename Value> constexpr Value SignExtend(Value a, Value bits)
{
    if (bits == 0 || bits >= WidthOf<Value>)
        return a;
    const auto unused = static_cast<Value>(WidthOf<Value> - bits);
    return ShiftRightArithmetic(static_cast<Value>(a << unused), unused);
}

// Whether a comes before b: as two's complement numbers when `isSigned`, otherwise unsigned.
template <typename Value> constexpr bool IsLess(Value a, Value b, bool isSigned)
{
    using Signed = std::make_signed_t<Value>;
    return isSigned ? static_cast<Signed>(a) < static_cast<Signed>(b) : a < b;
}

// Truncates towards zero as C does. The most negative value divided by -1 wraps to itself.
// `b` is not 0: division by zero is the caller's error to report.
template <typename Value> constexpr Value Divide(Value a, Value b, bool isSigned)
{
    using Signed = std::make_signed_t<Value>;
    if (!isSigned)
        return static_cast<Value>(a / b);
    const auto dividend = static_cast<Signed>(a);
    const auto divisor = static_cast<Signed>(b);
    if (dividend == std::numeric_limits<Signed>::min() && divisor == -1)
        return a;
    return static_cast<Value>(dividend / divisor);
}

// Takes the sign of the dividend as C does; the most negative value % -1 is 0. `b` is not 0.
template <typename Value> constexpr Value Remainder(Value a, Value b, bool isSigned)
{
    using Signed = std::make_signed_t<Value>;
    if (!isSigned)
        return static_cast<Value>(a % b);
    const auto dividend = static_cast<Signed>(a);
    const auto divisor = static_cast<Signed>(b);
    if (divisor == -1)
        return 0;
    return static_cast<Value>(dividend % divisor);
}

// The count is taken modulo the width, in either mode: by 0 or by the width leaves the value
// unchanged, and by -1 is by width - 1.
template <typename Value> constexpr Value RotateLeft(Value a, Value count)
{
    return std::rotl(a, static_cast<int>(count % WidthOf<Value>));
}

template <typename Value> constexpr Value RotateRight(Value a, Value count)
{
    return std::rotr(a, static_cast<int>(count % WidthOf<Value>));
}

template <typename Value> constexpr Value ByteSwap(Value a)
{
    constexpr int kBitsPerByte = 8;
    Value swapped = 0;
    for (int k = 0; k < std::numeric_limits<Value>::digits / kBitsPerByte; ++k) {
        swapped = static_cast<Value>(swapped << kBitsPerByte | (a & 0xFF));
        a = static_cast<Value>(a >> kBitsPerByte);
    }
    return swapped;
}

// Of 0, both counts are the width.
template <typename Value> constexpr Value CountLeadingZeros(Value a)
{
    return static_cast<Value>(std::countl_zero(a));
}

template <typename Value> constexpr Value CountTrailingZeros(Value a)
{
    return static_cast<Value>(std::countr_zero(a));
}

template <typename Value> constexpr Value PopCount(Value a)
{
    return static_cast<Value>(std::popcount(a));
}

} // namespace tallyvex
