#include "logic/float_texts.h"
#include "logic/value/field_texts.h"

#include <bit>
#include <gtest/gtest.h>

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
}

TEST(DecimalText, IsPlain)
{
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(4294967295), "4294967295");
    EXPECT_EQ(DecimalText(-2147483648), "-2147483648");
}

TEST(SingleToText, WritesTheExactValueInGeneralFormWithFifteenDigits)
{
    for (const testing::FloatText& c : testing::FloatTexts)
        EXPECT_EQ(SingleToText(std::bit_cast<float>(c.pattern)), c.text) << std::hex << c.pattern;
}

} // namespace
} // namespace tallyvex
