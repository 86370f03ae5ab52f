#include "logic/details/bit_details.h"
#include "logic/details/float_details.h"
#include "ui/form_fixture.h"

#include <algorithm>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolTip>

namespace tallyvex::testing {
namespace {

class DetailsTest : public FormTest
{
protected:
    static QString Described(QWidget* control)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

    static QString Shown(const std::string& details)
    {
        return QString::fromStdString(details).trimmed();
    }

    // The details the procedures give for a field, as its tooltip shows them.
    static QString DetailsOf(const TextBox& field)
    {
        std::string details;
        Raise(field.Details, details);
        return Shown(details);
    }

    void SetValueAndLeave(std::uint32_t value)
    {
        SetValue(value);
        LeaveFields();
    }
};

TEST_F(DetailsTest, HoveringOverTheFloatTellsWhatTheCurrentBitsMean)
{
    SetValueAndLeave(0x4048F5C3);
    EXPECT_EQ(Hover(Field("txtFloat")), Shown(FloatDetails<Binary32>(0x4048F5C3)));

    // The value changes under the resting mouse: the next tooltip is of the new bits.
    ClickBit(31);
    EXPECT_EQ(Hover(Field("txtFloat")), Shown(FloatDetails<Binary32>(0xC048F5C3)));
    EXPECT_EQ(Described(Field("txtFloat")), Shown(FloatDetails<Binary32>(0xC048F5C3)));
}

// What each field's details and each bit's say is tested on the procedures; here, that the
// window shows them whole on hovering and gives them to screen readers.
TEST_F(DetailsTest, EveryFieldAndBitHasDetailsOnHoverAndForScreenReaders)
{
    SetValueAndLeave(0x3C0041C2);
    FrmMainControls& controls = window.controls();
    const struct
    {
        const char* control;
        const TextBox& field;
    } fields[] = {
        { "txtByte(0)", controls.txtByte(0) },
        { "txtByte(1)", controls.txtByte(1) },
        { "txtWord(1)", controls.txtWord(1) },
        { "txtWord(0)", controls.txtWord(0) },
        { "txtLong", *controls.txtLong },
        { "txtAscii", *controls.txtAscii },
        { "txtFloat", *controls.txtFloat },
    };
    for (const auto& c : fields) {
        const QString hovered = Hover(Field(c.control));
        EXPECT_FALSE(hovered.isEmpty()) << c.control;
        EXPECT_EQ(hovered, DetailsOf(c.field)) << c.control;
        EXPECT_EQ(Described(Field(c.control)), hovered) << c.control;
    }
    const struct
    {
        const char* control;
        int bit;
    } bits[]
        = { { "chkBit(0)", 0 }, { "lblBit(0)", 0 }, { "chkBit(23)", 23 }, { "lblBit(31)", 31 } };
    for (const auto& c : bits) {
        QWidget* control = Find(c.control);
        const QString hovered = Hover(control);
        EXPECT_EQ(hovered, Shown(BitDetails<Binary32>(c.bit))) << c.control;
        EXPECT_EQ(Described(control), hovered) << c.control;
    }
    EXPECT_EQ(Described(Bit(30)), Shown(BitDetails<Binary32>(30)));
}

TEST_F(DetailsTest, ScreenReadersStillReadAndEditTheFieldAsText)
{
    SetValueAndLeave(0x41424344);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Field("txtLong"));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "32-bit value");
    EXPECT_EQ(accessible->text(QAccessible::Value), "41424344");
    EXPECT_TRUE(accessible->state().editable);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->text(2, 4), "42");
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    // An edit by the screen reader is an edit like any other: the value follows.
    editable->replaceText(0, 2, QStringLiteral("7F"));
    EXPECT_EQ(Value(), 0x7F424344u);
}

// What each field copies is tested on the procedures; here, that each field's entries put it on
// the clipboard, in UTF-8.
TEST_F(DetailsTest, TheCopyEntriesPutTheFieldsTextsOnTheClipboard)
{
    SetValueAndLeave(0x41424301);
    const struct
    {
        const char* field;
        const char* literal;
    } cases[] = {
        { "txtBits", "0b01000001010000100100001100000001" },
        { "txtByte(0)", "0x01" },
        { "txtByte(1)", "0x43" },
        { "txtByte(2)", "0x42" },
        { "txtByte(3)", "0x41" },
        { "txtWord(0)", "0x4301" },
        { "txtWord(1)", "0x4142" },
        { "txtLong", "0x41424301" },
        { "txtAscii", "\"\\001CBA\"" },
        { "txtFloat", "12.141358f" },
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->clear();
        ChooseFromContextMenu(c.field, "copy-c-literal");
        EXPECT_EQ(QApplication::clipboard()->text(), c.literal) << c.field;
        QApplication::clipboard()->clear();
        ChooseFromContextMenu(c.field, "copy-all-views");
        const QString views = QApplication::clipboard()->text();
        EXPECT_TRUE(views.startsWith("Display: Hex\n")) << c.field;
        EXPECT_TRUE(views.contains(QStringLiteral("\nAscii: \u2401CBA\n"))) << c.field;
    }
}

TEST_F(DetailsTest, TheContextMenuKeepsTheStandardEntries)
{
    const QStringList entries = ChooseFromContextMenu("txtFloat", "Select All");
    for (const char* standard :
        { "&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All" })
        EXPECT_TRUE(entries.contains(standard)) << standard;
    EXPECT_EQ(
        entries.mid(entries.size() - 3), QStringList({ "-", "copy-c-literal", "copy-all-views" }));
    EXPECT_EQ(Field("txtFloat")->selectedText(), "0");

    // The entry is named for what it gives: a NaN is C++20 and INFINITY needs <math.h>.
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(3, 3), Field("txtFloat")->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(Field("txtFloat"), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->findChild<QAction*>("copy-c-literal")->text(), "Copy as C/C++ literal");
    menu->close();
}

// A field that takes no edits offers only what reads its text.
TEST_F(DetailsTest, TheBitTextsMenuOffersNoEditing)
{
    SetValueAndLeave(0x80000001);
    ClickInto("txtBits");
    Field("txtBits")->selectAll();
    QStringList shown;
    QLineEdit* bits = Field("txtBits");
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(3, 3), bits->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(bits, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            shown << EntryOf(action);
    }
    menu->close();
    EXPECT_EQ(shown, QStringList({ "&Copy", "Select All", "copy-c-literal", "copy-all-views" }));
}

// A tooltip that is open while the value changes by keyboard shows the new value at once,
// built once for each change however many views it rewrites.
class OpenDetailsTest : public DetailsTest
{
protected:
    OpenDetailsTest()
    {
        TextBox& single = *window.controls().txtFloat;
        auto details = single.Details;
        single.Details = [this, details](std::string& text) {
            ++floatDetailsBuilt;
            details(text);
        };
    }

    // What the open tooltip shows once the change is handled.
    static QString OpenToolTip()
    {
        QApplication::processEvents();
        return QToolTip::isVisible() ? Unbroken(QToolTip::text()) : QString();
    }

    int floatDetailsBuilt = 0;
};

TEST_F(OpenDetailsTest, TypingElsewhereRewritesTheOpenTooltip)
{
    SetValueAndLeave(0x3F800000);
    ClickInto("txtLong");
    Field("txtLong")->selectAll();
    EXPECT_EQ(Hover(Field("txtFloat")), Shown(FloatDetails<Binary32>(0x3F800000)));
    QTest::keyClicks(Field("txtLong"), "40490FDB");
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails<Binary32>(0x40490FDB)));
    EXPECT_EQ(floatDetailsBuilt, 2);
    QTest::keyClick(Field("txtLong"), Qt::Key_Backspace);
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails<Binary32>(0x040490FD)));
    EXPECT_EQ(floatDetailsBuilt, 3);
}

TEST_F(OpenDetailsTest, TypingAndPastingInTheHoveredFieldRewriteItsTooltip)
{
    ClickInto("txtFloat");
    Field("txtFloat")->selectAll();
    Hover(Field("txtFloat"));
    QTest::keyClicks(Field("txtFloat"), "-2");
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails<Binary32>(0xC0000000)));
    Field("txtFloat")->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("0.5"));
    QTest::keyClick(Field("txtFloat"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails<Binary32>(0x3F000000)));
}

TEST_F(OpenDetailsTest, ButtonsAndModesChosenByKeyRewriteTheOpenTooltip)
{
    SetValueAndLeave(0x12);
    Find("cmdInvert")->setFocus(Qt::TabFocusReason);
    Hover(Field("txtFloat"));
    QTest::keyClick(Find("cmdInvert"), Qt::Key_Space);
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails<Binary32>(~0x12u)));

    // Signed and unsigned write 0x12 alike; only the details tell the other modes.
    ClickOption(DisplayMode::Unsigned);
    SetValueAndLeave(0x12);
    Find("optDec(1)")->setFocus(Qt::TabFocusReason);
    const QString unsignedDetails = Hover(Field("txtLong"));
    QTest::keyClick(Find("optDec(1)"), Qt::Key_Right);
    ASSERT_EQ(TextOf("txtLong"), "18");
    // The arrow moves the focus to the next button, which closes a tooltip whenever the window
    // is active; a tooltip still open shows the new mode's details.
    const QString open = OpenToolTip();
    EXPECT_NE(open, unsignedDetails);
    if (!open.isEmpty()) {
        EXPECT_EQ(open, Hover(Field("txtLong")));
    }
}

TEST_F(OpenDetailsTest, NoTooltipOpenMeansNoDetailsBuilt)
{
    TypeOver("txtLong", "40490FDB");
    ClickButton("cmdInvert");
    EXPECT_EQ(floatDetailsBuilt, 0);

    // Once the mouse has left, the tooltip goes as it would; another control's tooltip is left
    // as it is.
    ClickInto("txtLong");
    Hover(Field("txtFloat"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Field("txtFloat"), &leave);
    QTest::keyClicks(Field("txtLong"), "1");
    QApplication::processEvents();
    EXPECT_EQ(floatDetailsBuilt, 1);
    const QString bit = Hover(Bit(3));
    Hover(Field("txtFloat"));
    Hover(Bit(3));
    QTest::keyClicks(Field("txtLong"), "2");
    EXPECT_EQ(OpenToolTip(), bit);
    EXPECT_EQ(floatDetailsBuilt, 2);
}

// The smallest double's exact value is one line of some 750 digits. The tooltip breaks it into
// lines that fit the screen across, each continuation indented, and stays on the screen across;
// screen readers are given the details as they are.
TEST_F(Form64Test, TheDoublesLongestDetailsFitTheScreenInTheTooltipOnly)
{
    SetValue(1);
    LeaveFields();
    QLineEdit* field = Field("txtFloat");
    const QString details = QString::fromStdString(FloatDetails<Binary64>(1)).trimmed();
    ASSERT_TRUE(details.contains("\nExact value: 4.940656458412465441765687928682213723"));

    EXPECT_EQ(Hover(field), details);
    const QStringList shown = QToolTip::text().split('\n');
    const QRect screen = field->screen()->availableGeometry();
    const QFontMetrics metrics(QToolTip::font());
    QStringList starts;
    for (const QString& line : shown) {
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), screen.width()) << line.toStdString();
        if (!line.startsWith(ui::ContinuationIndent()))
            starts << line;
    }
    EXPECT_EQ(starts.size(), details.count('\n') + 1) << "each line of the details starts a line";
    EXPECT_GT(shown.size(), starts.size()) << "the exact value is broken into several lines";

    const QList<QWidget*> tips = QApplication::topLevelWidgets();
    const auto tip = std::find_if(tips.begin(), tips.end(),
        [](const QWidget* widget) { return widget->isVisible() && widget->inherits("QTipLabel"); });
    ASSERT_NE(tip, tips.end());
    // Narrower than the screen, it is placed on it; a tooltip has no frame of the window
    // manager's.
    const QRect tipPlace = (*tip)->geometry();
    EXPECT_LT(tipPlace.width(), screen.width());
    EXPECT_GE(tipPlace.left(), screen.left());

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), details);
}

} // namespace
} // namespace tallyvex::testing
