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
        // A 64-bit field's literal has a 64-bit type wherever an int cannot hold it.
        { "unsigned 64-bit beyond int", -1, 64, DisplayMode::Unsigned, "18446744073709551615ull" },
        { "signed 64-bit beyond int", 3000000000, 64, DisplayMode::Signed, "3000000000LL" },
        { "smallest 64-bit integer", INT64_MIN, 64, DisplayMode::Signed,
            "(-9223372036854775807LL - 1)" },
        { "hex 64-bit", static_cast<std::int64_t>(0xDEADBEEFCAFEBABE), 64, DisplayMode::Hex,
            "0xDEADBEEFCAFEBABEull" },
        { "hex 64-bit keeps its width when its digits would fit an int", 5, 64, DisplayMode::Hex,
            "0x0000000000000005ull" },
        { "unsigned 64-bit within int", 2147483647, 64, DisplayMode::Unsigned, "2147483647" },
        { "unsigned 64-bit that an unsigned int would hold", 2147483648, 64, DisplayMode::Unsigned,
            "2147483648ull" },
        { "unsigned 64-bit, top bit alone", INT64_MIN, 64, DisplayMode::Unsigned,
            "9223372036854775808ull" },
        { "signed 64-bit, minus one", -1, 64, DisplayMode::Signed, "-1" },
        { "signed 64-bit, within int", -2147483647, 64, DisplayMode::Signed, "-2147483647" },
        { "signed 64-bit, whose digits an int cannot hold", -2147483648, 64, DisplayMode::Signed,
            "-2147483648LL" },
        { "largest 64-bit integer", INT64_MAX, 64, DisplayMode::Signed, "9223372036854775807LL" },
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
        EXPECT_EQ(FloatLiteral<Binary32>(c.bits), c.literal) << c.name;

    const struct
    {
        const char* name;
        std::uint64_t bits;
        const char* literal;
    } doubles[] = {
        { "3.14", 0x40091EB851EB851F, "3.14" },
        { "one needs a point", 0x3FF0000000000000, "1.0" },
        { "negative zero", 0x8000000000000000, "-0.0" },
        { "ten to the twenty-two", 0x4480F0CF064DD592, "1E+22" },
        { "far below one", 0x01A56E1FC2F8F359, "1E-300" },
        { "smallest subnormal", 0x0000000000000001, "5E-324" },
        { "largest finite", 0x7FEFFFFFFFFFFFFF, "1.7976931348623157E+308" },
        { "plus infinity", 0x7FF0000000000000, "INFINITY" },
        { "minus infinity", 0xFFF0000000000000, "-INFINITY" },
        { "the NaN arithmetic makes", 0x7FF8000000000000,
            "std::bit_cast<double>(0x7FF8000000000000ull)" },
        { "a negative signalling NaN keeps sign and payload", 0xFFF0000000000001,
            "std::bit_cast<double>(0xFFF0000000000001ull)" },
    };
    for (const auto& c : doubles)
        EXPECT_EQ(FloatLiteral<Binary64>(c.bits), c.literal) << c.name;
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
    EXPECT_EQ(BinaryLiteral<Binary32>(0x80000005), "0b10000000000000000000000000000101");
    EXPECT_EQ(BinaryLiteral<Binary64>(0x8000000000000005),
        "0b1000000000000000000000000000000000000000000000000000000000000101");
}

} // namespace
} // namespace tallyvex
