#include "ui/form_fixture.h"

#include <algorithm>
#include <QStringList>

namespace tallyvex::testing {
namespace {

// The tab order of the design at start-up, with the bit boxes that Load adds right after
// chkBit(0), and the option group as one stop at its selected button, "Hex"; then the
// expression line.
QStringList TabOrder()
{
    QStringList order { "txtBits", "txtByte(0)", "txtByte(1)", "txtByte(2)", "txtByte(3)",
        "txtWord(1)", "txtWord(0)" };
    for (int i = 0; i < 32; ++i)
        order << QStringLiteral("chkBit(%1)").arg(i);
    order += { "txtLong", "optDec(0)", "cmdInvert", "cmdLshift", "cmdRshift", "cmdSet", "cmdClr",
        "txtAscii", "txtFloat", "cmdFloats(0)", "cmdFloats(1)", "cmdFloats(2)", "cmdSwap(1)",
        "cmdSwap(0)", "cmdSwap(2)", "cmdSwap(3)", "Picture2", "txtExpression" };
    return order;
}

class FocusTest : public FormTest
{
protected:
    QString FocusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // Presses the key as often as there are stops and notes where the focus goes each time.
    QStringList Walk(Qt::Key key, qsizetype stops)
    {
        QStringList visited;
        for (qsizetype i = 0; i < stops; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << FocusName();
        }
        return visited;
    }
};

TEST_F(FocusTest, TabVisitsEveryControlInTheDesignsOrderAndComesRoundAgain)
{
    const QStringList order = TabOrder();
    ASSERT_EQ(FocusName(), order.front());
    EXPECT_EQ(Walk(Qt::Key_Tab, order.size()), order.mid(1) << order.front());
}

TEST_F(FocusTest, ShiftTabWalksTheSameOrderBackwards)
{
    QStringList backwards = TabOrder();
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(Walk(Qt::Key_Backtab, backwards.size()), backwards);
}

class OptionGroupTest;

// How the user chose a display mode, and which option button that selected.
struct Selection
{
    const char* name;
    void (*select)(OptionGroupTest& test);
    const char* stop;
};

void PrintTo(const Selection& selection, std::ostream* out)
{
    *out << selection.name;
}

class OptionGroupTest : public FocusTest, public ::testing::WithParamInterface<Selection>
{
public:
    void PressRightTwiceFromHex()
    {
        Find("optDec(0)")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Find("optDec(0)"), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    void ClickDecimalUnsigned() { ClickOption(1); }
};

// The option group is a single stop both ways, at whichever button is selected, however it
// was chosen; the arrow keys move within it.
TEST_P(OptionGroupTest, GroupIsOneStopAtTheSelectedButton)
{
    GetParam().select(*this);
    const QString stop = GetParam().stop;
    EXPECT_TRUE(Find<QRadioButton>(stop)->isChecked());
    Field("txtLong")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(Qt::Key_Tab, 2), (QStringList { stop, "cmdInvert" }));
    EXPECT_EQ(Walk(Qt::Key_Backtab, 2), (QStringList { stop, "txtLong" }));
}

const Selection Selections[] = {
    { "selected_at_start", [](OptionGroupTest&) {}, "optDec(0)" },
    { "chosen_with_arrow_keys", [](OptionGroupTest& test) { test.PressRightTwiceFromHex(); },
        "optDec(2)" },
    { "clicked", [](OptionGroupTest& test) { test.ClickDecimalUnsigned(); }, "optDec(1)" },
};

INSTANTIATE_TEST_SUITE_P(Options, OptionGroupTest, ::testing::ValuesIn(Selections),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTest, ArrowKeysInTheModeGroupRewriteTheViews)
{
    SetValue(0xFFFFFFFF);
    Find("optDec(0)")->setFocus(Qt::TabFocusReason);
    const std::pair<Qt::Key, const char*> steps[] = {
        { Qt::Key_Right, "4294967295" },
        { Qt::Key_Right, "-1" },
        { Qt::Key_Left, "4294967295" },
        { Qt::Key_Left, "FFFFFFFF" },
    };
    for (const auto& [key, shown] : steps) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(TextOf("txtLong"), shown);
        ExpectViewsAgreeWithTheBits();
    }
}

// Enter and Space click a focused command button, as the classic toolkit and GTK do, and
// Space toggles a focused bit box; the focus stays where it was.
TEST_F(FocusTest, EnterAndSpaceClickTheFocusedButtonOrBox)
{
    const struct
    {
        const char* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::uint32_t value;
    } presses[] = {
        { "cmdInvert", Qt::Key_Return, Qt::NoModifier, 0xFFFFFFFF },
        { "cmdInvert", Qt::Key_Space, Qt::NoModifier, 0 },
        { "cmdLshift", Qt::Key_Enter, Qt::KeypadModifier, 0 },
        { "cmdSet", Qt::Key_Enter, Qt::KeypadModifier, 0xFFFFFFFF },
        { "cmdClr", Qt::Key_Space, Qt::NoModifier, 0 },
        { "chkBit(5)", Qt::Key_Space, Qt::NoModifier, 0x20 },
        { "chkBit(5)", Qt::Key_Return, Qt::NoModifier, 0x20 }, // Enter does not toggle a box
        { "chkBit(5)", Qt::Key_Space, Qt::NoModifier, 0 },
    };
    for (const auto& press : presses) {
        Find(press.control)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Find(press.control), press.key, press.modifiers);
        EXPECT_EQ(Value(), press.value) << press.control << " " << press.key;
        EXPECT_EQ(FocusName(), press.control);
    }
}

TEST_F(FocusTest, ModifiedEnterDoesNotClickAButton)
{
    Find("cmdSet")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Find("cmdSet"), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(Find("cmdSet"), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(Value(), 0u);
}

TEST_F(FormTest, SwapButtonsGiveTheFocusToTheBitTextAndOthersKeepIt)
{
    for (const char* button : { "cmdSwap(0)", "cmdSwap(1)", "cmdSwap(2)", "cmdSwap(3)" }) {
        ClickButton(button);
        EXPECT_EQ(QApplication::focusWidget(), Field("txtBits")) << button;
    }
    for (const char* button : { "cmdSet", "cmdClr", "cmdInvert", "cmdLshift", "cmdRshift" }) {
        ClickButton(button);
        EXPECT_EQ(QApplication::focusWidget(), Find(button)) << button;
    }
}

} // namespace
} // namespace tallyvex::testing
