#include "logic/float_texts.h"
#include "logic/value/field_texts.h"

#include <array>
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

TEST(BytesToSingle, ReadsFourBytesInMemoryOrderFromTheAddress)
{
    const std::array<std::uint8_t, 6> bytes { 0xEE, 0x00, 0x00, 0x80, 0x3F, 0xEE };
    EXPECT_EQ(Bytes_to_Single(bytes, 1), 1.0f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Bytes_to_Single(bytes, 0)), 0x800000EEu);
}

TEST(SingleToText, WritesTheExactValueInGeneralFormWithFifteenDigits)
{
    for (const testing::FloatText& c : testing::FloatTexts)
        EXPECT_EQ(SingleToText(std::bit_cast<float>(c.pattern)), c.text) << std::hex << c.pattern;
}

} // namespace
} // namespace tallyvex
