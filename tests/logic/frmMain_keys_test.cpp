#include "ui/form_fixture.h"

#include <QClipboard>

namespace tallyvex::testing {
namespace {

struct Typing
{
    const char* name;
    int mode;
    const char* field;
    const char* start; // typed over the whole text first
    const char* keys;
    int selectFrom; // -1: no selection before the keys
    const char* shown;
};

class TypingTest : public FormTest, public ::testing::WithParamInterface<Typing>
{ };

TEST_P(TypingTest, FieldAdmitsOnlyWhatItsModeAllows)
{
    const Typing& typing = GetParam();
    ClickOption(typing.mode);
    TypeOver(typing.field, typing.start);
    if (typing.selectFrom >= 0)
        Field(typing.field)->setSelection(typing.selectFrom, 1);
    QTest::keyClicks(Field(typing.field), typing.keys);
    EXPECT_EQ(TextOf(typing.field), typing.shown);
}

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
    { "float_rejects_e_and_plus", 0, "txtFloat", "", "1e+5", -1, "15" },
    { "float_has_no_length_limit", 1, "txtFloat", "", "-1.500000000000000000001", -1,
        "-1.500000000000000000001" },
    { "characters_keep_lower_case", 0, "txtAscii", "", "ab", -1, "ab" },
    { "characters_stop_at_four", 0, "txtAscii", "", "abcde", -1, "abcd" },
    { "characters_fifth_replaces_selection", 0, "txtAscii", "abcd", "Z", 1, "aZcd" },
    { "bit_text_takes_no_typing", 0, "txtBits", "", "101", -1,
        " 0000.0000           0000.0000           0000.0000           0000.0000" },
};

INSTANTIATE_TEST_SUITE_P(Keys, TypingTest, ::testing::ValuesIn(TypingCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, BackspaceWorksAtTheLengthLimitInEveryField)
{
    for (const char* field : { "txtByte(3)", "txtWord(1)", "txtLong", "txtAscii", "txtFloat" }) {
        TypeOver(field, "11111111111");
        const std::string full = TextOf(field);
        QTest::keyClick(Field(field), Qt::Key_Backspace);
        EXPECT_EQ(TextOf(field), full.substr(0, full.size() - 1)) << field;
    }
}

TEST_F(FormTest, EnterRewritesTheFieldInCanonicalFormAndKeepsItLocked)
{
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
    for (const auto& c : cases) {
        ClickOption(c.mode);
        SetValue(0);
        TypeOver(c.field, c.keys);
        QTest::keyClick(Field(c.field), Qt::Key_Return);
        EXPECT_EQ(TextOf(c.field), c.shown) << c.field;
        EXPECT_EQ(Field(c.field)->cursorPosition(), Field(c.field)->text().size()) << c.field;
        EXPECT_TRUE(Field(c.field)->hasFocus()) << c.field;
        EXPECT_EQ(Field(c.field)->palette().color(QPalette::Base), QColor(192, 255, 255));
        QTest::keyClicks(Field(c.field), "1");
        EXPECT_EQ(TextOf(c.field), c.thenOneMore) << c.field;
        LeaveFields();
    }
}

TEST_F(FormTest, KeypadEnterCommitsToo)
{
    TypeOver("txtWord(1)", "a");
    QTest::keyClick(Field("txtWord(1)"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(TextOf("txtWord(1)"), "000A");
}

TEST_F(FormTest, PastedTextLongerThanTheLimitDoesNotBlockTyping)
{
    PasteOver("txtByte(0)", QStringLiteral("123"));
    EXPECT_EQ(Value(), 0u) << "three hex digits are not a byte";
    QTest::keyClicks(Field("txtByte(0)"), "4");
    EXPECT_EQ(TextOf("txtByte(0)"), "1234");
}

TEST_F(FormTest, BitTextCanBeCopiedAndItsEditsLastUntilItIsLeft)
{
    SetValue(0x80000001);
    QLineEdit* bits = Field("txtBits");
    ClickInto("txtBits");
    QTest::keyClick(bits, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(bits, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
        " 1000.0000           0000.0000           0000.0000           0000.0001");
    QTest::keyClick(bits, Qt::Key_Delete);
    EXPECT_EQ(TextOf("txtBits"), "");
    EXPECT_EQ(Value(), 0x80000001u);
    LeaveFields();
    EXPECT_EQ(TextOf("txtBits"),
        " 1000.0000           0000.0000           0000.0000           0000.0001");
}

TEST_F(FormTest, ShortcutsWorkInTheNumberFields)
{
    TypeOver("txtWord(0)", "12");
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    EXPECT_EQ(Value(), 0u);
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf("txtWord(0)"), "12");
    EXPECT_EQ(Value(), 0x12u);
}

} // namespace
} // namespace tallyvex::testing
