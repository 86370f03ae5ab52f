/*
 * Checks what a paste into each field of the main form does. Code-style or display-style text is
 * rewritten as the field's own text and sets the value, while text the field would read as another
 * number is refused whole, with a reason. Each table case sets a mode and a start value and pastes
 * over the field. It then checks the text, the value, the value again after leaving, and that
 * every view agrees with the bits. Later tests cover a paste at the caret, typed literals, and how
 * long a pasted NaN payload lasts.
 */
#include "logic/fake_form_fixture.h"

namespace tallyvex::testing {
namespace {

// Describes one accepted paste: the text pasted, the text it lands as and the 32-bit value the
// whole form then holds.
struct PastedInto
{
    const char* name;
    DisplayMode mode;
    const char* field;
    const char* pasted;
    const char* lands;
    std::uint32_t value;
};

TEST_F(FakeFormTest, PastedLiteralsLandAsTheFieldsOwnTextAndChangeTheValue)
{
    // Each value is the whole 32 bits, so a field's part lands at its place: FF pasted into byte 1
    // gives 0xFF00, and into byte 2 in signed mode it shows -1 and gives 0x00FF0000. In the
    // character field, text that is no C string lands as its own characters, byte 0 first.
    const PastedInto cases[] = {
        { "hex literal with a separator", DisplayMode::Hex, "txtLong", "0xdead_beef", "DEADBEEF",
            0xDEADBEEF },
        { "hex literal with a C suffix", DisplayMode::Hex, "txtWord(0)", "0x4344u", "4344",
            0x4344 },
        { "code's binary literal in hex mode", DisplayMode::Hex, "txtWord(0)", "0b1010", "A",
            0x000A },
        { "the Low Word's own hex text", DisplayMode::Hex, "txtWord(0)", "0B10", "0B10", 0x0B10 },
        { "zero-padded beyond the field", DisplayMode::Hex, "txtLong", "0x0000000012", "00000012",
            0x12 },
        { "assembler hex, zero dropped to fit", DisplayMode::Hex, "txtByte(1)", "0FFh", "FF",
            0xFF00 },
        { "digit groups with commas", DisplayMode::Unsigned, "txtLong", "1,000,000", "1000000",
            1000000 },
        { "digit groups with a no-break space", DisplayMode::Unsigned, "txtLong", "1\u00A0000",
            "1000", 1000 },
        { "hex literal in a decimal mode", DisplayMode::Unsigned, "txtLong", "0xFF", "255", 255 },
        { "a plus sign", DisplayMode::Unsigned, "txtByte(0)", "+1", "1", 1 },
        { "the smallest integer as C writes it", DisplayMode::Signed, "txtLong",
            "(-2147483647 - 1)", "-2147483648", 0x80000000 },
        { "a hex pattern in signed mode", DisplayMode::Signed, "txtByte(2)", "0xFF", "-1",
            0x00FF0000 },
        { "signed decimal with suffix", DisplayMode::Signed, "txtLong", "-559038737L", "-559038737",
            0xDEADBEEF },
        { "float with a plus sign and suffix", DisplayMode::Hex, "txtFloat", "+1.5f", "1.5",
            0x3FC00000 },
        { "the hover's hex float", DisplayMode::Hex, "txtFloat", "0x1.921fb6p+1",
            "3.14159274101257", 0x40490FDB },
        { "negative zero", DisplayMode::Hex, "txtFloat", "-0.0f", "-0.0", 0x80000000 },
        { "a NaN keeps its payload", DisplayMode::Hex, "txtFloat",
            "std::bit_cast<float>(0x7FC00001u)", "NAN", 0x7FC00001 },
        { "a negative signalling NaN keeps sign and payload", DisplayMode::Unsigned, "txtFloat",
            "std::bit_cast<float>(0xFF800001u)", "-NAN", 0xFF800001 },
        { "a C string into the character field", DisplayMode::Hex, "txtAscii", "\"AB\\t\"",
            "AB\u2409", 0x00094241 },
        { "other text into the character field lands as it is", DisplayMode::Hex, "txtAscii",
            "0x41", "0x41", 0x31347830 },
    };
    // Each case starts from value 0, so the expected value holds only the paste's part. The value
    // must also survive leaving the field.
    for (const PastedInto& c : cases) {
        ClickOption(c.mode);
        SetValue(0);
        PasteOver(c.field, c.pasted);
        EXPECT_EQ(TextOf(c.field), c.lands) << c.name;
        EXPECT_EQ(Value(), c.value) << c.name;
        LeaveFields();
        EXPECT_EQ(Value(), c.value) << c.name;
        ExpectViewsAgreeWithTheBits();
    }
}

// Describes one refused paste; reason is matched as part of the refusal, so the text around it may
// vary.
struct RefusedIn
{
    const char* name;
    DisplayMode mode;
    const char* field;
    const char* pasted;
    const char* reason; // a part of what the field says
};

// Nothing lands, nothing changes, and the field says why.
TEST_F(FakeFormTest, TextAFieldWouldReadAsAnotherNumberIsNotPasted)
{
    // Several refusals suggest what to write instead. 1e3 in a decimal mode points to 0x1E3, and
    // DEADBEEF points to 0xDEADBEEF.
    const RefusedIn cases[] = {
        { "a point in an integer field", DisplayMode::Unsigned, "txtLong", "1.000", "has a point" },
        { "an exponent form in a decimal mode", DisplayMode::Unsigned, "txtLong", "1e3", "0x1E3" },
        { "a comma is no decimal point", DisplayMode::Unsigned, "txtLong", "1,5",
            "never a decimal point" },
        { "hex digits in a decimal mode", DisplayMode::Unsigned, "txtLong", "DEADBEEF",
            "write 0xDEADBEEF" },
        { "beyond a hex byte", DisplayMode::Hex, "txtByte(0)", "0x1FF", "holds 00 to FF" },
        { "beyond a signed word", DisplayMode::Signed, "txtWord(1)", "40000",
            "holds -32768 to 32767" },
        { "beyond the single range", DisplayMode::Hex, "txtFloat", "1e39",
            "beyond the single range" },
        { "a hex integer into the float field", DisplayMode::Hex, "txtFloat", "0x41",
            "needs its exponent" },
        { "words", DisplayMode::Signed, "txtLong", "twelve", "is not a number" },
        { "more characters than bytes", DisplayMode::Hex, "txtAscii", "abcdefgh",
            "holds 4 characters" },
        { "a character outside the set", DisplayMode::Hex, "txtAscii", "\u4E2D",
            "not in the field's character set" },
    };
    // The value is set and committed before each paste, so any change made by a refused paste
    // would show in the text or the value.
    for (const RefusedIn& c : cases) {
        ClickOption(c.mode);
        SetValue(0x12345678);
        LeaveFields();
        const std::string before = TextOf(c.field);
        PasteOver(c.field, c.pasted);
        EXPECT_EQ(TextOf(c.field), before) << c.name;
        EXPECT_EQ(Value(), 0x12345678u) << c.name;
        const std::string& refusal = Field(c.field).Refusal();
        EXPECT_NE(refusal.find("Not pasted"), std::string::npos) << c.name;
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.name << ": " << refusal;
        LeaveFields();
        EXPECT_EQ(Value(), 0x12345678u) << c.name;
        ExpectViewsAgreeWithTheBits();
    }
}

TEST_F(FakeFormTest, APasteAmidTheTextMustLeaveANumberTheFieldReads)
{
    SetValue(0x00000000);
    LeaveFields();
    // The caret after "00": "0012" is longer than a hex byte, which would read it as 0.
    ClickInto("txtByte(0)");
    Field("txtByte(0)").PasteText("12");
    // The text stays 00 and the value 0, and the refusal tells the user to paste over the whole
    // text.
    EXPECT_EQ(TextOf("txtByte(0)"), "00");
    EXPECT_EQ(Value(), 0u);
    EXPECT_NE(Field("txtByte(0)").Refusal().find("paste over its whole text"), std::string::npos)
        << Field("txtByte(0)").Refusal();
    // A digit group pasted after the digits there lands as digits.
    SetValue(1);
    // The unsigned txtLong shows 1. ",000" pasted after it joins as a digit group, the comma is
    // dropped, and 1000 results.
    ClickOption(DisplayMode::Unsigned);
    ClickInto("txtLong");
    Field("txtLong").PasteText(",000");
    EXPECT_EQ(TextOf("txtLong"), "1000");
    EXPECT_EQ(Value(), 1000u);
}

TEST_F(FakeFormTest, TypingALiteralIsLeftToTheKeyFilter)
{
    // These are typed keys, not a paste: x and h are refused, and what is left, 01F, reads as
    // 0x1F.
    TypeOver("txtLong", "0x1fh");
    // The filter refuses x and h as ever; nothing strips or upper-cases what is typed.
    EXPECT_EQ(TextOf("txtLong"), "01F");
    EXPECT_EQ(Value(), 0x1Fu);
}

// A NaN's payload waits only for the text that brought it: edited, the text reads as typed.
TEST_F(FakeFormTest, APastedNaNsPayloadGoesOnceItsTextIsEdited)
{
    // The bit_cast form carries payload 1, which the field's NAN text cannot show, and the value
    // keeps that payload.
    PasteOver("txtFloat", "std::bit_cast<float>(0x7FC00001u)");
    EXPECT_EQ(Value(), 0x7FC00001u);
    // After the edit, NAN set directly reads as 0x7FC00000, without the old payload.
    Type("txtFloat", "\b");
    Field("txtFloat").SetText("NAN"); // no key types N: as a screen reader sets the text
    EXPECT_EQ(Value(), 0x7FC00000u);
}

// And once a refresh writes another text: the same text coming back later is plain again.
TEST_F(FakeFormTest, APastedNaNsPayloadGoesOnceARefreshRewritesItsText)
{
    // Clear writes 0 over the pasted text, so NAN that comes back later through SetText reads as
    // 0x7FC00000.
    PasteOver("txtFloat", "std::bit_cast<float>(0x7FC00001u)");
    LeaveFields();
    ClickButton("cmdClr");
    EXPECT_EQ(TextOf("txtFloat"), "0");
    Field("txtFloat").SetText("NAN"); // as a screen reader sets the text
    EXPECT_EQ(Value(), 0x7FC00000u);
}

} // namespace
} // namespace tallyvex::testing
