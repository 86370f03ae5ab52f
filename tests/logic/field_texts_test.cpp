#include "logic/float_texts.h"
#include "logic/value/field_texts.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

TEST(DecToHex, WritesUpperCaseDigitsPaddedToTheWidth)
{
    EXPECT_EQ(DecToHex(0, 2), "00");
    EXPECT_EQ(DecToHex(7, 2), "07");
    EXPECT_EQ(DecToHex(0xAB, 2), "AB");
    EXPECT_EQ(DecToHex(0x1F, 4), "001F");
    EXPECT_EQ(DecToHex(4294967295, 8), "FFFFFFFF");
    EXPECT_EQ(DecToHex(0x123, 2), "123") << "a wider value is not cut";
    EXPECT_EQ(DecToHex(0, 0), "0");
    EXPECT_EQ(DecToHex(0x1F, 70), std::string(68, '0') + "1F") << "wider than 64 binary digits";
}

TEST(DecimalText, IsPlain)
{
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(4294967295), "4294967295");
    EXPECT_EQ(DecimalText(-2147483648), "-2147483648");
}

TEST(IntegerText, WritesAnyRadixWithItsSign)
{
    EXPECT_EQ(IntegerText(255, 16), "FF");
    EXPECT_EQ(IntegerText(-8, 8), "-10");
    EXPECT_EQ(IntegerText(5, 2), "101");
    EXPECT_EQ(IntegerText(35, 36), "Z");
    EXPECT_EQ(IntegerText(INT64_MIN, 10), "-9223372036854775808");
}

// Each mode writes a field of any width from its bits: hex padded to the field's digits, the
// decimal modes as the unsigned or two's-complement number.
TEST(NumberText, WritesTheFieldsBitsInTheMode)
{
    const struct
    {
        std::int64_t bits;
        int width;
        DisplayMode mode;
        const char* text;
    } cases[] = {
        { 0x7, 8, DisplayMode::Hex, "07" },
        { 0xFF, 8, DisplayMode::Signed, "-1" },
        { 0x80, 8, DisplayMode::Unsigned, "128" },
        { 0x8000, 16, DisplayMode::Signed, "-32768" },
        { 0x1F, 32, DisplayMode::Hex, "0000001F" },
        { 0xFFFFFFFF, 32, DisplayMode::Unsigned, "4294967295" },
        { 0x80000000, 32, DisplayMode::Signed, "-2147483648" },
        { 0x7FFFFFFF, 32, DisplayMode::Signed, "2147483647" },
        { 0x1F, 64, DisplayMode::Hex, "000000000000001F" },
        { -1, 64, DisplayMode::Unsigned, "18446744073709551615" },
        { -1, 64, DisplayMode::Signed, "-1" },
        { INT64_MIN, 64, DisplayMode::Signed, "-9223372036854775808" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.bits, c.width, c.mode), c.text) << c.text;
}

TEST(SingleToText, WritesTheExactValueInGeneralFormWithFifteenDigits)
{
    for (const testing::FloatText& c : testing::FloatTexts)
        EXPECT_EQ(SingleToText(std::bit_cast<float>(c.pattern)), c.text) << std::hex << c.pattern;
}

} // namespace
} // namespace tallyvex
