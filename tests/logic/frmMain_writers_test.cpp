/*
 * Tests the writers that put a number into the bits (LongToBin, ByteToBin, WordToBin, FloatToBin)
 * and the fields that feed them as keys are typed or text is pasted. A field's value follows every
 * key while its text stays as typed until the field is left. A character paste that is too long is
 * refused whole, and a huge pasted text must leave the views agreeing with the bits.
 */
#include "logic/fake_form_fixture.h"
#include "logic/hostile_text.h"

namespace tallyvex::testing {
namespace {

// LongToBin takes ten-thousandths and keeps the low 32 bits of the rounded number, so 2147483648
// and -2147483648 both give 0x80000000.
TEST_F(FakeFormTest, LongToBinLeavesTheTwosComplementPatternOfEveryInteger)
{
    const struct
    {
        std::int64_t value;
        std::uint32_t pattern;
    } cases[] = {
        { -2147483648, 0x80000000 },
        { -1, 0xFFFFFFFF },
        { 0, 0 },
        { 2147483647, 0x7FFFFFFF },
        { 2147483648, 0x80000000 },
        { 4294967295, 0xFFFFFFFF },
        { 305419896, 0x12345678 },
    };
    for (const auto& c : cases) {
        form.LongToBin(c.value * 10000);
        EXPECT_EQ(Value(), c.pattern) << c.value;
    }
}

// Halves go to the even neighbour: 5000 gives 0, 15000 gives 2, -15000 gives -2 (0xFFFFFFFE);
// 25001 is just above 2.5 and gives 3.
TEST_F(FakeFormTest, LongToBinRoundsHalvesToEven)
{
    const struct
    {
        std::int64_t tenThousandths;
        std::uint32_t pattern;
    } cases[] = {
        { 5000, 0 }, { 15000, 2 }, { 25001, 3 }, { -5000, 0 }, { -15000, 0xFFFFFFFE },
        { -4000, 0 }, // -0.4 rounds to zero: no sign bit
        { 21474836475000, 0x80000000 }, // 2147483647.5 rounds up to 2147483648
        { 21474836474000, 0x7FFFFFFF }, // 2147483647.4 rounds down, below the top bit
    };
    for (const auto& c : cases) {
        // A nonzero start shows that a zero result was written, not left over.
        SetValue(0x5A5A5A5A);
        form.LongToBin(c.tenThousandths);
        EXPECT_EQ(Value(), c.pattern) << c.tenThousandths;
    }
}

// ByteToBin and WordToBin take a number and an index; -1 at byte 2 turns only bits 16 to 23 to FF,
// while FloatToBin replaces all 32 bits.
TEST_F(FakeFormTest, ByteWordAndFloatWritersSetOnlyTheirBits)
{
    SetValue(0x12345678);
    form.ByteToBin(-1, 2);
    EXPECT_EQ(Value(), 0x12FF5678u);
    form.ByteToBin(-128, 0);
    EXPECT_EQ(Value(), 0x12FF5680u);
    form.WordToBin(-1, 1);
    EXPECT_EQ(Value(), 0xFFFF5680u);
    form.WordToBin(0x1234, 0);
    EXPECT_EQ(Value(), 0xFFFF1234u);
    form.FloatToBin(-3.14159274101257f);
    EXPECT_EQ(Value(), 0xC0490FDBu);
    form.FloatToBin(-0.0f);
    EXPECT_EQ(Value(), 0x80000000u);
}

TEST_F(FakeFormTest, HexByteFollowsEachKeyWhileTheFieldKeepsItsText)
{
    // While locked the field keeps the unpadded text F, yet the value already holds 0x0F in byte
    // 2.
    TypeOver("txtByte(2)", "F");
    EXPECT_EQ(Value(), 0x000F0000u);
    EXPECT_EQ(TextOf("txtByte(2)"), "F");
    Type("txtByte(2)", "F");
    EXPECT_EQ(Value(), 0x00FF0000u);
    EXPECT_EQ(TextOf("txtByte(2)"), "FF");
    EXPECT_EQ(TextOf("txtLong"), "00FF0000");
    Field("txtByte(2)").SelectAll();
    Field("txtByte(2)").PressDelete();
    EXPECT_EQ(Value(), 0u) << "an emptied field clears its byte";
    EXPECT_EQ(TextOf("txtByte(2)"), "");
}

TEST_F(FakeFormTest, SignedHighWordTakesAMinusSignThenADigit)
{
    SetValue(0x00001234);
    ClickOption(2);
    // A lone minus sign leaves the value as it was; -1 then writes 0xFFFF into the high word only.
    TypeOver("txtWord(1)", "-");
    EXPECT_EQ(Value(), 0x00001234u);
    Type("txtWord(1)", "1");
    EXPECT_EQ(Value(), 0xFFFF1234u);
    EXPECT_EQ(TextOf("txtWord(1)"), "-1");
}

TEST_F(FakeFormTest, ThirtyTwoBitFieldReadsInEveryMode)
{
    TypeOver("txtLong", "80000000");
    EXPECT_EQ(Value(), 0x80000000u);
    LeaveFields();
    ClickOption(1);
    TypeOver("txtLong", "2147483649");
    EXPECT_EQ(Value(), 0x80000001u);
    LeaveFields();
    ClickOption(2);
    TypeOver("txtLong", "-2");
    EXPECT_EQ(Value(), 0xFFFFFFFEu);
}

TEST_F(FakeFormTest, FloatFieldWritesTheSinglePattern)
{
    TypeOver("txtFloat", "1");
    EXPECT_EQ(Value(), 0x3F800000u);
    TypeOver("txtFloat", "-2");
    EXPECT_EQ(Value(), 0xC0000000u);
    TypeOver("txtFloat", "-0");
    EXPECT_EQ(Value(), 0x80000000u) << "negative zero";
    Field("txtFloat").SelectAll();
    Type("txtFloat", "\b");
    EXPECT_EQ(Value(), 0u);
}

TEST_F(FakeFormTest, CharacterTypedOverASelectionWritesOnlyItsByte)
{
    // Typing over the selection writes only byte 0; the field shows just Z until it is left and
    // rewritten from all four bytes.
    SetValue(0x44434241);
    EXPECT_EQ(TextOf("txtAscii"), "ABCD");
    TypeOver("txtAscii", "Z");
    EXPECT_EQ(Value(), 0x4443425Au);
    EXPECT_EQ(TextOf("txtAscii"), "Z");
    LeaveFields();
    EXPECT_EQ(TextOf("txtAscii"), "ZBCD");
}

TEST_F(FakeFormTest, PastedCharactersAreBytesZeroToThree)
{
    PasteOver("txtAscii", "WXé€");
    EXPECT_EQ(Value(), 0x80E95857u) << "W, X, é and € are bytes 0 to 3";
    LeaveFields();
    EXPECT_EQ(TextOf("txtAscii"), "WXé€");
    // A fifth character refuses the whole paste: value and text stay as the four-character paste
    // left them.
    PasteOver("txtAscii", "WXé€Ω");
    EXPECT_EQ(Value(), 0x80E95857u) << "a fifth character is refused with the others";
    EXPECT_EQ(TextOf("txtAscii"), "WXé€");
}

// The `count` characters of UTF-8 `text` from character `first` on.
std::string Characters(const std::string& text, std::size_t first, std::size_t count)
{
    // Decodes to code points so that offset and count are characters, not bytes, then encodes back
    // to UTF-8.
    return Utf8Of(DecodedUtf8(text).value().substr(first, count));
}

TEST_F(FakeFormTest, PastingAHugeHostileTextIntoAnyFieldIsHarmless)
{
    const std::string hostile = HostileText();
    const char* fields[] = { "txtByte(0)", "txtByte(3)", "txtWord(0)", "txtWord(1)", "txtLong",
        "txtAscii", "txtFloat", "txtBits" };
    for (const DisplayMode mode : AllDisplayModes) {
        ClickOption(mode);
        for (const char* name : fields) {
            // The whole text, three characters from the second on and the first seven are each
            // pasted and followed by a key; the views must then agree with the bits.
            for (const std::string& text :
                { hostile, Characters(hostile, 1, 3), Characters(hostile, 0, 7) }) {
                PasteOver(name, text);
                Type(name, "1");
                LeaveFields();
                ExpectViewsAgreeWithTheBits();
            }
        }
    }
}

} // namespace
} // namespace tallyvex::testing
