/*
 * Checks the texts a value field writes: hexadecimal and decimal integers, integers in any radix,
 * a field's bits in each display mode, and single and double floats. The integer cases pin
 * padding, sign and field width. The float cases pin the single's fifteen-digit general form and
 * the double's shortest round-tripping digits, including zeros, infinities and NaNs. The
 * TurkishLocale fixture reruns texts with capital letters under a locale that changes case rules.
 * A seeded random sweep reads 200000 double texts back with std::from_chars and compares their
 * digits with std::to_chars.
 */
#include "logic/c_locale.h"
#include "logic/float_texts.h"
#include "logic/value/field_texts.h"
#include "round_trips.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace tallyvex {
namespace {

using testing::TurkishLocale;

TEST(DecToHex, WritesUpperCaseDigitsPaddedToTheWidth)
{
    EXPECT_EQ(DecToHex(0, 2), "00");
    EXPECT_EQ(DecToHex(7, 2), "07");
    EXPECT_EQ(DecToHex(0xAB, 2), "AB");
    EXPECT_EQ(DecToHex(0x1F, 4), "001F");
    EXPECT_EQ(DecToHex(4294967295, 8), "FFFFFFFF");
    // The width is only a minimum: 0x123 needs three hex digits, so with a width of 2 all three
    // are still written.
    EXPECT_EQ(DecToHex(0x123, 2), "123") << "a wider value is not cut";
    // A width of 0 still gives one digit for zero, so the text is never empty.
    EXPECT_EQ(DecToHex(0, 0), "0");
    // Padding has no cap at the 16 digits a 64-bit value can need: 70 minus the two digits of 0x1F
    // leaves 68 zeros.
    EXPECT_EQ(DecToHex(0x1F, 70), std::string(68, '0') + "1F") << "wider than 64 binary digits";
}

TEST(DecimalText, IsPlain)
{
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(4294967295), "4294967295");
    // The most negative 32-bit value keeps its sign and all ten digits.
    EXPECT_EQ(DecimalText(-2147483648), "-2147483648");
}

TEST(IntegerText, WritesAnyRadixWithItsSign)
{
    EXPECT_EQ(IntegerText(255, 16), "FF");
    // A negative number is written as a minus sign and its magnitude in the radix, not as a
    // two's-complement pattern: 8 in base 8 is 10.
    EXPECT_EQ(IntegerText(-8, 8), "-10");
    EXPECT_EQ(IntegerText(5, 2), "101");
    // Radix 36 runs its digits through the letters, and 35 is its last digit, Z.
    EXPECT_EQ(IntegerText(35, 36), "Z");
    // The magnitude of INT64_MIN has no positive int64_t, so this is the one value whose sign and
    // digits cannot come from negating it first.
    EXPECT_EQ(IntegerText(INT64_MIN, 10), "-9223372036854775808");
}

// Each mode writes a field of any width from its bits: hex padded to the field's digits, the
// decimal modes as the unsigned or two's-complement number.
TEST(NumberText, WritesTheFieldsBitsInTheMode)
{
    // Each case holds the field's bits in an int64_t, the field's width in bits, the display mode
    // and the expected text.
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
    // Signed mode reads the field's top bit as the sign: 0xFF in 8 bits is 255 − 256 = −1, while
    // Unsigned reads 0x80 as 128. At width 64, -1 in Unsigned mode is 2^64 − 1 =
    // 18446744073709551615.
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.bits, c.width, c.mode), c.text) << c.text;
}

TEST(SingleToText, WritesTheExactValueInGeneralFormWithFifteenDigits)
{
    // Patterns and expected texts come from the shared testing::FloatTexts table; each pattern is
    // bit_cast to a float, and on failure the pattern is printed in hex.
    for (const testing::FloatText& c : testing::FloatTexts)
        EXPECT_EQ(SingleToText<Binary32>(std::bit_cast<float>(c.pattern)), c.text)
            << std::hex << c.pattern;
}

TEST(DoubleToText, WritesTheShortestDigitsInTheSinglesNotation)
{
    // The cases cross the switch between plain and exponent form: 0.0001 is plain but 1E-05 is
    // not, and 999999999999999.9 is plain but 1E+15 is not. The exponent has a sign and at least
    // two digits.
    const struct
    {
        std::uint64_t pattern;
        const char* text;
    } cases[] = {
        { 0x3FF0000000000000, "1" },
        { 0x3FB999999999999A, "0.1" },
        { 0x3FD5555555555555, "0.3333333333333333" },
        { 0xC00921FB54442D18, "-3.141592653589793" },
        { 0x3FF0000000000001, "1.0000000000000002" },
        { 0x7FEFFFFFFFFFFFFF, "1.7976931348623157E+308" },
        { 0x0000000000000001, "5E-324" }, // 4.9E-324 in 17 digits: one reads back
        { 0x0010000000000000, "2.2250738585072014E-308" },
        { 0x3F1A36E2EB1C432D, "0.0001" },
        { 0x3EE4F8B588E368F1, "1E-05" },
        { 0x430C6BF526340000, "1E+15" },
        { 0x430C6BF52633FFFF, "999999999999999.9" },
        { 0x4341C37937E08000, "1E+16" },
        { 0x4340000000000001, "9.007199254740994E+15" },
        { 0xC3E0000000000000, "-9.223372036854776E+18" },
        { 0x0000000000000000, "0" },
        { 0x8000000000000000, "0" },
        { 0x7FF0000000000000, "INF" },
        { 0xFFF0000000000000, "-INF" },
        { 0x7FF8000000000000, "NAN" },
        { 0xFFF8000000000001, "-NAN" },
    };
    // Both zeros write 0, so negative zero loses its sign. A NaN keeps its sign, as -NAN for
    // 0xFFF8000000000001.
    for (const auto& c : cases)
        EXPECT_EQ(DoubleToText(std::bit_cast<double>(c.pattern)), c.text) << std::hex << c.pattern;
}

// The toolkit sets the C library's locale from the user's, and a Turkish one has no ASCII
// capital for i: the texts keep theirs.
TEST_F(TurkishLocale, FieldTextsKeepTheirCapitals)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(SingleToText<Binary32>(kInfinity), "INF");
    EXPECT_EQ(SingleToText<Binary32>(-kInfinity), "-INF");
    EXPECT_EQ(SingleToText<Binary32>(std::numeric_limits<float>::quiet_NaN()), "NAN");
    // 1e20F is not exactly 10^20; fifteen digits show the float's own value, 1.00000002004088E+20.
    EXPECT_EQ(SingleToText<Binary32>(1e20F), "1.00000002004088E+20");
    EXPECT_EQ(DoubleToText(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(DoubleToText(1e300), "1E+300");
    // Hex digits from IntegerText stay upper case under this locale as well.
    EXPECT_EQ(IntegerText(0xABCDEF, 16), "ABCDEF");
}

// Every finite double's text reads back as the same double, with the digits of the C++
// library's shortest form.
TEST(DoubleToText, ReadsBackAsTheSameDoubleWithTheShortestDigits)
{
    // A fixed seed makes every run test the same 200000 patterns.
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t pattern = random();
        const double value = std::bit_cast<double>(pattern);
        // Non-finite values have no digits to compare, and a zero's text would not keep the sign
        // bit of negative zero.
        if (!std::isfinite(value) || value == 0)
            continue;
        const std::string text = DoubleToText(value);
        double read = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        // from_chars must take the whole text, so no trailing character is left unread.
        ASSERT_TRUE(error == std::errc {} && end == text.data() + text.size()) << text;
        // Comparing bit patterns, not values, makes even the lowest significand bit count.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read), pattern) << text;
        std::array<char, 32> shortest {};
        // to_chars with only a format and no precision gives the shortest digits that read back as
        // the same double; the scientific form leaves just the digits and the exponent to compare.
        const char* const shortestEnd
            = std::to_chars(shortest.begin(), shortest.end(), value, std::chars_format::scientific)
                  .ptr;
        const std::string digits = round_trips::SignificantDigits(text);
        // Both texts go through round_trips::SignificantDigits, so DoubleToText must choose the
        // same digits as to_chars even when it writes the plain form.
        ASSERT_EQ(digits, round_trips::SignificantDigits({ shortest.begin(), shortestEnd }))
            << text;
        // Seventeen significant digits are enough for any double, so a longer text would carry
        // digits it does not need.
        ASSERT_LE(digits.size(), 17u) << text;
    }
}

} // namespace
} // namespace tallyvex
