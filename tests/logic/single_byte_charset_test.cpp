#include "single_byte_charset.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

TEST(SingleByteCharset, EveryCodeFromOneTo255ReadsBackAsItself)
{
    for (int code = 1; code <= 255; ++code) {
        const char32_t shown = CharacterOfCode(static_cast<std::uint8_t>(code));
        EXPECT_EQ(CodeOfCharacter(shown), code) << code;
        EXPECT_FALSE(shown < 0x20 || shown == 0x7F) << "code " << code << " is visible";
    }
}

TEST(SingleByteCharset, FollowsWindows1252)
{
    EXPECT_EQ(CharacterOfCode('A'), U'A');
    EXPECT_EQ(CharacterOfCode(0x80), U'€');
    EXPECT_EQ(CharacterOfCode(0x9F), U'Ÿ');
    EXPECT_EQ(CharacterOfCode(0xE9), U'é');
    EXPECT_EQ(CharacterOfCode(0x81), U'\u0081');
    EXPECT_EQ(CharacterOfCode(0x09), U'␉');
    EXPECT_EQ(CodeOfCharacter(U'\t'), 9);
    EXPECT_EQ(CodeOfCharacter(U'\0'), 0);
}

TEST(SingleByteCharset, CharactersOutsideTheSetReadAsQuestionMarks)
{
    EXPECT_EQ(CodesOfText(U"Ω中😀\u0080\u2420"), "?????");
    EXPECT_EQ(CodesOfText(U"A€b"),
        "A\x80"
        "b");
    EXPECT_EQ(TextOfCodes("A\x80"), U"A€");
}

} // namespace
} // namespace tallyvex
