#include "logic/expression/expression_evaluator.h"
#include "ui/form_fixture.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMetaEnum>
#include <QMimeData>
#include <utility>

namespace tallyvex::testing {
namespace {

// The expression line as a user reaches it: Ctrl+L from wherever the focus is.
template <class Window, class Form> class ExpressionLineTestOf : public FormTestOf<Window, Form>
{
protected:
    using Base = FormTestOf<Window, Form>;

    QLineEdit* Line() { return Base::Field("txtExpression"); }
    QLabel* ResultLabel() { return Base::template Find<QLabel>("lblResult"); }
    QString Result() { return ResultLabel()->text(); }
    // What a screen reader is given as a control's description.
    static QString Described(QWidget* control)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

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
    EXPECT_EQ(Result(), "= 0xDE00BE00 (3724590592)");
    EXPECT_EQ(Described(Line()), "= 0xDE00BE00 (3724590592)");
    EXPECT_EQ(Described(ResultLabel()), "= 0xDE00BE00 (3724590592)");
    EXPECT_EQ(Value(), 0xDEADBEEFu) << "nothing changes before Enter";

    Press(Qt::Key_Return);
    EXPECT_EQ(Value(), 0xDE00BE00u);
    EXPECT_EQ(TextOf("txtLong"), "DE00BE00");
    ExpectViewsAgreeWithTheBits();
    EXPECT_EQ(Line()->selectedText(), "x & 0xFF00FF00") << "kept, selected, for Enter again";
    EXPECT_EQ(Result(), "= 0xDE00BE00 (3724590592)");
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
        { DisplayMode::Hex, "x >> 4", "= 0x08000000 (134217728)" },
        { DisplayMode::Unsigned, "x >> 4", "= 134217728" },
        { DisplayMode::Signed, "x >> 4", "= -134217728" },
        { DisplayMode::Signed, "-1 / 2", "= 0" },
        { DisplayMode::Unsigned, "-1", "= 4294967295" },
        { DisplayMode::Hex, "-0.0", "= 0x80000000 (2147483648)" },
        { DisplayMode::Hex, "'AB'", "= 0x00004241 (16961)" },
        { DisplayMode::Hex, "x >> 28", "= 0x00000008" },
        { DisplayMode::Hex, "x & FF00", "— at character 5: unknown name FF00 (write 0xFF00)" },
        { DisplayMode::Hex, "x &", "— at character 4: missing operand" },
        { DisplayMode::Hex, "x / 0", "— at character 3: division by zero" },
        { DisplayMode::Hex, "0x100000000", "— at character 1: literal out of range for 32 bits" },
        { DisplayMode::Hex, "1.5 + 1", "— at character 5: float arithmetic is not supported" },
        { DisplayMode::Hex, "x == 0", "= 0x00000000" },
        { DisplayMode::Signed, "x < 0", "= 1" },
        { DisplayMode::Unsigned, "x < 0", "= 0" },
        { DisplayMode::Signed, "x != 0 && 5 / x == 0", "= 1" },
        { DisplayMode::Hex, "x ? sar(x, 4) : 1 / 0", "= 0xF8000000 (4160749568)" },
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
    EXPECT_EQ(Result(), "= 0x80000001 (2147483649)");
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

// A paste that alone is longer than the line takes is refused before the line edit copies it,
// from the key, the context menu and a drop alike.
TEST_F(ExpressionLineTest, AMegabytePasteIsRefusedWholeHoweverItComes)
{
    SetValue(7);
    const QString megabyte(qsizetype { 1 } << 20, '1');
    const auto expectRefused = [this](const char* way) {
        EXPECT_EQ(Line()->text(), "x + 1") << way;
        EXPECT_TRUE(Result().startsWith("\u2014 nothing pasted"))
            << way << ": " << Result().toStdString();
    };
    Type("x + 1");
    QApplication::clipboard()->setText(megabyte);
    Press(Qt::Key_V, Qt::ControlModifier);
    expectRefused("the key");

    Type("x + 1");
    ChooseFromContextMenu("txtExpression", "&Paste");
    expectRefused("the menu");

    Type("x + 1");
    QMimeData data;
    data.setText(megabyte);
    const QPoint middle(Line()->width() / 2, Line()->height() / 2);
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Line(), &enter);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Line(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    expectRefused("a drop");
    EXPECT_EQ(Value(), 7u);
}

// The label's text is read by screen readers and can be selected; Copy result, in the line's
// context menu and on Ctrl+Shift+C, copies the value alone, which the line reads back as the
// same value. With no value there is nothing to copy, and the clipboard keeps what it had.
TEST_F(ExpressionLineTest, CopyResultCopiesTheValueAloneThatReadsBackAsTheSameValue)
{
    SetValue(0xFFFF);
    Type("popcount(x) + 30");
    EXPECT_EQ(Result(), "= 0x0000002E (46)");
    EXPECT_EQ(Spoken(ResultLabel()), "Result");
    EXPECT_EQ(Described(ResultLabel()), "= 0x0000002E (46)");
    // A double click on the value selects it, as in any selectable text. (Under a scale
    // factor the test tool's pointer does not reach the point it is given.)
    if (ResultLabel()->devicePixelRatioF() == 1) {
        const QPoint value(ResultLabel()->fontMetrics().horizontalAdvance("= 0x0000"),
            ResultLabel()->height() / 2);
        QTest::mouseMove(ResultLabel(), value);
        QTest::mouseDClick(ResultLabel(), Qt::LeftButton, Qt::NoModifier, value);
        EXPECT_EQ(ResultLabel()->selectedText(), "0x0000002E");
    }

    const QStringList entries = ChooseFromContextMenu("txtExpression", "copy-result");
    const qsizetype entry = entries.indexOf("copy-result");
    EXPECT_GT(entry, entries.indexOf("Select All")) << "after the line edit's own entries";
    EXPECT_EQ(entries.value(entry - 1), "-");
    EXPECT_EQ(QApplication::clipboard()->text(), "0x0000002E");

    ClickOption(DisplayMode::Signed);
    Type(""); // back to the line, as Ctrl+L goes
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "46");
    EXPECT_EQ(Line()->text(), "popcount(x) + 30") << "the key types nothing";

    ClickOption(DisplayMode::Hex);
    Type("");
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), "0x0000002E");
    EXPECT_EQ(Result(), "= 0x0000002E (46)") << "pasted back, the same value";

    for (const char* nothing : { "x &", "" }) {
        QApplication::clipboard()->setText("kept");
        Type(nothing);
        if (*nothing == '\0')
            Press(Qt::Key_Escape);
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "kept") << nothing;
        QAction* entry = Base::Find<QAction>("copy-result");
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isEnabled()) << nothing;
        EXPECT_EQ(entry->shortcut(), QKeySequence("Ctrl+Shift+C"));
    }
}

// No key scheme of the toolkit binds Ctrl+Shift+C to anything, so that no line edit takes it for
// itself; the key schemes' test runs this under each of them.
TEST_F(ExpressionLineTest, TheCopyResultKeyIsFreeInTheKeyScheme)
{
    const QKeySequence copyResult(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QMetaEnum standardKeys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < standardKeys.keyCount(); ++i) {
        const auto key = static_cast<QKeySequence::StandardKey>(standardKeys.value(i));
        EXPECT_FALSE(QKeySequence::keyBindings(key).contains(copyResult)) << standardKeys.key(i);
    }
}

// The character an error points at is underlined in the line: the last one when the error is at
// the text's end, and both UTF-16 units of a character of two. The mark selects
// nothing, moves no caret and changes no text; it goes with the error, and comes back after an
// input method's composition, which shows its own marks.
class ErrorMarkTest : public ExpressionLineTest
{
protected:
    // A line edit as the toolkit makes it, which says where its caret is.
    struct PlainLine : QLineEdit
    {
        using QLineEdit::cursorRect;
        using QLineEdit::QLineEdit;
    };

    // The first and last column where the line's picture differs from that of a plain line edit
    // of the same place, font, text and caret: where the mark is drawn. Taken with the focus
    // elsewhere, so that no caret blinks.
    std::pair<int, int> MarkedColumns()
    {
        LeaveFields();
        PlainLine plain(Line()->parentWidget());
        plain.setFont(Line()->font());
        plain.setGeometry(Line()->geometry());
        plain.setText(Line()->text());
        plain.setCursorPosition(Line()->cursorPosition());
        plain.show();
        const QImage marked = Line()->grab().toImage();
        const QImage unmarked = plain.grab().toImage();
        // In the line's own pixels, which may be several of the picture's.
        const qreal ratio = marked.devicePixelRatio();
        std::pair<int, int> columns { Line()->width(), -1 };
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                const auto column = static_cast<int>(x / ratio);
                if (marked.pixel(x, y) != unmarked.pixel(x, y))
                    columns = { std::min(columns.first, column), std::max(columns.second, column) };
            }
        }
        return columns;
    }

    // Where the text's UTF-16 units `start` to `end` are drawn, between the carets there.
    std::pair<int, int> ColumnsOfUnits(int start, int end)
    {
        PlainLine plain(Line()->parentWidget());
        plain.setFont(Line()->font());
        plain.setGeometry(Line()->geometry());
        plain.setText(Line()->text());
        plain.setCursorPosition(start);
        const int left = plain.cursorRect().center().x();
        plain.setCursorPosition(end);
        return { left, plain.cursorRect().center().x() };
    }

    void ExpectMarkedAt(int start, int end)
    {
        const auto [left, right] = ColumnsOfUnits(start, end);
        const auto [first, last] = MarkedColumns();
        EXPECT_LE(first, last) << "nothing is marked";
        EXPECT_NEAR(first, left, 2);
        EXPECT_NEAR(last, right, 2);
    }
};

TEST_F(ErrorMarkTest, UnderlinesTheCharacterOfTheErrorAndNothingElse)
{
    const struct
    {
        const char* name;
        QString pasted;
        int start; // in UTF-16 units
        int end;
    } cases[] = {
        { "an unknown name", "x & FF00", 4, 5 },
        { "the end of the text", "x &", 2, 3 },
        { "a character of two units", QString::fromUtf8("1 + \U0001F600"), 4, 6 },
    };
    SetValue(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type("");
        QApplication::clipboard()->setText(c.pasted);
        Press(Qt::Key_V, Qt::ControlModifier);
        Press(Qt::Key_Home);
        ASSERT_TRUE(Result().startsWith("\u2014")) << Result().toStdString();
        EXPECT_EQ(Line()->text(), c.pasted);
        EXPECT_EQ(Line()->cursorPosition(), 0);
        EXPECT_FALSE(Line()->hasSelectedText());
        ExpectMarkedAt(c.start, c.end);
    }
}

TEST_F(ErrorMarkTest, TheMarkGoesWithTheErrorAndOutlastsAComposition)
{
    SetValue(7);
    Type("x & FF00");
    ExpectMarkedAt(4, 5);

    Line()->setFocus();
    QInputMethodEvent composing(QStringLiteral("0x"), {});
    QApplication::sendEvent(Line(), &composing);
    QInputMethodEvent cancelled;
    QApplication::sendEvent(Line(), &cancelled);
    QApplication::processEvents();
    EXPECT_EQ(Line()->text(), "x & FF00");
    ExpectMarkedAt(4, 5);

    Line()->setFocus();
    Line()->end(false);
    QTest::keyClicks(Line(), " | 1");
    EXPECT_EQ(Result().left(1), "\u2014");
    ExpectMarkedAt(4, 5);
    Line()->setFocus();
    Line()->setSelection(4, 4);
    QTest::keyClicks(Line(), "0xFF00");
    EXPECT_EQ(Result().left(1), "=");
    const auto [first, last] = MarkedColumns();
    EXPECT_GT(first, last) << "no mark is left, at " << first << " to " << last;
}

TEST_F(ExpressionLine64Test, ComputesOverTheWholeWidth)
{
    SetValue(0);
    Type("1 << 40 | x");
    EXPECT_EQ(Result(), "= 0x0000010000000000 (1099511627776)");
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
