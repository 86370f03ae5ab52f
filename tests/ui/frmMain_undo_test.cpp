#include "ui/form_fixture.h"

#include <QInputMethodEvent>

namespace tallyvex::testing {
namespace {

// In a field, Ctrl+Z takes back the field's own typing first, as the line edit does, and with
// none left the value's step before it; every view, the field too, shows the value it goes to.
TEST_F(FormTest, CtrlZUndoesTheFieldsTextFirstThenTheValue)
{
    ClickOption(DisplayMode::Hex);
    ClickBit(4);
    TypeOver("txtByte(0)", "ab");
    EXPECT_EQ(Value(), 0xABu);
    QLineEdit* field = Field("txtByte(0)");
    // The line edit takes back a run of typing at once.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(TextOf("txtByte(0)"), "AB");
    while (field->isUndoAvailable())
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf("txtByte(0)"), "10");
    EXPECT_EQ(Value(), 0x10u);

    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 0u);
    EXPECT_EQ(TextOf("txtByte(0)"), "00");
    EXPECT_TRUE(field->hasFocus());
    ExpectViewsAgreeWithTheBits();
    // Typing goes on from the value shown, still as an edit of the field.
    QTest::keyClicks(field, "\b\b5");
    EXPECT_EQ(TextOf("txtByte(0)"), "5");
    EXPECT_EQ(Value(), 5u);
}

// Enter ends the text's own history: Ctrl+Z then takes back the value the field committed.
TEST_F(FormTest, CtrlZAfterEnterUndoesTheValue)
{
    ClickOption(DisplayMode::Hex);
    TypeOver("txtWord(0)", "12");
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_Return);
    EXPECT_EQ(TextOf("txtWord(0)"), "0012");
    QTest::keyClicks(Field("txtWord(0)"), "\b\b34");
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_Return);
    EXPECT_EQ(Value(), 0x34u);
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 0x12u);
    EXPECT_EQ(TextOf("txtWord(0)"), "0012");
    ExpectViewsAgreeWithTheBits();
}

// An Enter that an input method commits ends the text's history as the key does, even where
// the field already shows its canonical text and Enter rewrites nothing.
TEST_F(FormTest, CtrlZAfterAnEnterFromAnInputMethodUndoesTheValue)
{
    ClickOption(DisplayMode::Hex);
    // Typed in two runs, which the line edit would take back one at a time.
    TypeOver("txtWord(0)", "00");
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_Left);
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_End);
    QTest::keyClicks(Field("txtWord(0)"), "12");
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("\r"));
    QApplication::sendEvent(Field("txtWord(0)"), &committed);
    EXPECT_EQ(Value(), 0x12u);
    QTest::keyClick(Field("txtWord(0)"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 0u);
    EXPECT_EQ(TextOf("txtWord(0)"), "0000");
}

// Both redo keys, in a field and with the focus on a button; Ctrl+Z from a button.
TEST_F(FormTest, RedoKeysAndUndoFromAnywhereInTheWindow)
{
    const struct
    {
        const char* focus;
        QKeyCombination redo;
    } cases[] = {
        { "cmdInvert", Qt::CTRL | Qt::Key_Y },
        { "cmdInvert", Qt::CTRL | Qt::SHIFT | Qt::Key_Z },
        { "txtLong", Qt::CTRL | Qt::Key_Y },
        { "txtLong", Qt::CTRL | Qt::SHIFT | Qt::Key_Z },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.focus + QKeySequence(each.redo).toString().toStdString());
        SetValue(0);
        ClickButton("cmdSet");
        ClickButton("cmdLshift");
        QWidget* focus = Find(each.focus);
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Value(), 0xFFFFFFFFu);
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Value(), 0u);
        ExpectViewsAgreeWithTheBits();
        QTest::keyClick(focus, each.redo.key(), each.redo.keyboardModifiers());
        QTest::keyClick(focus, each.redo.key(), each.redo.keyboardModifiers());
        EXPECT_EQ(Value(), 0xFFFFFFFEu);
        ExpectViewsAgreeWithTheBits();
        EXPECT_TRUE(focus->hasFocus());
    }
}

TEST_F(Form64Test, CtrlZUndoesACommandOfTheWiderValue)
{
    ClickButton("cmdFloats(1)");
    ClickButton("cmdSwap(7)");
    QWidget* button = Find("cmdClr");
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 0xFFF0'0000'0000'0000u);
    ExpectViewsAgreeWithTheBits();
}

} // namespace
} // namespace tallyvex::testing
