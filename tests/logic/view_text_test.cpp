/*
 * Checks the text helpers the views use: upper-case hexadecimal padded to a minimum width, plain
 * decimal, and reading a float from four bytes at an offset. SingleToText writes floats with
 * fifteen significant digits and names INF and NAN.
 */
#include "view_text.h"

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
    // A width of 0 still yields one digit for zero.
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
    // From offset 1 the bytes 00 00 80 3F in memory order form 0x3F800000, which is 1.0. The
    // pattern from offset 0, 0x800000EE, shows that the first byte is the least significant.
    EXPECT_EQ(Bytes_to_Single(bytes, 1), 1.0f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Bytes_to_Single(bytes, 0)), 0x800000EEu);
}

struct FloatText
{
    std::uint32_t pattern;
    const char* text;
};

TEST(SingleToText, WritesTheExactValueInGeneralFormWithFifteenDigits)
{
    // Trailing zeros are dropped, and the E form is used when the decimal exponent is below -4 or
    // 15 and above, so 0.0001220703125 stays plain while 9.99999974737875E-05 does not. Both zeros
    // give 0, and a NaN keeps its sign but not its payload.
    const FloatText cases[] = {
        { 0x3F800000, "1" },
        { 0x3FC00000, "1.5" },
        { 0xC0490FDB, "-3.14159274101257" },
        { 0x7F7FFFFF, "3.40282346638529E+38" },
        { 0x00000001, "1.40129846432482E-45" },
        { 0x3DCCCCCD, "0.100000001490116" },
        { 0x39000000, "0.0001220703125" },
        { 0x38D1B717, "9.99999974737875E-05" },
        { 0x58635FA9, "999999986991104" },
        { 0x58800000, "1.12589990684262E+15" },
        { 0x33D6BF95, "1.0000000116861E-07" },
        { 0x00000000, "0" },
        { 0x80000000, "0" },
        { 0x7F800000, "INF" },
        { 0xFF800000, "-INF" },
        { 0x7FC00000, "NAN" },
        { 0xFFFFFFFF, "-NAN" },
        { 0x7F800001, "NAN" },
    };
    for (const FloatText& c : cases)
        EXPECT_EQ(SingleToText(std::bit_cast<float>(c.pattern)), c.text) << std::hex << c.pattern;
}

} // namespace
} // namespace tallyvex
