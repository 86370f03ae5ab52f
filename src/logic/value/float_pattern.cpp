/*
 * Reads and steps the float patterns of any described format using only the integer masks of
 * FloatFormat. Classify splits a pattern into sign, biased exponent and fraction, and compares the
 * magnitude with LargestFinite to find the special values; Decode, NextUp and UlpExponent build on
 * it. NextDown reuses NextUp by flipping the sign bit, so the ordering rules live in one place.
 */
#include "logic/value/float_pattern.h"

namespace tallyvex {

namespace {

// The sign is already masked off, so the bits above the fraction are the biased exponent.
std::uint64_t BiasedOf(const FloatFormat& format, std::uint64_t magnitude)
{
    return magnitude >> format.fractionBits;
}

} // namespace

FloatKind Classify(const FloatFormat& format, std::uint64_t pattern)
{
    const bool negative = (pattern & format.SignBit()) != 0;
    const std::uint64_t magnitude = pattern & format.MagnitudeMask();
    const std::uint64_t biased = BiasedOf(format, magnitude);
    const std::uint64_t fraction = magnitude & format.FractionMask();
    // Every magnitude above the largest finite is special; a FiniteOnly format has none, as its
    // largest finite is the whole mask. For binary16, 0x7C00 is infinity and 0x7C01 is NaN.
    if (magnitude > format.LargestFinite()) {
        const bool infinity = format.special == SpecialValues::Ieee && fraction == 0;
        return { infinity ? FloatClass::Infinity : FloatClass::NaN, negative };
    }
    if (biased != 0)
        return { FloatClass::Normal, negative };
    return { fraction == 0 ? FloatClass::Zero : FloatClass::Subnormal, negative };
}

std::optional<ExactValue> Decode(const FloatFormat& format, std::uint64_t pattern)
{
    const FloatKind kind = Classify(format, pattern);
    if (kind.kind == FloatClass::Infinity || kind.kind == FloatClass::NaN)
        return std::nullopt;
    const std::uint64_t magnitude = pattern & format.MagnitudeMask();
    const std::uint64_t biased = BiasedOf(format, magnitude);
    const std::uint64_t fraction = magnitude & format.FractionMask();
    // Zero and the subnormals use the smallest normals' power without the hidden bit: binary16's
    // LeastPower is 1 - 15 - 10 = -24, so pattern 1 is 2^-24.
    if (biased == 0)
        return ExactValue { kind.negative, fraction, format.LeastPower() };
    // Binary16 0x3C00 has biased 15 and fraction 0, so 1024 · 2^(-24 + 14) = 1.
    const std::uint64_t hiddenBit = format.FractionMask() + 1;
    return ExactValue { kind.negative, fraction | hiddenBit,
        format.LeastPower() + static_cast<int>(biased) - 1 };
}

std::uint64_t NextUp(const FloatFormat& format, std::uint64_t pattern)
{
    // Clears any bits above the format so that the sign and magnitude tests see only the pattern.
    pattern &= format.SignBit() | format.MagnitudeMask();
    const FloatKind kind = Classify(format, pattern);
    const std::uint64_t magnitude = pattern & format.MagnitudeMask();
    if (kind.kind == FloatClass::NaN)
        return pattern;
    // Both zeros step up to the smallest positive subnormal.
    if (kind.kind == FloatClass::Zero)
        return 1;
    if (kind.negative) {
        // -infinity steps to the largest finite; the smallest subnormal to -0.
        if (kind.kind == FloatClass::Infinity)
            return format.SignBit() | format.LargestFinite();
        // For a negative value, a smaller magnitude is larger.
        return pattern - 1;
    }
    if (kind.kind == FloatClass::Infinity)
        return pattern;
    // Only an IEEE format has an infinity above its largest finite; other formats stay put.
    if (magnitude == format.LargestFinite())
        return format.special == SpecialValues::Ieee ? pattern + 1 : pattern;
    return pattern + 1;
}

std::uint64_t NextDown(const FloatFormat& format, std::uint64_t pattern)
{
    // NextDown(+0) flips to -0, steps to 1, then flips to the smallest negative subnormal.
    const std::uint64_t flipped = NextUp(format, pattern ^ format.SignBit());
    return flipped ^ format.SignBit();
}

std::optional<int> UlpExponent(const FloatFormat& format, std::uint64_t pattern)
{
    const std::optional<ExactValue> value = Decode(format, pattern);
    if (!value)
        return std::nullopt;
    return value->exponent;
}

std::optional<std::uint64_t> InfinityOf(const FloatFormat& format)
{
    if (format.special != SpecialValues::Ieee)
        return std::nullopt;
    return format.LargestFinite() + 1;
}

std::optional<std::uint64_t> QuietNaNOf(const FloatFormat& format)
{
    switch (format.special) {
    case SpecialValues::Ieee:
        // Without a fraction an IEEE format's all-ones exponent holds the infinities alone.
        if (format.fractionBits == 0)
            return std::nullopt;
        // For binary16 this is 0x7C00 + 0x200 = 0x7E00.
        return format.LargestFinite() + 1 + (std::uint64_t { 1 } << (format.fractionBits - 1));
    case SpecialValues::FiniteWithNaN:
        return format.MagnitudeMask();
    case SpecialValues::FiniteOnly:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace tallyvex
