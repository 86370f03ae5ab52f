/*
 * Checks the UTF-8 helpers: encoding and decoding sequences of every length, refusing malformed
 * bytes and counting characters rather than bytes. Excerpt cuts a text to a short single line, and
 * LegibleUtf8 writes code points that cannot be seen or that break the line as their numbers.
 * DecodedUtf8 yields something that tests false on bad input, and Utf8Of writes U+FFFD for a lone
 * surrogate.
 */
#include "logic/charset/utf8_text.h"

#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

TEST(Utf8Text, EncodesAndDecodesEveryLength)
{
    // One character of each encoded length: 1, 2, 3 and 4 bytes.
    const std::u32string characters = U"A\u00A9\u20AC\U0001F600";
    const std::string bytes = "A\xC2\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8Of(characters), bytes);
    EXPECT_EQ(DecodedUtf8(bytes), characters);
    // U+D800 is a surrogate, not a scalar value, so it is written as the three bytes of U+FFFD.
    EXPECT_EQ(Utf8Of(std::u32string(1, char32_t { 0xD800 })), "\xEF\xBF\xBD");
}

TEST(Utf8Text, RefusesMalformedBytes)
{
    // In order: a lone continuation byte, a two-byte lead with nothing after it, overlong forms of
    // two and three bytes, an encoded surrogate, a value above U+10FFFF, a five-byte form, and a
    // byte never used in UTF-8.
    for (const char* bytes : { "\x80", "\xC2", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80",
             "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF" })
        EXPECT_FALSE(DecodedUtf8(bytes)) << bytes;
}

TEST(Utf8Text, CountsCharactersNotBytes)
{
    EXPECT_EQ(CharacterCount(""), 0u);
    // Four characters held in ten bytes.
    EXPECT_EQ(CharacterCount("A\u00A9\u20AC\U0001F600"), 4u);
}

// A refusal quotes a text of any length on one short line, cut between characters.
TEST(Utf8Text, AnExcerptIsShortAndOnOneLine)
{
    const struct
    {
        const char* name;
        std::string text;
        // The most characters the excerpt may hold, the ellipsis included.
        std::size_t characters;
        std::string excerpt;
    } cases[] = {
        { "a short text whole", "0x1F", 5, "0x1F" },
        { "as many characters as allowed whole", "12345", 5, "12345" },
        { "one more cut, the ellipsis taking a place", "123456", 5, "1234\u2026" },
        { "characters of several bytes counted once",
            "\u00E9\u20AC\U0001F600\u00E9\u20AC\U0001F600", 5,
            "\u00E9\u20AC\U0001F600\u00E9\u2026" },
        { "line ends, tab and zero as replacement characters", std::string("1\n2\r\t\0", 6) + "3",
            8, "1\uFFFD2\uFFFD\uFFFD\uFFFD3" },
        { "delete and C1 controls too", "A\x7F\u0085\u00A0B", 8, "A\uFFFD\uFFFD\u00A0B" },
        { "a megabyte cut", std::string(1 << 20, '7'), 3, "77\u2026" },
        { "no room still shows that it was cut", "123", 0, "\u2026" },
    };
    // The ellipsis counts toward the limit, so "123456" at 5 keeps four characters plus U+2026,
    // and a limit of 0 leaves only the ellipsis. Line ends, tab, NUL, delete and C1 controls each
    // become one U+FFFD, while the no-break space is kept.
    for (const auto& c : cases)
        EXPECT_EQ(Excerpt(c.text, c.characters), c.excerpt) << c.name;
}

// Every code point that a person could not see, or that breaks the line, by its number.
TEST(Utf8Text, LegibleLinesNameWhatCannotBeSeen)
{
    const struct
    {
        const char* name;
        std::u32string characters;
        const char* line;
    } cases[] = {
        { "letters and symbols as they are", U"A\u00A9\u20AC\U0001F600",
            "A\u00A9\u20AC\U0001F600" },
        { "a space as it is", U"A B", "A B" },
        { "control codes as their pictures", U"A\t\x1B\x7F", "A\u2409\u241B\u2421" },
        { "a C1 control code", U"\u0085", "[U+0085]" },
        { "line separator", U"\u2028", "[U+2028]" },
        { "paragraph separator", U"\u2029", "[U+2029]" },
        { "no-break space", U"\u00A0", "[U+00A0]" },
        { "soft hyphen", U"\u00AD", "[U+00AD]" },
        { "zero-width space", U"\u200B", "[U+200B]" },
        { "byte order mark", U"\uFEFF", "[U+FEFF]" },
        { "thin space", U"\u2009", "[U+2009]" },
        { "a noncharacter", U"\uFDD0", "[U+FDD0]" },
        { "a plane's last noncharacter", U"\U0010FFFF", "[U+10FFFF]" },
        { "private use", U"\uE000", "[U+E000]" },
        { "private use plane", U"\U000F0000", "[U+F0000]" },
        { "unassigned", U"\u0378", "[U+0378]" },
        { "unassigned beyond the first plane", U"\U0002FFFD", "[U+2FFFD]" },
        { "a variation selector", U"\uFE0F", "[U+FE0F]" },
        { "a letter beyond the first plane", U"\U00010400", "\U00010400" },
    };
    // Controls below U+0080 and delete appear as their control pictures, e.g. tab as U+2409. C1
    // controls, separators, spaces other than U+0020, format characters, noncharacters, private
    // use and unassigned code points appear as [U+hex] with at least four upper-case digits.
    for (const auto& c : cases)
        EXPECT_EQ(LegibleUtf8(c.characters), c.line) << c.name;
}

} // namespace
} // namespace tallyvex
