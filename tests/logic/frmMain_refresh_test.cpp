/*
 * Checks that the fake form rewrites every view of the value (byte, word, 32-bit, character, float
 * and bit-text fields) after a value is set, a bit is clicked or a mode is chosen. A parameterised
 * table pins each view's text for one value in one mode. Other tests check where loading places
 * the bit boxes, and that a field being edited stays locked and keeps its typed text while the
 * other views refresh. They also count how often one key reads the bit boxes, and a typed suite
 * repeats the per-view field checks for the 32-bit and 64-bit layouts.
 */
#include "logic/fake_form_fixture.h"
#include "logic/float_texts.h"

namespace tallyvex::testing {
namespace {

// The bit text of a zero value: each byte, highest first, as two groups of four digits joined by a
// point, with runs of spaces between bytes.
const std::string ZeroBits
    = (" 0000.0000           0000.0000           0000.0000           0000.0000");

// One table row: a value, the option clicked before it is set, and the text each field must then
// show.
struct Views
{
    const char* name;
    std::uint32_t value;
    // Index passed to ClickOption; the expected texts read 0 as hex, 1 as unsigned and 2 as
    // signed.
    int mode;
    const char* bytes[4]; // byte 3 first, as on the window
    const char* words[2]; // high word first
    const char* long32;
    // Characters from byte 0 upward, so 0x41424344 shows "DCBA"; a zero byte 0 leaves the text
    // empty.
    const char* ascii;
    const char* floatText;
};

class ViewsTest : public FakeFormTest, public ::testing::WithParamInterface<Views>
{ };

TEST_P(ViewsTest, EveryViewShowsTheValueInTheMode)
{
    const Views& views = GetParam();
    ClickOption(views.mode);
    SetValue(views.value);
    // Position i is compared with txtByte(3 - i), so bytes[0] meets the highest byte; i is
    // streamed to name a failing position.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TextOf("txtByte(" + std::to_string(3 - i) + ")"), views.bytes[i]) << i;
    EXPECT_EQ(TextOf("txtWord(1)"), views.words[0]);
    EXPECT_EQ(TextOf("txtWord(0)"), views.words[1]);
    EXPECT_EQ(TextOf("txtLong"), views.long32);
    EXPECT_EQ(TextOf("txtAscii"), views.ascii);
    EXPECT_EQ(TextOf("txtFloat"), views.floatText);
}

// In signed mode 0x80 makes byte 0 read -128, while word 0 and the 32-bit field, whose top bits
// are clear, read 128; 0x00004100 shows no characters although byte 1 is 0x41.
const Views ViewCases[] = {
    { "zero_hex", 0, 0, { "00", "00", "00", "00" }, { "0000", "0000" }, "00000000", "", "0" },
    { "ABCD_hex", 0x41424344, 0, { "41", "42", "43", "44" }, { "4142", "4344" }, "41424344", "DCBA",
        "12.1414222717285" },
    { "all_set_unsigned", 0xFFFFFFFF, 1, { "255", "255", "255", "255" }, { "65535", "65535" },
        "4294967295", "ÿÿÿÿ", "-NAN" },
    { "all_set_signed", 0xFFFFFFFF, 2, { "-1", "-1", "-1", "-1" }, { "-1", "-1" }, "-1", "ÿÿÿÿ",
        "-NAN" },
    { "byte_0_top_bit_signed", 0x80, 2, { "0", "0", "0", "-128" }, { "0", "128" }, "128", "€",
        "1.79366203433577E-43" },
    { "bit_31_signed", 0x80000000, 2, { "-128", "0", "0", "0" }, { "-32768", "0" }, "-2147483648",
        "", "0" },
    { "zero_byte_0_ends_the_characters", 0x00004100, 0, { "00", "00", "41", "00" },
        { "0000", "4100" }, "00004100", "", "2.3317606446365E-41" },
    { "control_codes_shown_as_pictures", 0x7F1F0961, 0, { "7F", "1F", "09", "61" },
        { "7F1F", "0961" }, "7F1F0961", "a␉␟␡", "2.1139594939526E+38" },
};

INSTANTIATE_TEST_SUITE_P(Values, ViewsTest, ::testing::ValuesIn(ViewCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeFormTest, FloatFieldShowsTheSinglesExactValueToFifteenDigits)
{
    for (const FloatText& view : FloatTexts) {
        SetValue(view.pattern);
        EXPECT_EQ(TextOf("txtFloat"), view.text) << std::hex << view.pattern;
    }
}

// Box i sits at 6780 - 195 * (i + i / 8): one step per bit plus one per completed byte, so bit 8
// is at 6780 - 195 * 9 = 5025 and bit 31 at 6780 - 195 * 34 = 150.
TEST_F(FakeFormTest, LoadBuildsTheRowOfBitBoxesRightToLeftWithGapsBetweenBytes)
{
    for (int i = 0; i < 32; ++i) {
        const FakeCheckBox& box = window.Bit(i);
        const FakeLabel& number = window.BitNumber(i);
        EXPECT_EQ(box.Left(), 6780 - 195 * (i + i / 8)) << i;
        EXPECT_EQ(box.Name(), "chkBit(" + std::to_string(i) + ")");
        EXPECT_TRUE(box.Visible()) << i;
        EXPECT_EQ(number.Caption(), std::to_string(i));
        EXPECT_EQ(number.Left(), box.Left()) << i;
        EXPECT_TRUE(number.Visible()) << i;
        EXPECT_NE(box.ToolTipText(), "") << i;
        EXPECT_EQ(number.ToolTipText(), box.ToolTipText()) << i;
    }
    EXPECT_EQ(window.Bit(8).Left(), 5025);
    EXPECT_EQ(window.Bit(31).Left(), 150);
}

TEST_F(FakeFormTest, ClickingABitRewritesEveryView)
{
    // Bit 0 alone is pattern 1, the smallest positive subnormal single; the second click clears it
    // and every view returns to zero.
    ClickBit(0);
    EXPECT_EQ(Value(), 1u);
    EXPECT_EQ(TextOf("txtByte(0)"), "01");
    EXPECT_EQ(TextOf("txtWord(0)"), "0001");
    EXPECT_EQ(TextOf("txtLong"), "00000001");
    EXPECT_EQ(TextOf("txtFloat"), "1.40129846432482E-45");
    EXPECT_EQ(TextOf("txtBits"),
        " 0000.0000           0000.0000           0000.0000           0000.0001");
    ClickBit(0);
    EXPECT_EQ(Value(), 0u);
    EXPECT_EQ(TextOf("txtBits"), ZeroBits);
}

TEST_F(FakeFormTest, BitTextShowsEachByteAsTwoGroupsOfFourBitsHighestFirst)
{
    SetValue(0x41424344);
    EXPECT_EQ(TextOf("txtBits"),
        " 0100.0001           0100.0010           0100.0011           0100.0100");
}

TEST_F(FakeFormTest, AnotherModeRewritesEveryView)
{
    SetValue(0xFFFFFFFF);
    ClickOption(2);
    EXPECT_EQ(form.GetOption(), DisplayMode::Signed);
    EXPECT_EQ(TextOf("txtByte(3)"), "-1");
    EXPECT_EQ(TextOf("txtLong"), "-1");
    ClickOption(0);
    EXPECT_EQ(TextOf("txtLong"), "FFFFFFFF");
    EXPECT_EQ(TextOf("txtWord(1)"), "FFFF");
}

TEST_F(FakeFormTest, FocusedFieldKeepsItsTextUntilItLosesTheFocus)
{
    // Typing 7 locks byte 1 (Tag "1", focus colour) and writes 0x0700; bit 12 then adds 0x1000, so
    // word 0 shows 1700 while the field keeps 7 until Tab rewrites it as 17.
    TypeOver("txtByte(1)", "7");
    EXPECT_EQ(Field("txtByte(1)").Tag(), "1");
    EXPECT_TRUE(HasBackColour(Field("txtByte(1)"), FocusColour));
    EXPECT_EQ(TextOf("txtWord(0)"), "0700");

    window.Bit(12).SetValue(1); // a refresh while the field is edited
    EXPECT_EQ(TextOf("txtByte(1)"), "7");
    EXPECT_EQ(TextOf("txtWord(0)"), "1700");

    Field("txtByte(2)").TakeFocus(); // Tab
    EXPECT_EQ(Field("txtByte(1)").Tag(), "0");
    EXPECT_EQ(TextOf("txtByte(1)"), "17");
    EXPECT_TRUE(HasBackColour(Field("txtByte(1)"), FieldColour));
}

TEST_F(FakeFormTest, ClickingABitUnlocksTheEditedFieldFirst)
{
    // Typed 1 gives value 1 and bit 4 adds 0x10; the field is unlocked before the refresh, so it
    // shows the padded 0011.
    TypeOver("txtWord(0)", "1");
    ClickBit(4);
    EXPECT_EQ(Field("txtWord(0)").Tag(), "0");
    EXPECT_EQ(TextOf("txtWord(0)"), "0011");
}

TEST_F(FakeFormTest, HexThirtyTwoBitFieldFollowsTheValueWhileAWordIsEdited)
{
    // Only the low word is typed, so the high word 0x4142 stays and the 32-bit field shows
    // 41420012 while the word keeps 12.
    SetValue(0x41420000);
    TypeOver("txtWord(0)", "12");
    EXPECT_EQ(TextOf("txtWord(0)"), "12");
    EXPECT_EQ(TextOf("txtLong"), "41420012");
}

// Each key into a field rewrites the other views from the bit boxes; reading them over and over
// for each view is what makes typing slow.
TEST_F(FakeFormTest, AKeyIntoAByteFieldReadsTheBitBoxesAtMostAHundredTimes)
{
    // The field is selected and confirmed as 00 first so the single key replaces it, giving
    // 0x0700; only that key's reads are counted.
    ClickInto("txtByte(1)");
    Field("txtByte(1)").SelectAll();
    ASSERT_EQ(TextOf("txtByte(1)"), "00");
    const long before = window.CheckBoxReads();
    Type("txtByte(1)", "7");
    EXPECT_EQ(Value(), 0x0700u);
    EXPECT_LE(window.CheckBoxReads() - before, 100);
}

template <typename L> class EveryFieldTest : public FakeFormTestOf<L>
{ };
using BothLayouts = ::testing::Types<Layout32, Layout64>;
TYPED_TEST_SUITE(EveryFieldTest, BothLayouts);

// Every view of the table that has a field is connected through the field of its design name,
// and its handlers are told that view: typing into the field locks it, and the edit is the
// step of the view it names.
TYPED_TEST(EveryFieldTest, TakesTheEditsOfItsOwnView)
{
    // Each row must name a field, and the controls' field for the view must be the very object
    // found by its design name; the bit view is only checked for that link.
    for (const ViewTraits& traits : ViewTableOf<TypeParam>) {
        const std::string name = FieldOfView(traits.view);
        ASSERT_TRUE(traits.hasField) << name;
        EXPECT_EQ(this->window.controls().Field(traits.view), &this->Field(name)) << name;
        if (traits.view == BitsView)
            continue;
        // Clearing first means typing 1 must change the value, which the nonzero check needs; the
        // undo description must equal the row's label.
        this->SetValue(0);
        this->TypeOver(name, "1");
        EXPECT_TRUE(this->HasBackColour(this->Field(name), FocusColour)) << name;
        EXPECT_NE(this->Value(), 0u) << name;
        EXPECT_EQ(this->form.UndoDescription(), traits.label) << name;
        this->LeaveFields();
        EXPECT_TRUE(this->HasBackColour(this->Field(name), FieldColour)) << name;
    }
}

} // namespace
} // namespace tallyvex::testing
