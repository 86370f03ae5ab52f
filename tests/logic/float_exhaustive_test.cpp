// Every pattern of every small format through the texts and the readers, against an exact
// oracle of decimal digit strings: the shortest text reads back, lies in the pattern's rounding
// interval, and every midpoint between neighbours, and the midpoint nudged each way by far less
// than a double could hold, reads as round-half-even says.

#include "logic/float_oracle.h"
#include "logic/value/float_format.h"
#include "logic/value/float_reading.h"
#include "logic/value/float_text.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

// Checks every finite bit pattern of each small format, comparing the writers and readers with
// each other and with exact answers from the oracle's digit-string arithmetic. One parameterised
// fixture takes a name and a format; its three tests loop over magnitudes below the sign bit, use
// IsFinite to skip infinities and NaNs, and try both signs where the sign matters. The first test
// round-trips the shortest text and places its digits inside the rounding interval. The second
// reads every midpoint between neighbours and its two nudges. The third checks exact digits
// against the oracle's value and round-trips hex texts.
struct NamedFormat
{
    const char* name;
    FloatFormat format;
};

// Takes a pattern with its sign bit cleared. For binary16, allOnes is 0x7FFF and its exponent
// field is 0x7FFF >> 10 = 0x1F, so 0x7C00 (shifted 0x1F) is not finite but 0x7BFF (shifted 0x1E)
// is. In FiniteWithNaN only the single all-ones magnitude is excluded; in FiniteOnly every
// magnitude counts as finite.
bool IsFinite(const FloatFormat& format, std::uint64_t magnitude)
{
    const std::uint64_t allOnes = (std::uint64_t { 1 } << (format.totalBits - 1)) - 1;
    switch (format.special) {
    case SpecialValues::Ieee:
        return magnitude >> format.fractionBits != allOnes >> format.fractionBits;
    case SpecialValues::FiniteWithNaN:
        return magnitude != allOnes;
    case SpecialValues::FiniteOnly:
        return true;
    }
    // Reached only if the format's special field holds a value outside the three cases above.
    return false;
}

class SmallFormatSweep : public testing::TestWithParam<NamedFormat>
{ };

TEST_P(SmallFormatSweep, ShortestTextReadsBackWithinTheRoundingInterval)
{
    const FloatFormat& format = GetParam().format;
    const std::uint64_t signBit = std::uint64_t { 1 } << (format.totalBits - 1);
    // Runs the magnitude up to the sign bit, so sign and magnitude are combined by OR below.
    for (std::uint64_t magnitude = 0; magnitude < signBit; ++magnitude) {
        if (!IsFinite(format, magnitude))
            continue;
        // Both signs, so negative zero is written and read back as well.
        for (const std::uint64_t sign : { std::uint64_t { 0 }, signBit }) {
            const std::uint64_t pattern = sign | magnitude;
            const std::string text = ShortestText(format, pattern);
            const FloatReading reading = ReadDecimalFloat(format, text);
            ASSERT_EQ(reading.status, ReadStatus::Valid) << text;
            ASSERT_EQ(reading.pattern, pattern) << text;
        }
        // Zero has no lower neighbour, and magnitude - 1 would wrap.
        if (magnitude == 0)
            continue;
        // The digits lie between the midpoints to either neighbour; at a midpoint only where
        // the pattern is the even one that a tie goes to.
        const DecimalDigits shortest = ShortestDecimalDigits(format, magnitude);
        // Power of ten of the last digit. For example, digits "3333" with exponent -1 (3.333e-01)
        // give -1 - 4 + 1 = -4, so the digits stand for 3333 × 10^-4.
        const int power10 = shortest.exponent - static_cast<int>(shortest.digits.size()) + 1;
        // The low bit of the pattern is the low bit of the fraction, so an even magnitude is the
        // one that a tie rounds to.
        const bool even = magnitude % 2 == 0;
        // The midpoint between the lower neighbour and this pattern. Its scale is moved onto the
        // decimal side's power, and binary power zero is passed, so the midpoint's digits are
        // compared as they stand.
        const oracle::DecimalText below = oracle::MidpointAbove(format, magnitude - 1);
        const int againstBelow = oracle::CompareDecimalWithBinary(
            shortest.digits, power10 + below.scale, below.digits, 0);
        EXPECT_TRUE(againstBelow > 0 || (even && againstBelow == 0)) << magnitude;
        const oracle::DecimalText above = oracle::MidpointAbove(format, magnitude);
        const int againstAbove = oracle::CompareDecimalWithBinary(
            shortest.digits, power10 + above.scale, above.digits, 0);
        EXPECT_TRUE(againstAbove < 0 || (even && againstAbove == 0)) << magnitude;
    }
}

TEST_P(SmallFormatSweep, MidpointsReadHalfToEvenAndNudgedToTheNearerNeighbour)
{
    const FloatFormat& format = GetParam().format;
    const std::uint64_t signBit = std::uint64_t { 1 } << (format.totalBits - 1);
    // Stops at the first non-finite pattern, so the last lower is the largest finite value. In
    // FiniteOnly formats the loop ends only at the sign bit.
    for (std::uint64_t lower = 0; lower < signBit && IsFinite(format, lower); ++lower) {
        const std::uint64_t upper = lower + 1;
        // Past the largest finite value the upper neighbour is the first value beyond it.
        const bool upperIsBeyond = upper == signBit || !IsFinite(format, upper);
        const oracle::DecimalText midpoint = oracle::MidpointAbove(format, lower);
        for (const std::uint64_t sign : { std::uint64_t { 0 }, signBit }) {
            const std::string signText = sign != 0 ? "-" : "";
            // A reading past the largest finite value must report BeyondLargestFinite and still
            // return the largest finite pattern with the text's sign.
            const auto expectReads = [&](const oracle::DecimalText& decimal, bool toUpper) {
                const std::string text = oracle::Text(signText, decimal);
                const FloatReading reading = ReadDecimalFloat(format, text);
                if (toUpper && upperIsBeyond) {
                    EXPECT_EQ(reading.status, ReadStatus::BeyondLargestFinite) << text;
                    EXPECT_EQ(reading.pattern, sign | lower) << text;
                    return;
                }
                EXPECT_EQ(reading.status, ReadStatus::Valid) << text;
                EXPECT_EQ(reading.pattern, sign | (toUpper ? upper : lower)) << text;
            };
            // An exact midpoint goes to the even neighbour: up when lower is odd. If the odd lower
            // is the largest finite value, that tie lands beyond it.
            expectReads(midpoint, lower % 2 != 0);
            expectReads(oracle::NudgedUp(midpoint), true);
            expectReads(oracle::NudgedDown(midpoint), false);
        }
    }
}

TEST_P(SmallFormatSweep, ExactDecimalDigitsAndHexTextsHoldTheValue)
{
    const FloatFormat& format = GetParam().format;
    const std::uint64_t signBit = std::uint64_t { 1 } << (format.totalBits - 1);
    for (std::uint64_t magnitude = 0; magnitude < signBit; ++magnitude) {
        if (!IsFinite(format, magnitude))
            continue;
        const DecimalDigits exact = ExactDecimalDigits(format, magnitude);
        const oracle::OracleValue value = oracle::ValueOf(format, magnitude);
        const int power10 = exact.exponent - static_cast<int>(exact.digits.size()) + 1;
        EXPECT_EQ(oracle::CompareDecimalWithBinary(
                      exact.digits, power10, std::to_string(value.significand), value.power),
            0)
            << magnitude;
        // The sign bit is set here, so the hex round trip covers the negative patterns.
        const std::string hex = HexFloatText(format, signBit | magnitude);
        const FloatReading reading = ReadHexFloat(format, hex);
        EXPECT_EQ(reading.status, ReadStatus::Valid) << hex;
        EXPECT_EQ(reading.pattern, signBit | magnitude) << hex;
    }
}

// The last four rows are built from their widths (total, exponent and fraction bits) and a
// special-value rule, reaching zero fraction bits and a single exponent bit.
const NamedFormat kSmallFormats[] = {
    { "binary16", kBinary16 },
    { "bfloat16", kBfloat16 },
    { "fp8_E4M3", kFp8E4M3 },
    { "fp8_E5M2", kFp8E5M2 },
    { "fp6_E3M2", kFp6E3M2 },
    { "fp6_E2M3", kFp6E2M3 },
    { "fp4_E2M1_finite", { 4, 2, 1, SpecialValues::FiniteOnly } },
    { "twelve_bits_E6M5_one_NaN", { 12, 6, 5, SpecialValues::FiniteWithNaN } },
    { "three_bits_E1M1_ieee", { 3, 1, 1, SpecialValues::Ieee } },
    { "two_bits_E1M0_finite", { 2, 1, 0, SpecialValues::FiniteOnly } },
};

INSTANTIATE_TEST_SUITE_P(EveryPattern, SmallFormatSweep, testing::ValuesIn(kSmallFormats),
    [](const auto& info) { return std::string(info.param.name); });

#if defined(__FLT16_MAX__)
// A second opinion on binary16 from the compiler's own conversion of a double, which rounds
// once and correctly; the shortest texts and the midpoints are exact or near enough in a double.
TEST(Binary16AgainstCompiler, ShortestTextsAndMidpointsConvertAlike)
{
    // 0x7C00 is binary16's positive infinity, so every magnitude below it is a finite positive
    // value.
    for (std::uint32_t magnitude = 0; magnitude < 0x7C00; ++magnitude) {
        const std::string text = ShortestText(kBinary16, magnitude);
        const auto converted = static_cast<_Float16>(std::strtod(text.c_str(), nullptr));
        EXPECT_EQ(std::bit_cast<std::uint16_t>(converted), magnitude) << text;

        const std::string midpoint = oracle::Text("", oracle::MidpointAbove(kBinary16, magnitude));
        const auto rounded = static_cast<_Float16>(std::strtod(midpoint.c_str(), nullptr));
        const FloatReading reading = ReadDecimalFloat(kBinary16, midpoint);
        // The reader saturates at 0x7BFF and reports BeyondLargestFinite, while the compiler's
        // cast goes to infinity, so the expected pattern is swapped for infinity's.
        const std::uint64_t expected
            = reading.status == ReadStatus::Valid ? reading.pattern : 0x7C00; // the infinity
        EXPECT_EQ(std::bit_cast<std::uint16_t>(rounded), expected) << midpoint;
    }
}
#endif

} // namespace
} // namespace tallyvex
