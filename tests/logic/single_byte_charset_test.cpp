#include "logic/charset/single_byte_charset.h"

#include <gtest/gtest.h>
#include <set>

namespace tallyvex {
namespace {

TEST(SingleByteCharset, EveryCodeFromOneTo255ReadsBackAsItself)
{
    // Starts at 1 because code 0 is covered by the distinctness test and by reading U'\0' back as
    // 0 below.
    for (int code = 1; code <= 255; ++code) {
        const char32_t shown = CharacterOfCode(static_cast<std::uint8_t>(code));
        EXPECT_EQ(CodeOfCharacter(shown), code) << code;
        EXPECT_FALSE(shown < 0x20 || (shown >= 0x7F && shown < 0xA0) || shown == 0xAD)
            << "code " << code << " is shown by a visible character";
    }
}

TEST(SingleByteCharset, NoTwoCodesAreShownAlike)
{
    std::set<char32_t> shown;
    for (int code = 0; code <= 255; ++code)
        EXPECT_TRUE(shown.insert(CharacterOfCode(static_cast<std::uint8_t>(code))).second) << code;
}

struct StandIn
{
    const char* name;
    std::uint8_t code;
    char32_t shown;
};

// Bytes that fonts draw as nothing are shown by stand-ins; the characters they stand for still
// read as the same bytes when pasted.
TEST(SingleByteCharset, InvisibleBytesHaveStandInsThatReadBackAsThem)
{
    const StandIn standIns[] = {
        { "start of heading", 0x01, U'␁' },
        { "tab", 0x09, U'␉' },
        { "unit separator", 0x1F, U'␟' },
        { "delete", 0x7F, U'␡' },
        { "unassigned 0x81", 0x81, U'␢' },
        { "unassigned 0x8D", 0x8D, U'␣' },
        { "unassigned 0x8F", 0x8F, U'␤' },
        { "unassigned 0x90", 0x90, U'␥' },
        { "unassigned 0x9D", 0x9D, U'␦' },
        { "soft hyphen", 0xAD, U'⸗' },
    };
    for (const StandIn& standIn : standIns) {
        EXPECT_EQ(CharacterOfCode(standIn.code), standIn.shown) << standIn.name;
        EXPECT_EQ(CodeOfCharacter(standIn.shown), standIn.code) << standIn.name;
        EXPECT_EQ(CodeOfCharacter(standIn.code), standIn.code) << standIn.name;
    }
}

TEST(SingleByteCharset, FollowsWindows1252)
{
    EXPECT_EQ(CharacterOfCode('A'), U'A');
    EXPECT_EQ(CharacterOfCode(0x80), U'€');
    EXPECT_EQ(CharacterOfCode(0x9F), U'Ÿ');
    EXPECT_EQ(CharacterOfCode(0xE9), U'é');
    EXPECT_EQ(CodeOfCharacter(U'\0'), 0);
}

TEST(SingleByteCharset, CharactersOutsideTheSetReadAsQuestionMarks)
{
    // Each character gives one '?', the emoji included. U+0080 is refused because byte 0x80 shows
    // as the euro sign, and U+2420 is a control picture that stands in for no byte here.
    EXPECT_EQ(CodesOfText(U"Ω中😀\u0080\u2420"), "?????");
    // The literal is split after \x80 so that the b is not taken as a further hex digit of the
    // escape.
    EXPECT_EQ(CodesOfText(U"A€b"),
        "A\x80"
        "b");
    EXPECT_EQ(TextOfCodes("A\x80"), U"A€");
}

} // namespace
} // namespace tallyvex
