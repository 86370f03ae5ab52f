#include "logic/typing.h"
#include "ui/form_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMetaEnum>
#include <QMimeData>

namespace tallyvex::testing {
namespace {

TEST_F(FormTest, KeypadEnterCommitsToo)
{
    TypeOver("txtWord(1)", "a");
    QTest::keyClick(Field("txtWord(1)"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(TextOf("txtWord(1)"), "000A");
}

TEST_F(FormTest, PastedTextLongerThanTheLimitDoesNotBlockTyping)
{
    // A paste that would make the text too long is refused; a screen reader's edit, which
    // goes in as an insertion does, is not filtered.
    ClickInto("txtByte(0)");
    Field("txtByte(0)")->selectAll();
    Field("txtByte(0)")->insert(QStringLiteral("123"));
    EXPECT_EQ(Value(), 0u) << "three hex digits are not a byte";
    QTest::keyClicks(Field("txtByte(0)"), "4");
    EXPECT_EQ(TextOf("txtByte(0)"), "1234");
}

constexpr const char* HighAndLowBitSet
    = " 1000.0000           0000.0000           0000.0000           0000.0001";

TEST_F(FormTest, BitTextCanBeSelectedAndCopied)
{
    SetValue(0x80000001);
    ClickInto("txtBits");
    QTest::keyClick(Field("txtBits"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field("txtBits"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), HighAndLowBitSet);
    QTest::keyClick(Field("txtBits"), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Field("txtBits")->selectedText(), "");
    QTest::keyClick(Field("txtBits"), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Field("txtBits"), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Field("txtBits")->selectedText(), " 1");
}

// Each way a person could change a line edit's text, tried on the whole bit text selected.
struct BitTextEdit
{
    const char* name;
    void (*edit)(QLineEdit& bits);
};

void PrintTo(const BitTextEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

// The drop comes even if the field refused the drag as it entered.
void Drop(QLineEdit& bits, const QString& text)
{
    QMimeData dropped;
    dropped.setText(text);
    const QPoint place(bits.width() / 2, bits.height() / 2);
    QDragEnterEvent enter(place, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bits, &enter);
    QDropEvent drop(place, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bits, &drop);
}

const BitTextEdit BitTextEdits[] = {
    { "typing", [](QLineEdit& bits) { QTest::keyClicks(&bits, "01"); } },
    { "delete", [](QLineEdit& bits) { QTest::keyClick(&bits, Qt::Key_Delete); } },
    { "backspace", [](QLineEdit& bits) { QTest::keyClick(&bits, Qt::Key_Backspace); } },
    { "delete_word",
        [](QLineEdit& bits) {
            bits.end(false);
            QTest::keyClick(&bits, Qt::Key_Backspace, Qt::ControlModifier);
            QTest::keyClick(&bits, Qt::Key_Home);
            QTest::keyClick(&bits, Qt::Key_Delete, Qt::ControlModifier);
        } },
    { "cut", [](QLineEdit& bits) { QTest::keyClick(&bits, Qt::Key_X, Qt::ControlModifier); } },
    { "cut_with_shift_delete",
        [](QLineEdit& bits) { QTest::keyClick(&bits, Qt::Key_Delete, Qt::ShiftModifier); } },
    { "paste", [](QLineEdit& bits) { QTest::keyClick(&bits, Qt::Key_V, Qt::ControlModifier); } },
    { "paste_with_shift_insert",
        [](QLineEdit& bits) { QTest::keyClick(&bits, Qt::Key_Insert, Qt::ShiftModifier); } },
    { "paste_then_undo",
        [](QLineEdit& bits) {
            QTest::keyClick(&bits, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&bits, Qt::Key_Z, Qt::ControlModifier);
        } },
    { "insert_as_pasting_does", [](QLineEdit& bits) { bits.insert(QStringLiteral("1")); } },
    { "drop_from_elsewhere", [](QLineEdit& bits) { Drop(bits, QStringLiteral("0101")); } },
    { "screen_reader_replaces_text",
        [](QLineEdit& bits) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bits);
            if (QAccessibleEditableTextInterface* editable = accessible->editableTextInterface())
                editable->replaceText(0, 5, QStringLiteral("x"));
            accessible->setText(QAccessible::Value, QStringLiteral("x"));
        } },
};

class BitTextEditTest : public FormTest, public ::testing::WithParamInterface<BitTextEdit>
{ };

// The bit text takes no edit: its text, the bits and the clipboard stay as they were, and
// the caret can still move over it.
TEST_P(BitTextEditTest, BitTextTakesNoEdit)
{
    SetValue(0x80000001);
    QApplication::clipboard()->setText(QStringLiteral("0101"));
    ClickInto("txtBits");
    QLineEdit& bits = *Field("txtBits");
    bits.selectAll();
    GetParam().edit(bits);
    EXPECT_EQ(TextOf("txtBits"), HighAndLowBitSet);
    EXPECT_EQ(Value(), 0x80000001u);
    EXPECT_EQ(QApplication::clipboard()->text(), "0101");
    ExpectViewsAgreeWithTheBits();
    bits.setCursorPosition(0);
    QTest::keyClick(&bits, Qt::Key_End);
    EXPECT_EQ(bits.cursorPosition(), bits.text().size());
}

INSTANTIATE_TEST_SUITE_P(Edits, BitTextEditTest, ::testing::ValuesIn(BitTextEdits),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ScreenReadersFindTheBitTextReadOnly)
{
    QAccessibleInterface* bits = QAccessible::queryAccessibleInterface(Field("txtBits"));
    ASSERT_NE(bits, nullptr);
    EXPECT_TRUE(bits->state().readOnly);
    EXPECT_FALSE(bits->state().editable);
    EXPECT_TRUE(bits->state().selectableText);
    QAccessibleInterface* value = QAccessible::queryAccessibleInterface(Field("txtLong"));
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->state().readOnly);
    EXPECT_TRUE(value->state().editable);
}

// What the keypad's decimal key sends: a point on most layouts, and on a German one the
// separator key, which the toolkit reports as a comma.
struct KeypadDecimal
{
    const char* name;
    Qt::Key key;
    const char* text;
};

void PrintTo(const KeypadDecimal& key, std::ostream* out)
{
    *out << key.name;
}

class KeypadDecimalTest : public FormTest, public ::testing::WithParamInterface<KeypadDecimal>
{
protected:
    void PressKeypadDecimal(const QString& field)
    {
        QKeyEvent press(QEvent::KeyPress, GetParam().key, Qt::KeypadModifier,
            QString::fromLatin1(GetParam().text));
        QApplication::sendEvent(Field(field), &press);
        QKeyEvent release(QEvent::KeyRelease, GetParam().key, Qt::KeypadModifier,
            QString::fromLatin1(GetParam().text));
        QApplication::sendEvent(Field(field), &release);
    }

    void TypeOnKeypad(const QString& field, const char* digitsBefore, const char* digitsAfter)
    {
        QTest::keyClicks(Field(field), digitsBefore, Qt::KeypadModifier);
        PressKeypadDecimal(field);
        QTest::keyClicks(Field(field), digitsAfter, Qt::KeypadModifier);
    }
};

TEST_P(KeypadDecimalTest, TypesTheFloatFieldsPoint)
{
    TypeOver("txtFloat", "");
    TypeOnKeypad("txtFloat", "1", "5");
    EXPECT_EQ(TextOf("txtFloat"), "1.5");
    EXPECT_EQ(Value(), 0x3FC00000u);
}

// The other fields get the key's own character, and take it or not by their rules.
TEST_P(KeypadDecimalTest, TypesTheLayoutsCharacterElsewhere)
{
    TypeOver("txtAscii", "");
    PressKeypadDecimal("txtAscii");
    EXPECT_EQ(TextOf("txtAscii"), GetParam().text);
    ClickOption(DisplayMode::Unsigned);
    TypeOver("txtLong", "");
    TypeOnKeypad("txtLong", "1", "5");
    EXPECT_EQ(TextOf("txtLong"), "15");
}

const KeypadDecimal KeypadDecimals[] = {
    { "point", Qt::Key_Period, "." },
    { "comma_of_a_german_layout", Qt::Key_Comma, "," },
};

INSTANTIATE_TEST_SUITE_P(Layouts, KeypadDecimalTest, ::testing::ValuesIn(KeypadDecimals),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl, Alt and Meta combinations are shortcuts, never typed characters, in every field and in
// the expression line.
TEST_F(FormTest, KeyCombinationsTypeNothing)
{
    for (const char* field : { "txtByte(0)", "txtLong", "txtAscii", "txtFloat", "txtExpression" }) {
        TypeOver(field, "1");
        for (const Qt::KeyboardModifiers modifiers :
            { Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier),
                Qt::ControlModifier | Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier }) {
            for (const char key : { '2', 'b', 'd', '+' })
                QTest::keyClick(Field(field), key, modifiers);
        }
        EXPECT_EQ(TextOf(field), "1") << field;
    }
}

// The double's widest texts, typed key by key in lower case as in code.
TEST_F(Form64Test, TheDoublesTextsCanBeTyped)
{
    const struct
    {
        const char* keys;
        const char* shown;
        std::uint64_t value;
    } cases[] = {
        { "-1.1885958788264018e+148", "-1.1885958788264018E+148", 0xDEADBEEFCAFEBABE },
        { "+5e-324", "5E-324", 1 },
        { "-inf", "-INF", 0xFFF0000000000000 },
    };
    for (const auto& c : cases) {
        TypeOver("txtFloat", c.keys);
        EXPECT_EQ(Value(), c.value) << c.keys;
        QTest::keyClick(Field("txtFloat"), Qt::Key_Return);
        EXPECT_EQ(TextOf("txtFloat"), c.shown);
    }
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

// A character outside the set types the "?" that the value holds, as a key and as an input
// method's text alike, rather than showing what the value does not hold.
TEST_F(FormTest, ACharacterOutsideTheSetTypesAQuestionMark)
{
    TypeOver("txtAscii", "a");
    QTest::sendKeyEvent(
        QTest::Click, Field("txtAscii"), Qt::Key_unknown, QStringLiteral("\u4E2D"), {});
    EXPECT_EQ(TextOf("txtAscii"), "a?");
    EXPECT_EQ(Value(), 0x3F61u);
}

// Text from an input method (a dead key, a compose sequence or an IME's commit string), with
// the committed text in place of the keys.
class InputMethodTest : public FormTest, public ::testing::WithParamInterface<Typing>
{
protected:
    void Commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(Field(GetParam().field), &event);
    }
};

// Every committed character passes the field's KeyPress like a typed key.
TEST_P(InputMethodTest, CommittedTextIsTypedOneCharacterAtATime)
{
    const Typing& composed = GetParam();
    ClickOption(composed.mode);
    TypeOver(composed.field, composed.start);
    Commit(QString::fromUtf8(composed.keys));
    EXPECT_EQ(TextOf(composed.field), composed.shown);
    LeaveFields();
    ExpectViewsAgreeWithTheBits();
}

const Typing ComposedCases[] = {
    { "dead_circumflex_then_1_in_hex_byte", 0, "txtByte(0)", "1", "¹", -1, "1" },
    { "accented_letter_in_hex_byte", 0, "txtByte(0)", "1", "é", -1, "1" },
    { "hex_digits_upper_cased", 0, "txtWord(1)", "", "ab", -1, "AB" },
    { "hex_byte_length_limit", 0, "txtByte(1)", "", "abc", -1, "AB" },
    { "unsigned_rejects_minus", 1, "txtByte(2)", "", "-12", -1, "12" },
    { "float_takes_an_exponent_upper_cased", 0, "txtFloat", "", "1e5", -1, "1E5" },
    { "float_rejects_other_letters", 0, "txtFloat", "", "1x5", -1, "15" },
    { "characters_take_accented_letters", 0, "txtAscii", "a", "é", -1, "aé" },
    { "characters_stop_at_four", 0, "txtAscii", "abc", "déf", -1, "abcd" },
    { "characters_outside_the_set_as_question_marks", 0, "txtAscii", "a", "中", -1, "a?" },
    { "bit_text_discards_everything", 0, "txtBits", "", "1", -1,
        " 0000.0000           0000.0000           0000.0000           0000.0000" },
    { "enter_commits", 0, "txtByte(0)", "7", "\r", -1, "07" },
};

INSTANTIATE_TEST_SUITE_P(Commits, InputMethodTest, ::testing::ValuesIn(ComposedCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ACompositionInProgressChangesNoText)
{
    TypeOver("txtByte(0)", "1");
    QInputMethodEvent composing(QStringLiteral("^"), {});
    QApplication::sendEvent(Field("txtByte(0)"), &composing);
    EXPECT_EQ(TextOf("txtByte(0)"), "1");
    EXPECT_EQ(Value(), 1u);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("â"));
    QApplication::sendEvent(Field("txtByte(0)"), &committed);
    EXPECT_EQ(TextOf("txtByte(0)"), "1");
    EXPECT_EQ(Value(), 1u);
}

// Alt+H, Alt+U and Alt+S, the mode keys, as the toolkit's key scheme of the moment binds them.
struct ModeKey
{
    Qt::Key key;
    DisplayMode mode;
    const char* caption;
};

constexpr ModeKey ModeKeys[] = {
    { Qt::Key_U, DisplayMode::Unsigned, "Decimal unsigned" },
    { Qt::Key_S, DisplayMode::Signed, "Decimal signed" },
    { Qt::Key_H, DisplayMode::Hex, "Hex" },
};

// No standard key of the scheme is a mode key, so no text field takes one for itself.
TEST(ModeKeys, AreNoStandardKeyOfTheKeyScheme)
{
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < standard.keyCount(); ++i) {
        const auto name = static_cast<QKeySequence::StandardKey>(standard.value(i));
        for (const QKeySequence& binding : QKeySequence::keyBindings(name)) {
            for (const ModeKey& key : ModeKeys)
                EXPECT_NE(binding, QKeySequence(Qt::ALT | key.key)) << standard.key(i);
        }
    }
}

template <class Fixture> class ModeKeysTest : public Fixture
{ };

using BothWindows = ::testing::Types<FormTest, Form64Test>;
TYPED_TEST_SUITE(ModeKeysTest, BothWindows);

// A mode key does what a click on its button does from every kind of control of the window:
// the button is selected and takes the focus, but from the expression line, which keeps it.
// The captions stay as the design has them, and a screen reader is told the keys.
TYPED_TEST(ModeKeysTest, ChooseTheModeFromEveryControl)
{
    this->SetValue(0xFF);
    for (const char* name : { "txtBits", "txtByte(1)", "txtLong", "txtAscii", "txtFloat",
             "txtExpression", "chkBit(3)", "cmdInvert", "cmdSwap(0)", "optDec(1)" }) {
        for (const ModeKey& key : ModeKeys) {
            QWidget* control = this->Find(QString::fromLatin1(name));
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, key.key, Qt::AltModifier);
            auto* option = this->template Find<QRadioButton>(
                QStringLiteral("optDec(%1)").arg(IndexOf(key.mode)));
            EXPECT_TRUE(option->isChecked()) << name << " " << key.caption;
            EXPECT_EQ(this->form.GetOption(), key.mode) << name << " " << key.caption;
            QWidget* const focused = name == std::string_view("txtExpression") ? control : option;
            EXPECT_EQ(QApplication::focusWidget(), focused) << name << " " << key.caption;
            this->ExpectViewsAgreeWithTheBits();
        }
    }
    EXPECT_EQ(this->Value(), 0xFFu) << "no key typed into a field";
    EXPECT_EQ(this->TextOf("txtExpression"), "");
    for (const ModeKey& key : ModeKeys) {
        auto* option = this->template Find<QRadioButton>(
            QStringLiteral("optDec(%1)").arg(IndexOf(key.mode)));
        EXPECT_EQ(option->text(), key.caption);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(option);
        ASSERT_NE(spoken, nullptr);
        ASSERT_NE(spoken->actionInterface(), nullptr);
        EXPECT_EQ(spoken->actionInterface()->keyBindingsForAction(
                      QAccessibleActionInterface::pressAction()),
            QStringList { QKeySequence(Qt::ALT | key.key).toString() });
    }
}

// A field being edited ends its edit as on leaving it, and shows the value in the new mode; the
// expression line keeps the focus and what was typed, and computes in the new mode.
TYPED_TEST(ModeKeysTest, EndAFieldsEditAndKeepTheExpression)
{
    this->SetValue(0);
    this->TypeOver("txtByte(0)", "ff");
    QTest::keyClick(this->Field("txtByte(0)"), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(this->TextOf("txtByte(0)"), "-1");
    EXPECT_EQ(this->Value(), 0xFFu);
    this->ExpectViewsAgreeWithTheBits();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(this->Value(), 0u) << "the edit is one step";

    this->TypeOver("txtExpression", "x - 1");
    QTest::keyClick(this->Field("txtExpression"), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(this->TextOf("txtExpression"), "x - 1");
    EXPECT_EQ(this->template Find<QLabel>("lblResult")->text().toStdString(),
        this->Bits == 64 ? "= 18446744073709551615" : "= 4294967295");
    QTest::keyClicks(QApplication::focusWidget(), " & 7");
    EXPECT_EQ(this->TextOf("txtExpression"), "x - 1 & 7") << "typing goes on in the line";
}

} // namespace
} // namespace tallyvex::testing
