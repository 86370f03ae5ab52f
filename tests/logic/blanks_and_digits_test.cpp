/*
 * Checks the reading helpers: trimming blanks, the value of one digit in a radix, how far a run of
 * digits goes, and taking grouping separators out of a number. Some helpers accept both byte text
 * and UTF-32 text, as the U"" arguments show. Cases stand alone, so the order of calls does not
 * matter.
 */
#include "logic/reading/blanks_and_digits.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace tallyvex {
namespace {

// Only space, tab, CR and LF count as blanks, and only at the two ends; blanks inside stay. Text
// that is all blanks, or empty, gives "".
TEST(Blanks, AreSpacesTabsAndLineEndsAroundTheText)
{
    EXPECT_EQ(WithoutBlanks(" \t\r\n12 3\r\n\t "), "12 3");
    EXPECT_EQ(WithoutBlanks(" \t\r\n"), "");
    EXPECT_EQ(WithoutBlanks(""), "");
    // A vertical tab or a form feed in pasted text is no blank: it is refused, not read.
    EXPECT_EQ(WithoutBlanks("\v1\f"), "\v1\f");
    // A UTF-8 no-break space is not trimmed; it is left for the separator rules.
    EXPECT_EQ(WithoutBlanks("\xC2\xA0"
                            "1"),
        "\xC2\xA0"
        "1")
        << "a no-break space is a separator";
    // SkipBlanks gives the index of the first non-blank at or after the start: from 0 in "  x "
    // that is 2, and from 3 it is 4, the end of the text.
    EXPECT_EQ(SkipBlanks("  x ", 0), 2u);
    EXPECT_EQ(SkipBlanks("  x ", 3), 4u);
}

// A digit counts only if its value is below the radix. Letters in either case count up from 10, so
// 'z' is 35 in radix 36. Characters outside ASCII are never digits.
TEST(Digits, HaveTheValueOfTheirRadixInEitherCase)
{
    EXPECT_EQ(DigitValue('7', 8), 7);
    EXPECT_EQ(DigitValue('8', 8), std::nullopt);
    EXPECT_EQ(DigitValue('f', 16), 15);
    EXPECT_EQ(DigitValue('F', 16), 15);
    EXPECT_EQ(DigitValue('G', 16), std::nullopt);
    EXPECT_EQ(DigitValue('z', 36), 35);
    EXPECT_EQ(DigitValue('1', 2), 1);
    EXPECT_EQ(DigitValue('2', 2), std::nullopt);
    EXPECT_EQ(DigitValue('\xB2', 10), std::nullopt) << "a superscript two is no digit";
    EXPECT_EQ(DigitValue(U'\uFF11', 10), std::nullopt) << "nor a full-width one";
}

// The radix is 10 unless given, which is why "12a4" stops at 2. The last argument caps the run at
// 3 digits, and "1284" stops early at the '8', which is not an octal digit.
TEST(Digits, RunUpToTheFirstOtherCharacterOrTheLimit)
{
    EXPECT_EQ(DigitsEnd("12a4", 0), 2u);
    EXPECT_EQ(DigitsEnd("12a4", 0, 16), 4u);
    EXPECT_EQ(DigitsEnd("x12", 0), 0u);
    EXPECT_EQ(DigitsEnd("x12", 1), 3u);
    EXPECT_EQ(DigitsEnd("x12", 9), 9u) << "a start beyond the text stays";
    EXPECT_EQ(DigitsEnd(U"1234", 0, 8, 3), 3u) << "an octal escape takes three digits";
    EXPECT_EQ(DigitsEnd(U"1284", 0, 8, 3), 2u);
}

// Gives the digits with separators taken out, or nullopt if the text is refused. Code separators,
// '_' and the quote, may stand between any two digits, but never first, last or doubled. Written
// decimal separators need a first group of 1 to 3 digits and then groups of exactly 3. Hex takes
// spaces in any grouping but no comma, and mixing '_' with a space is refused.
TEST(Digits, GroupedBySingleSeparatorsBetweenDigits)
{
    const struct
    {
        const char* name;
        std::string_view text;
        int radix;
        bool written; // people's separators too, not only code's
        // nullopt marks text that is refused, not just text with no separators.
        std::optional<std::string> digits;
    } cases[] = {
        { "plain digits", "0123", 10, false, "0123" },
        { "code's underscore anywhere", "1_2_345", 10, false, "12345" },
        { "code's quote", "FF'FF", 16, false, "FFFF" },
        { "binary digits only", "10_2", 2, false, std::nullopt },
        { "no separator first", "_1", 10, false, std::nullopt },
        { "no separator last", "1_", 10, false, std::nullopt },
        { "no two separators together", "1__2", 10, false, std::nullopt },
        { "nothing is no number", "", 10, false, std::nullopt },
        { "no comma in code", "1,000", 10, false, std::nullopt },
        { "commas join groups of three", "12,345,678", 10, true, "12345678" },
        { "a comma's groups are three digits", "1,00", 10, true, std::nullopt },
        { "the first group is one to three digits", "1234,567", 10, true, std::nullopt },
        { "thin spaces join groups of three", "1\u2009000", 10, true, "1000" },
        { "no-break spaces too", "1\u00A0000\u202F000", 10, true, "1000000" },
        { "hex takes spaces in any grouping", "DEAD BEEF", 16, true, "DEADBEEF" },
        { "hex takes no comma", "DE,AD", 16, true, std::nullopt },
        { "a space asks for groups of three throughout", "1_0 000", 10, true, std::nullopt },
    };
    for (const auto& c : cases) {
        // The row's written flag picks between the separators people write and those code uses.
        const auto digits = c.written ? GroupedDigits(c.text, c.radix, WrittenSeparators)
                                      : GroupedDigits(c.text, c.radix, CodeSeparators);
        EXPECT_EQ(digits, c.digits) << c.name;
    }
}

} // namespace
} // namespace tallyvex
