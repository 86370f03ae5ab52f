#include "logic/value/c_literal.h"
#include "logic/value/display_mode.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tallyvex {
namespace {

TEST(CLiteral, IntegerFieldsInEachMode)
{
    const struct
    {
        const char* name;
        std::int64_t value;
        int bits;
        DisplayMode mode;
        const char* literal;
    } cases[] = {
        { "hex byte", 0x44, 8, DisplayMode::Hex, "0x44" },
        { "hex byte keeps its two digits", 0x7, 8, DisplayMode::Hex, "0x07" },
        { "hex word", 0x4344, 16, DisplayMode::Hex, "0x4344" },
        { "hex 32-bit", 0x41424344, 32, DisplayMode::Hex, "0x41424344" },
        { "unsigned byte", 255, 8, DisplayMode::Unsigned, "255" },
        { "unsigned 32-bit within int", 2147483647, 32, DisplayMode::Unsigned, "2147483647" },
        { "unsigned 32-bit just beyond int", 2147483648, 32, DisplayMode::Unsigned, "2147483648u" },
        { "unsigned 32-bit beyond int", 4294967295, 32, DisplayMode::Unsigned, "4294967295u" },
        { "signed byte", 0x80, 8, DisplayMode::Signed, "-128" },
        { "signed word", 0xFFFF, 16, DisplayMode::Signed, "-1" },
        { "signed 32-bit", 0xDEADBEEF, 32, DisplayMode::Signed, "-559038737" },
        { "smallest 32-bit integer", 0x80000000, 32, DisplayMode::Signed, "(-2147483647 - 1)" },
        { "largest 32-bit integer", 0x7FFFFFFF, 32, DisplayMode::Signed, "2147483647" },
        { "unsigned 64-bit beyond int", -1, 64, DisplayMode::Unsigned, "18446744073709551615u" },
        { "signed 64-bit beyond int", 3000000000, 64, DisplayMode::Signed, "3000000000" },
        { "smallest 64-bit integer", INT64_MIN, 64, DisplayMode::Signed,
            "(-9223372036854775807 - 1)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerLiteral(c.value, c.bits, c.mode), c.literal) << c.name;
}

TEST(CLiteral, FloatAsTheShortestTextThatReadsBackWithTheProgramsExponentLetter)
{
    const struct
    {
        const char* name;
        std::uint32_t bits;
        const char* literal;
    } cases[] = {
        { "3.14", 0x4048F5C3, "3.14f" },
        { "one needs a point", 0x3F800000, "1.0f" },
        { "negative zero", 0x80000000, "-0.0f" },
        { "ten to the ten", 0x501502F9, "1E+10f" },
        { "smallest subnormal", 0x00000001, "1E-45f" },
        { "largest finite", 0x7F7FFFFF, "3.4028235E+38f" },
        { "plus infinity", 0x7F800000, "INFINITY" },
        { "minus infinity", 0xFF800000, "-INFINITY" },
        { "the NaN button's NaN", 0x7FC00000, "std::bit_cast<float>(0x7FC00000u)" },
        { "a negative signalling NaN keeps sign and payload", 0xFF800001,
            "std::bit_cast<float>(0xFF800001u)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatLiteral(c.bits), c.literal) << c.name;
}

TEST(CLiteral, CharactersAsAnEscapedString)
{
    EXPECT_EQ(StringLiteral("DCBA"), "\"DCBA\"");
    EXPECT_EQ(StringLiteral("a\"\\"), "\"a\\\"\\\\\"");
    EXPECT_EQ(StringLiteral("\t\n\r"), "\"\\t\\n\\r\"");
    // Octal escapes have three digits, so a following digit is never taken into them.
    EXPECT_EQ(StringLiteral("\x01"
                            "1\xFF\x7F"),
        "\"\\0011\\377\\177\"");
    EXPECT_EQ(StringLiteral(""), "\"\"");
    // No trigraph can form in C17 or C++14: "??/" would be a backslash there.
    EXPECT_EQ(StringLiteral("?\?/"), "\"\\?\\?/\"");
}

TEST(CLiteral, CStringsReadBackAsTheirCodes)
{
    const struct
    {
        const char* name;
        std::string literal;
        std::optional<std::string> codes;
    } cases[] = {
        { "simple escapes", "\"\\'\\\"\\?\\\\\\a\\b\\f\\n\\r\\t\\v\"", "'\"?\\\a\b\f\n\r\t\v" },
        { "octal takes at most three digits", "\"\\1011\"", "A1" },
        { "hex takes every digit", "\"\\x41\"", "A" },
        { "a character of the set", "\"\u20AC\"", "\x80" },
        { "hex beyond a byte", "\"\\x141\"", std::nullopt },
        { "octal beyond a byte", "\"\\777\"", std::nullopt },
        { "unknown escape", "\"\\q\"", std::nullopt },
        { "a lone quote", "\"", std::nullopt },
        { "no quotes", "AB", std::nullopt },
        { "a line inside", "\"A\nB\"", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringLiteralCodes(c.literal), c.codes) << c.name;
}

TEST(CLiteral, BitsAsABinaryLiteral)
{
    EXPECT_EQ(BinaryLiteral(0x80000005), "0b10000000000000000000000000000101");
}

} // namespace
} // namespace tallyvex
