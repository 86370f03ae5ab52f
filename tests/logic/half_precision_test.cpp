// A half (binary16) through every float function the program has: each must give the half's
// answer from its description, never the nearest single's. The values are chosen where the two
// differ: 0.1 is 0x2E66 as a half, 65520 lies beyond the largest half, 1e-8 is below half the
// smallest half subnormal.

#include "logic/details/exact_decimal.h"
#include "logic/details/float_details.h"
#include "logic/reading/command_line_value.h"
#include "logic/reading/field_readers.h"
#include "logic/reading/pasted_literal.h"
#include "logic/value/c_literal.h"
#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

// 65488 lies midway between 65472 (0x7BFE) and 65504 (0x7BFF) and goes to the even 0x7BFE. 3e-8 is
// above 2^-25, half the smallest subnormal, so it rounds up to 0x0001. "1E-" reads as the 1 before
// the unfinished exponent.
TEST(HalfPrecision, TheFloatFieldReaderRoundsToTheHalf)
{
    const struct
    {
        const char* name;
        const char* text;
        std::uint16_t bits;
    } cases[] = {
        { "0.1 to the nearest half", "0.1", 0x2E66 },
        { "a half's largest", " +65504 ", 0x7BFF },
        { "the midpoint below the largest, to even", "65488", 0x7BFE },
        { "beyond the largest reads 0", "65520", 0x0000 },
        { "below half the smallest subnormal", "-1e-8", 0x8000 },
        { "above half the smallest subnormal", "3e-8", 0x0001 },
        { "an exponent being typed", "1E-", 0x3C00 },
        { "infinity", "-INF", 0xFC00 },
        { "NaN", "NAN", 0x7E00 },
        { "not one number", "1.2.3", 0x0000 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToFloatBits<Binary16>(c.text), c.bits) << c.name;
    // Formats without infinities or NaNs read those words as the field reads the unreadable.
    EXPECT_EQ(StringToFloatBits(kFp8E4M3, "INF"), 0u);
    // In E4M3, -NAN reads as 0xFF with every bit set; in E3M2, 28 sets every bit but the sign.
    EXPECT_EQ(StringToFloatBits(kFp8E4M3, "-NAN"), 0xFFu);
    EXPECT_EQ(StringToFloatBits(kFp6E3M2, "NAN"), 0u);
    EXPECT_EQ(StringToFloatBits(kFp6E3M2, "28"), 0x1Fu);
}

TEST(HalfPrecision, TheCommandLineReadsTheHalfAndRefusesBeyondIt)
{
    const struct
    {
        const char* name;
        const char32_t* text;
        std::uint16_t bits;
    } cases[] = {
        { "0.1", U"0.1", 0x2E66 },
        { "largest", U"65504.0", 0x7BFF },
        { "to zero with its sign", U"-1e-8", 0x8000 },
        { "negative NaN", U"-nan", 0xFE00 },
        { "hex pattern", U"0x3C00", 0x3C00 },
    };
    for (const auto& c : cases) {
        // A hex form is read as the pattern itself, so 0x3C00 gives 0x3C00 rather than the half
        // nearest 15360.
        const auto value = ReadCommandLineValue<Binary16>(c.text, std::nullopt);
        EXPECT_TRUE(value.ok()) << c.name << ": " << value.error;
        EXPECT_EQ(value.pattern, c.bits) << c.name;
    }
    // Unlike the field reader, which reads 65520 as 0, the command line refuses it with an error,
    // and it also refuses a hex pattern wider than 16 bits.
    EXPECT_EQ(ReadCommandLineValue<Binary16>(U"65520.0", std::nullopt).error,
        "is beyond the range of a half-precision float");
    EXPECT_EQ(
        ReadCommandLineValue<Binary16>(U"0x10000", std::nullopt).error, "has more than 16 bits");
}

TEST(HalfPrecision, APasteLandsAsTheHalfReadsIt)
{
    const struct
    {
        const char* name;
        const char* pasted;
        const char* lands;
    } cases[] = {
        { "decimal as written", "0.1", "0.1" },
        { "hex float as the field's shortest text", "0x1.ffcp15", "65500" },
        { "a subnormal's shortest", "0x1p-24", "6E-08" },
        { "negative zero keeps its sign", "-0x0p+0", "-0" },
    };
    for (const auto& c : cases) {
        // A pasted number lands as the field's shortest text for the half, so 0x1.ffcp15, which is
        // 65504, lands as 65500; exactBits stays unset.
        const PasteReadingOf<std::uint16_t> reading = PastedFloat<Binary16>(c.pasted);
        EXPECT_EQ(reading.lands, c.lands) << c.name << ": " << reading.refusal;
        EXPECT_FALSE(reading.exactBits) << c.name;
    }
    EXPECT_NE(PastedFloat<Binary16>("1e5").refusal.find("beyond the half range (largest 65500)"),
        std::string::npos);
    // A bit_cast spelling is taken as the exact pattern, keeping a NaN payload that no number
    // could give.
    EXPECT_EQ(PastedFloat<Binary16>("std::bit_cast<_Float16>(0x7E01u)").exactBits, 0x7E01);
}

TEST(HalfPrecision, TextsAndLiteralsOfTheHalf)
{
    // Gives every digit of the half's value: the half nearest 0.1 is 0.0999755859375, and the
    // smallest subnormal is 2^-24.
    EXPECT_EQ(ExactDecimal(kBinary16, 0x2E66), "0.0999755859375");
    EXPECT_EQ(ExactDecimal(kBinary16, 0x0001), "5.9604644775390625E-08");
    const struct
    {
        const char* name;
        std::uint16_t bits;
        const char* literal;
    } cases[] = {
        { "one", 0x3C00, "1.0f16" },
        { "0.1", 0x2E66, "0.1f16" },
        { "largest", 0x7BFF, "65500.0f16" },
        { "smallest subnormal", 0x0001, "6E-08f16" },
        { "negative zero", 0x8000, "-0.0f16" },
        { "minus infinity", 0xFC00, "-INFINITY" },
        { "NaN", 0x7E00, "std::bit_cast<_Float16>(static_cast<unsigned short>(0x7E00u))" },
    };
    // Numbers take the f16 suffix with their shortest text; infinity is spelled INFINITY and a NaN
    // as a bit_cast so its pattern survives.
    for (const auto& c : cases)
        EXPECT_EQ(FloatLiteral<Binary16>(c.bits), c.literal) << c.name;
    // C has no type for bfloat16 or the 8-bit floats.
    EXPECT_EQ(FloatLiteral(kBfloat16, 0x3F80), "");
    EXPECT_EQ(FloatLiteral(kFp8E4M3, 0x38), "");
}

TEST(HalfPrecision, TheDetailsStepAndMeasureInHalves)
{
    // The exponent is the field minus the bias of 15. At 65504 one step is 32 (2^5), so the next
    // value below, 65472, appears as its shortest text 65470.
    EXPECT_EQ(FloatDetails<Binary16>(0x7BFF),
        "Class: normal\nSign: 0 (positive)\nExponent: 30 − 15 = 15\nFraction: 0x3FF\n"
        "Exact value: 65504\nHex float (C form): 0x1.FFCp+15\n"
        "Next below: 65470; next above: INF\nOne ulp: 32 (2^5)\n");
    // An all-ones exponent with fraction 0x001 and the quiet bit clear is signalling, and the NaN
    // gets payload lines in place of value lines.
    EXPECT_EQ(FloatDetails<Binary16>(0x7C01),
        "Class: signalling NaN\nSign: 0 (positive)\nExponent: 31 (all ones)\n"
        "Fraction: 0x001\nPayload: 0x001, quiet bit 0 (signalling)\n");
}

} // namespace
} // namespace tallyvex
