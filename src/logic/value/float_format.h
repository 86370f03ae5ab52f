#pragma once

// A binary floating-point format described as data: its widths and its rule for the special
// values. Every float function in float_pattern.h, float_text.h and float_reading.h works from
// these integer fields, so a format that no C++ type holds (binary16, the 8- and 6-bit formats
// of machine learning) is as exact as a single or a double. A pattern is held in the low
// `totalBits` bits of a std::uint64_t: the sign at the top, then the biased exponent, then the
// fraction.

#include <cstdint>

namespace tallyvex {

// What the all-ones exponent means.
enum class SpecialValues {
    // IEEE 754: the all-ones exponent holds the infinities (fraction zero) and the NaNs.
    Ieee,
    // No infinities; only the all-ones exponent with the all-ones fraction is NaN, one pattern
    // per sign (the OCP 8-bit E4M3 format).
    FiniteWithNaN,
    // Every pattern is a finite number (the OCP 6-bit formats).
    FiniteOnly,
};

struct FloatFormat
{
    int totalBits;
    int exponentBits;
    int fractionBits;
    SpecialValues special;

    constexpr int Bias() const { return (1 << (exponentBits - 1)) - 1; }
    constexpr std::uint64_t SignBit() const { return std::uint64_t { 1 } << (totalBits - 1); }
    constexpr std::uint64_t MagnitudeMask() const { return SignBit() - 1; }
    constexpr std::uint64_t FractionMask() const
    {
        return (std::uint64_t { 1 } << fractionBits) - 1;
    }
    constexpr std::uint64_t ExponentAllOnes() const
    {
        return (std::uint64_t { 1 } << exponentBits) - 1;
    }
    // The power of two of the last fraction bit of the subnormals and the smallest normals.
    constexpr int LeastPower() const { return 1 - Bias() - fractionBits; }
    // The magnitude bits of the largest finite value; the neighbours stop there.
    constexpr std::uint64_t LargestFinite() const
    {
        switch (special) {
        case SpecialValues::Ieee:
            return (ExponentAllOnes() << fractionBits) - 1;
        case SpecialValues::FiniteWithNaN:
            return MagnitudeMask() - 1;
        case SpecialValues::FiniteOnly:
            return MagnitudeMask();
        }
        return 0;
    }
    // The widths add up, fit a pattern, and keep the exponent's powers within an int and the
    // exact values within a few thousand digits; an exponent of 15 bits is binary128's.
    constexpr bool IsValid() const
    {
        return totalBits >= 2 && totalBits <= 64 && exponentBits >= 1 && exponentBits <= 15
            && fractionBits >= 0 && totalBits == 1 + exponentBits + fractionBits
            && (special != SpecialValues::FiniteWithNaN || exponentBits + fractionBits >= 2);
    }

    friend constexpr bool operator==(const FloatFormat&, const FloatFormat&) = default;
};

inline constexpr FloatFormat kBinary16 { 16, 5, 10, SpecialValues::Ieee };
inline constexpr FloatFormat kBfloat16 { 16, 8, 7, SpecialValues::Ieee };
// NVIDIA's TensorFloat-32: a single's exponent with a half's fraction, 19 bits.
inline constexpr FloatFormat kTensorFloat32 { 19, 8, 10, SpecialValues::Ieee };
inline constexpr FloatFormat kFp8E4M3 { 8, 4, 3, SpecialValues::FiniteWithNaN };
inline constexpr FloatFormat kFp8E5M2 { 8, 5, 2, SpecialValues::Ieee };
inline constexpr FloatFormat kFp6E3M2 { 6, 3, 2, SpecialValues::FiniteOnly };
inline constexpr FloatFormat kFp6E2M3 { 6, 2, 3, SpecialValues::FiniteOnly };
inline constexpr FloatFormat kBinary32 { 32, 8, 23, SpecialValues::Ieee };
inline constexpr FloatFormat kBinary64 { 64, 11, 52, SpecialValues::Ieee };

} // namespace tallyvex
