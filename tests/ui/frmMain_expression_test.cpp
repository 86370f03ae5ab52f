#include "logic/expression/expression_evaluator.h"
#include "ui/form_fixture.h"

#include <QLabel>

namespace tallyvex::testing {
namespace {

// The expression line as a user reaches it: Ctrl+L from wherever the focus is.
template <class Window, class Form> class ExpressionLineTestOf : public FormTestOf<Window, Form>
{
protected:
    using Base = FormTestOf<Window, Form>;

    QLineEdit* Line() { return Base::Field("txtExpression"); }
    QString Result() { return Base::template Find<QLabel>("lblResult")->text(); }

    // Goes to the line with its shortcut and types over what it holds.
    void Type(const char* keys)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(Line(), keys);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Line(), key, modifiers);
    }
};

using ExpressionLineTest = ExpressionLineTestOf<ui::FrmMainWindow, FrmMain>;
using ExpressionLine64Test = ExpressionLineTestOf<ui::FrmMain64Window, FrmMain64>;

TEST_F(ExpressionLineTest, ShowsTheResultWhileTypingAndEnterPutsItIntoTheValue)
{
    SetValue(0xDEADBEEF);
    ClickInto("txtByte(2)");
    Type("x & 0xFF00FF00");
    EXPECT_TRUE(Line()->hasFocus());
    EXPECT_EQ(Spoken(Line()), "Expression");
    EXPECT_EQ(Result(), "= 0xDE00BE00");
    EXPECT_EQ(Line()->accessibleDescription(), "= 0xDE00BE00");
    EXPECT_EQ(Value(), 0xDEADBEEFu) << "nothing changes before Enter";

    Press(Qt::Key_Return);
    EXPECT_EQ(Value(), 0xDE00BE00u);
    EXPECT_EQ(TextOf("txtLong"), "DE00BE00");
    ExpectViewsAgreeWithTheBits();
    EXPECT_EQ(Line()->selectedText(), "x & 0xFF00FF00") << "kept, selected, for Enter again";
    EXPECT_EQ(Result(), "= 0xDE00BE00");
}

TEST_F(ExpressionLineTest, EnterAgainAppliesAgainAndCtrlZTakesBackOneApplicationAtATime)
{
    SetValue(1);
    Type("x << 1");
    EXPECT_EQ(Result(), "= 0x00000002");
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    EXPECT_EQ(Value(), 4u);
    EXPECT_EQ(Result(), "= 0x00000008") << "the result follows the value";

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 2u);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 1u);
    EXPECT_EQ(Line()->text(), "x << 1") << "the line's text is not the value's history";
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Value(), 2u);
}

// While the line has typing of its own to take back, Ctrl+Z takes that back first.
TEST_F(ExpressionLineTest, CtrlZUndoesTheLinesTypingBeforeTheValue)
{
    SetValue(0);
    ClickButton("cmdInvert");
    Type("x + 1");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), "");
    EXPECT_EQ(Value(), 0xFFFFFFFFu);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 0u);
}

// The result, in the mode of the option buttons, and why there is none; nothing changes then,
// not even on Enter, and no message box opens.
TEST_F(ExpressionLineTest, ResultsAndErrorsInEachMode)
{
    const struct
    {
        DisplayMode mode;
        const char* typed;
        const char* result;
    } cases[] = {
        { DisplayMode::Hex, "x >> 4", "= 0x08000000" },
        { DisplayMode::Unsigned, "x >> 4", "= 134217728" },
        { DisplayMode::Signed, "x >> 4", "= -134217728" },
        { DisplayMode::Signed, "-1 / 2", "= 0" },
        { DisplayMode::Unsigned, "-1", "= 4294967295" },
        { DisplayMode::Hex, "-0.0", "= 0x80000000" },
        { DisplayMode::Hex, "'AB'", "= 0x00004241" },
        { DisplayMode::Hex, "x & FF00", "— at character 5: unknown name FF00 (write 0xFF00)" },
        { DisplayMode::Hex, "x &", "— at character 4: missing operand" },
        { DisplayMode::Hex, "x / 0", "— at character 3: division by zero" },
        { DisplayMode::Hex, "0x100000000", "— at character 1: literal out of range for 32 bits" },
        { DisplayMode::Hex, "1.5 + 1", "— at character 5: float arithmetic is not supported" },
        { DisplayMode::Hex, "x == 0", "= 0x00000000" },
        { DisplayMode::Signed, "x < 0", "= 1" },
        { DisplayMode::Unsigned, "x < 0", "= 0" },
        { DisplayMode::Signed, "x != 0 && 5 / x == 0", "= 1" },
        { DisplayMode::Hex, "x ? sar(x, 4) : 1 / 0", "= 0xF8000000" },
        { DisplayMode::Hex, "x >> 4 == sar(x, 4)", "= 0x00000000" },
        { DisplayMode::Hex, "2 ** 4",
            "— at character 3: no power operator; write 1 << n for powers of two" },
    };
    for (const auto& c : cases) {
        SetValue(0x80000000);
        ClickOption(c.mode);
        Type(c.typed);
        EXPECT_EQ(Result(), c.result) << c.typed;
        const bool error = Result().startsWith("—");
        Press(Qt::Key_Return);
        if (error) {
            EXPECT_EQ(Value(), 0x80000000u) << c.typed;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        Press(Qt::Key_Escape);
    }
}

TEST_F(ExpressionLineTest, TheResultFollowsTheBitsAndTheModeWithoutEnter)
{
    SetValue(0);
    Type("x | 1");
    EXPECT_EQ(Result(), "= 0x00000001");
    ClickBit(31);
    EXPECT_EQ(Result(), "= 0x80000001");
    ClickOption(DisplayMode::Signed);
    EXPECT_EQ(Result(), "= -2147483647");
    EXPECT_EQ(Value(), 0x80000000u);
}

TEST_F(ExpressionLineTest, EscapeClearsTheLineAndUpAndDownRecallEarlierExpressions)
{
    SetValue(0);
    Type("x + 1");
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Line()->text(), "");
    EXPECT_EQ(Result(), "");
    QTest::keyClicks(Line(), "x + 2");
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    QTest::keyClicks(Line(), "x +");

    Press(Qt::Key_Up);
    EXPECT_EQ(Line()->text(), "x + 2");
    Press(Qt::Key_Up);
    EXPECT_EQ(Line()->text(), "x + 1");
    Press(Qt::Key_Up);
    EXPECT_EQ(Line()->text(), "x + 1") << "the oldest stays";
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(Line()->text(), "x +") << "what was being typed comes back";
    EXPECT_EQ(Value(), 3u);
}

// The line edit would cut a longer text at its limit and compute what is left; the line refuses
// the paste whole and says why.
TEST_F(ExpressionLineTest, APasteThatMakesTheTextTooLongIsRefusedWhole)
{
    SetValue(7);
    Type("x + ");
    QApplication::clipboard()->setText(QString(static_cast<qsizetype>(LongestExpression), '1'));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), "x + ");
    EXPECT_TRUE(Result().startsWith("— nothing pasted")) << Result().toStdString();
    EXPECT_EQ(Value(), 7u);

    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line()->text().size(), static_cast<qsizetype>(LongestExpression))
        << "a text of the limit itself is taken";
}

TEST_F(ExpressionLine64Test, ComputesOverTheWholeWidth)
{
    SetValue(0);
    Type("1 << 40 | x");
    EXPECT_EQ(Result(), "= 0x0000010000000000");
    Press(Qt::Key_Return);
    EXPECT_EQ(Value(), std::uint64_t { 1 } << 40);
    ExpectViewsAgreeWithTheBits();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Value(), 0u);

    SetValue(0x80000000);
    Type("sext(x, 32) < x");
    EXPECT_EQ(Result(), "= 0x0000000000000000");
    ClickOption(DisplayMode::Signed);
    EXPECT_EQ(Result(), "= 1");
    Type("sext(x, 32)");
    EXPECT_EQ(Result(), "= -2147483648");
}

} // namespace
} // namespace tallyvex::testing
