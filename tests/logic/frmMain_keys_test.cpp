/*
 * Checks key-by-key input into the main form's fields. It covers which characters each display
 * mode admits into each field, how long each field's text may grow, how the float value follows
 * half-typed numbers, and what Enter and Backspace do. A parameterized suite replays the Typing
 * table: TypeOver the start text, an optional one-character selection, then the keys. Further
 * tests type into the fake form directly and read its text, value, selection, focus, colour and
 * Tag.
 */
#include "logic/fake_form_fixture.h"
#include "logic/sample_patterns.h"
#include "logic/typing.h"

#include <vector>

namespace tallyvex::testing {
namespace {

// Each instance takes one Typing case through GetParam, on top of the fake form fixture.
class TypingTest : public FakeFormTest, public ::testing::WithParamInterface<Typing>
{ };

TEST_P(TypingTest, FieldAdmitsOnlyWhatItsModeAllows)
{
    const Typing& typing = GetParam();
    ClickOption(typing.mode);
    TypeOver(typing.field, typing.start);
    // A selectFrom of -1 means no selection. Otherwise one character from that index is selected,
    // so the next key replaces it even in a full field.
    if (typing.selectFrom >= 0)
        Field(typing.field).Select(typing.selectFrom, 1);
    Type(typing.field, typing.keys);
    EXPECT_EQ(TextOf(typing.field), typing.shown);
}

// Mode numbers 0, 1 and 2 go with the case names' hex, unsigned and signed. Each length limit is
// that of the widest text of its width, e.g. -128 is four characters and -2147483648 eleven. A
// minus is admitted even after digits, and the float field admits only e, INF and NAN among
// letters, so "0x1p3d" leaves 013.
const Typing TypingCases[] = {
    { "hex_lower_case_arrives_upper", 0, "txtByte(0)", "", "a", -1, "A" },
    { "hex_rejects_G", 0, "txtByte(0)", "", "G1", -1, "1" },
    { "hex_byte_stops_at_two", 0, "txtByte(0)", "", "123", -1, "12" },
    { "hex_byte_third_replaces_selection", 0, "txtByte(0)", "12", "3", 0, "32" },
    { "hex_word_stops_at_four", 0, "txtWord(1)", "", "abcde", -1, "ABCD" },
    { "hex_long_stops_at_eight", 0, "txtLong", "", "123456789", -1, "12345678" },
    { "unsigned_rejects_minus_and_letters", 1, "txtByte(1)", "", "-a1", -1, "1" },
    { "unsigned_byte_stops_at_three", 1, "txtByte(1)", "", "2555", -1, "255" },
    { "unsigned_long_stops_at_ten", 1, "txtLong", "", "12345678901", -1, "1234567890" },
    { "signed_admits_minus_after_digits", 2, "txtByte(2)", "", "1-", -1, "1-" },
    { "signed_byte_stops_at_four", 2, "txtByte(2)", "", "-1281", -1, "-128" },
    { "signed_word_stops_at_six", 2, "txtWord(0)", "", "-327689", -1, "-32768" },
    { "signed_long_stops_at_eleven", 2, "txtLong", "", "-21474836489", -1, "-2147483648" },
    { "float_takes_an_exponent_upper_cased", 0, "txtFloat", "", "1e+5", -1, "1E+5" },
    { "float_takes_a_leading_plus", 2, "txtFloat", "", "+1.5E-3", -1, "+1.5E-3" },
    { "float_takes_infinity_in_any_case", 1, "txtFloat", "", "-iNf", -1, "-INF" },
    { "float_takes_nan_in_any_case", 2, "txtFloat", "", "nAn", -1, "NAN" },
    { "float_rejects_other_letters", 0, "txtFloat", "", "0x1p3d", -1, "013" },
    { "float_has_no_length_limit", 1, "txtFloat", "", "-1.500000000000000000001", -1,
        "-1.500000000000000000001" },
    { "characters_keep_lower_case", 0, "txtAscii", "", "ab", -1, "ab" },
    { "characters_stop_at_four", 0, "txtAscii", "", "abcde", -1, "abcd" },
    { "characters_fifth_replaces_selection", 0, "txtAscii", "abcd", "Z", 1, "aZcd" },
    { "bit_text_takes_no_typing", 0, "txtBits", "", "101", -1,
        " 0000.0000           0000.0000           0000.0000           0000.0000" },
};

// Each case name becomes the test's name, so it must be unique and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, TypingTest, ::testing::ValuesIn(TypingCases),
    [](const auto& info) { return std::string(info.param.name); });

// The value follows the float field's text at every key, also on the way to an exponent or to
// INF and NAN: an exponent without digits yet is none, and a text that is no number yet reads 0.
TEST_F(FakeFormTest, FloatValueFollowsEveryKeyOfAnExponentOrASpecialValue)
{
    constexpr std::uint32_t One = 0x3F800000;
    // The values list gives the value after each key. For "1e-5", the texts 1, 1e and 1e- all
    // still read 1.0, and only the fourth key changes the value. "+" alone, and "-in" or "NA"
    // before the last letter, read 0.
    const struct
    {
        const char* keys;
        std::vector<std::uint32_t> values; // after each key
    } cases[] = {
        { "1e-5", { One, One, One, 0x3727C5AC } },
        { "1E+2", { One, One, One, 0x42C80000 } },
        { "+2", { 0, 0x40000000 } },
        { "-inf", { 0, 0, 0, 0xFF800000 } },
        { "NAN", { 0, 0, 0x7FC00000 } },
    };
    // Every case starts from 0x12345678 and selects all, so the first key replaces the old value
    // and its effect is visible.
    for (const auto& c : cases) {
        SetValue(0x12345678);
        ClickInto("txtFloat");
        Field("txtFloat").SelectAll();
        const std::string keys = c.keys;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Type("txtFloat", keys.substr(i, 1));
            // values[i] is checked against the prefix of i + 1 keys, which the message prints.
            EXPECT_EQ(Value(), c.values[i]) << keys.substr(0, i + 1);
        }
        LeaveFields();
    }
}

// Whatever the float field shows can be typed into it, and reads as a value it shows alike.
template <typename L> class FloatTextTypingTest : public FakeFormTestOf<L>
{ };

using BothWidths = ::testing::Types<Layout32, Layout64>;
TYPED_TEST_SUITE(FloatTextTypingTest, BothWidths);

TYPED_TEST(FloatTextTypingTest, EveryTextTheFloatFieldShowsCanBeTyped)
{
    using Format = typename TypeParam::Format;
    using Bits = typename TypeParam::Value;
    // The hand-picked values are both infinities, a quiet NaN, a negative NaN with payload 1,
    // negative zero, the smallest subnormal of each sign and the largest finite value of each
    // sign. 2000 sampled patterns follow them.
    std::vector<Bits> values { Format::infinity, Format::infinity | Format::signBit,
        Format::quietNaN, Format::quietNaN | Format::signBit | 1, Format::signBit, 1,
        Format::signBit | 1, Format::infinity - 1, (Format::infinity - 1) | Format::signBit };
    for (const std::uint64_t pattern : SamplePatterns64(2000))
        values.push_back(static_cast<Bits>(pattern));
    for (const Bits value : values) {
        this->SetValue(value);
        const std::string shown = this->TextOf("txtFloat");
        // Every key of the shown text must be admitted, and Enter must then print the same text
        // again. The ASSERTs stop at the first pattern that fails.
        this->TypeOver("txtFloat", shown);
        ASSERT_EQ(this->TextOf("txtFloat"), shown) << "every key admitted";
        this->Type("txtFloat", "\r");
        ASSERT_EQ(this->TextOf("txtFloat"), shown) << "read as a value of the same text";
        this->LeaveFields();
    }
}

TEST_F(FakeFormTest, BackspaceWorksAtTheLengthLimitInEveryField)
{
    // Eleven ones fill every listed field that has a limit; even there, a backspace must remove
    // exactly one character.
    for (const char* field : { "txtByte(3)", "txtWord(1)", "txtLong", "txtAscii", "txtFloat" }) {
        TypeOver(field, "11111111111");
        const std::string full = TextOf(field);
        Type(field, "\b");
        EXPECT_EQ(TextOf(field), full.substr(0, full.size() - 1)) << field;
    }
}

// Only a paste makes a text longer than its field's limit: typing goes on after it.
// A paste longer than the field is refused, so that the text never runs past the value's
// bytes; typing then fills the field up to them.
TEST_F(FakeFormTest, APasteLongerThanTheLimitLeavesTheFieldToTyping)
{
    // Six characters exceed four bytes, so the paste lands nothing. Typed "abcde" then stops at
    // abcd, with a in byte 0 up to d in byte 3.
    PasteOver("txtAscii", "abcdef");
    EXPECT_EQ(TextOf("txtAscii"), "");
    Type("txtAscii", "abcde");
    EXPECT_EQ(TextOf("txtAscii"), "abcd");
    EXPECT_EQ(Value(), 0x64636261u);
}

TEST_F(FakeFormTest, EnterRewritesTheFieldInCanonicalFormAndKeepsItLocked)
{
    // Enter rewrites the text. 7 becomes 07, 300 in an unsigned byte shows 255, -0 in signed
    // becomes 0 and 1.50 becomes 1.5. The bytes after the single character a are zero, so the
    // character field shows just a.
    const struct
    {
        int mode;
        const char* field;
        const char* keys;
        const char* shown;
        const char* thenOneMore; // the field is still locked and limited
    } cases[] = {
        { 0, "txtByte(1)", "7", "07", "07" }, { 1, "txtByte(1)", "300", "255", "255" },
        { 0, "txtWord(0)", "1f", "001F", "001F" }, { 2, "txtLong", "-0", "0", "01" },
        { 0, "txtFloat", "1.50", "1.5", "1.51" },
        { 0, "txtAscii", "a", "a", "a1" }, // bytes 1 to 3 are zero
    };
    // The value is reset to 0 for each case. After Enter, the caret is at the end and the field
    // keeps focus and the focus colour. A further 1 is therefore appended within the limit: 07 and
    // 255 are full, while 0 becomes 01.
    for (const auto& c : cases) {
        ClickOption(c.mode);
        SetValue(0);
        TypeOver(c.field, c.keys);
        Type(c.field, "\r");
        EXPECT_EQ(TextOf(c.field), c.shown) << c.field;
        EXPECT_EQ(Field(c.field).SelStart(), static_cast<int>(Field(c.field).Shown().size()))
            << c.field;
        EXPECT_TRUE(Field(c.field).HasFocus()) << c.field;
        EXPECT_TRUE(HasBackColour(Field(c.field), FocusColour)) << c.field;
        Type(c.field, "1");
        EXPECT_EQ(TextOf(c.field), c.thenOneMore) << c.field;
        LeaveFields();
    }
}

// Enter on a field the user has not changed keeps every bit, also where the field's text would
// not read back as the same bits.
TEST_F(FakeFormTest, EnterOnAnUntouchedFloatFieldKeepsTheBits)
{
    // These are negative zero, a quiet NaN with payload 1 and a negative NaN with payload 1. Enter
    // without an edit must keep their bits.
    for (const std::uint32_t value : { 0x80000000u, 0x7FC00001u, 0xFF800001u }) {
        SetValue(value);
        const std::string shown = TextOf("txtFloat");
        ClickInto("txtFloat");
        Type("txtFloat", "\r");
        EXPECT_EQ(Value(), value) << shown;
        EXPECT_EQ(TextOf("txtFloat"), shown);
        EXPECT_EQ(Field("txtFloat").Tag(), "1") << "still locked";
        EXPECT_EQ(Field("txtFloat").SelStart(), static_cast<int>(Field("txtFloat").Shown().size()));
        LeaveFields();
        // Leaving afterwards must not commit the shown text either.
        EXPECT_EQ(Value(), value) << shown;
    }
}

TEST_F(FakeFormTest, EnterOnAnEditedFloatFieldStillCommitsIt)
{
    // Starting from negative zero, the typed 1.50 is read on Enter as 0x3FC00000 and rewritten as
    // 1.5, with the field still locked.
    SetValue(0x80000000);
    TypeOver("txtFloat", "1.50");
    Type("txtFloat", "\r");
    EXPECT_EQ(Value(), 0x3FC00000u);
    EXPECT_EQ(TextOf("txtFloat"), "1.5");
    EXPECT_EQ(Field("txtFloat").Tag(), "1");
}

} // namespace
} // namespace tallyvex::testing
