#pragma once

// What a pattern of a FloatFormat is: its class, its exact value, its neighbours and its ulp,
// all from the format's integer fields. Bits above the format's width are ignored.

#include "logic/value/float_format.h"

#include <cstdint>
#include <optional>

namespace tallyvex {

enum class FloatClass { Zero, Subnormal, Normal, Infinity, NaN };

struct FloatKind
{
    FloatClass kind;
    bool negative;
};

FloatKind Classify(const FloatFormat& format, std::uint64_t pattern);

// A finite value exactly: (negative ? -1 : 1) * significand * 2^exponent. The significand
// holds the hidden bit of a normal number; a zero has significand 0.
struct ExactValue
{
    bool negative;
    std::uint64_t significand;
    int exponent;
};

// The exact value of a finite pattern; nothing for an infinity or NaN.
std::optional<ExactValue> Decode(const FloatFormat& format, std::uint64_t pattern);

// The next pattern towards +infinity, as C's nextafter: from either zero to the smallest
// subnormal, from the smallest negative subnormal to -0. The largest finite value goes to
// +infinity where the format has one and otherwise stays where it is, as does +infinity.
// A NaN gives itself.
std::uint64_t NextUp(const FloatFormat& format, std::uint64_t pattern);
// The next pattern towards -infinity, the mirror of NextUp.
std::uint64_t NextDown(const FloatFormat& format, std::uint64_t pattern);

// The power of two that the last fraction bit of a finite pattern weighs: the gap to the next
// larger magnitude; nothing for an infinity or NaN.
std::optional<int> UlpExponent(const FloatFormat& format, std::uint64_t pattern);

// The format's positive infinity; nothing where it has none.
std::optional<std::uint64_t> InfinityOf(const FloatFormat& format);

// The positive NaN a text "nan" stands for: IEEE's quiet NaN without payload, or the one NaN of
// a format with one a sign; nothing where the format has none.
std::optional<std::uint64_t> QuietNaNOf(const FloatFormat& format);

} // namespace tallyvex
