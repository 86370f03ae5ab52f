#include "logic/details/bit_details.h"
#include "logic/details/float_details.h"
#include "ui/form_fixture.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>

namespace tallyvex::testing {
namespace {

class DetailsTest : public FormTest
{
protected:
    // What the tooltip shows after the mouse rests over the control.
    QString Hover(QWidget* control)
    {
        const QPoint place(control->width() / 2, control->height() / 2);
        QHelpEvent event(QEvent::ToolTip, place, control->mapToGlobal(place));
        QApplication::sendEvent(control, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    static QString Described(QWidget* control)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

    static QString Shown(const std::string& details)
    {
        return QString::fromStdString(details).trimmed();
    }

    // Our entries by their object names, the standard ones by their captions.
    static QString EntryOf(const QAction* action)
    {
        return action->objectName().isEmpty() ? action->text().section('\t', 0, 0)
                                              : action->objectName();
    }

    // Opens the field's context menu as a right click does, notes its entries and picks the
    // one named `entry`.
    QStringList ChooseFromContextMenu(const QString& name, const char* entry)
    {
        QLineEdit* field = Field(name);
        const QPoint place(3, 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, place, field->mapToGlobal(place));
        QApplication::sendEvent(field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return {};
        QStringList entries;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : EntryOf(action));
            chosen = EntryOf(action) == entry ? action : chosen;
        }
        EXPECT_NE(chosen, nullptr) << entry;
        if (chosen)
            chosen->trigger();
        menu->close();
        return entries;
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
    const QString details = Hover(Field("txtFloat"));
    EXPECT_TRUE(details.contains("Exponent: 128 − 127 = 1")) << details.toStdString();
    EXPECT_TRUE(details.contains("Exact value: 3.1400001049041748046875")) << details.toStdString();
    EXPECT_TRUE(details.contains("Hex float (C form): 0x1.91EB86p+1")) << details.toStdString();

    // The value changes under the resting mouse: the next tooltip is of the new bits.
    ClickBit(31);
    EXPECT_EQ(Hover(Field("txtFloat")), Shown(FloatDetails(0xC048F5C3)));
    EXPECT_EQ(Described(Field("txtFloat")), Shown(FloatDetails(0xC048F5C3)));
}

TEST_F(DetailsTest, EveryFieldAndBitHasDetailsOnHoverAndForScreenReaders)
{
    SetValueAndLeave(0x3C0041C2);
    const struct
    {
        const char* control;
        const char* firstLine;
    } cases[] = {
        { "txtByte(0)", "Binary: 1100 0010" },
        { "txtByte(1)", "Binary: 0100 0001" },
        { "txtWord(1)", "Half (binary16): 1" },
        { "txtWord(0)", "Half (binary16): 2.87890625" },
        { "txtLong", "Decimal unsigned: 1006649794" },
        { "txtAscii", "Codes, byte 0 first: 194 (0xC2) 65 (0x41) 0 (0x00) 60 (0x3C)" },
        { "txtFloat", "Class: normal" },
        { "chkBit(0)", "Bit 0" },
        { "lblBit(0)", "Bit 0" },
        { "chkBit(23)", "Bit 23" },
        { "lblBit(31)", "Bit 31" },
    };
    for (const auto& c : cases) {
        QWidget* control = Find(c.control);
        const QString hovered = Hover(control);
        EXPECT_TRUE(hovered.startsWith(c.firstLine)) << c.control << ": " << hovered.toStdString();
        EXPECT_EQ(Described(control), hovered) << c.control;
    }
    EXPECT_EQ(Described(Bit(30)), Shown(BitDetails(30)));
    EXPECT_TRUE(Hover(Field("txtByte(1)")).endsWith("Character: A"));
    // The character of a control code is shown as the field shows it.
    SetValueAndLeave(0x01);
    EXPECT_TRUE(Hover(Field("txtByte(0)")).endsWith("Character: \u2401 (SOH, start of heading)"));
}

TEST_F(DetailsTest, TheFieldBeingEditedDescribesTheValueTyped)
{
    TypeOver("txtFloat", "-2");
    EXPECT_EQ(Described(Field("txtFloat")), Shown(FloatDetails(0xC0000000)));
    EXPECT_EQ(TextOf("txtFloat"), "-2");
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

TEST_F(DetailsTest, CopyAsCLiteralGivesTheFieldsValueInItsMode)
{
    const struct
    {
        const char* name;
        DisplayMode mode;
        std::uint32_t value;
        const char* field;
        const char* literal;
    } cases[] = {
        { "hex byte", DisplayMode::Hex, 0x41424344, "txtByte(0)", "0x44" },
        { "hex word", DisplayMode::Hex, 0x41424344, "txtWord(0)", "0x4344" },
        { "hex 32-bit value", DisplayMode::Hex, 0x41424344, "txtLong", "0x41424344" },
        { "signed 32-bit value", DisplayMode::Signed, 0xDEADBEEF, "txtLong", "-559038737" },
        { "smallest 32-bit integer", DisplayMode::Signed, 0x80000000, "txtLong",
            "(-2147483647 - 1)" },
        { "unsigned high word", DisplayMode::Unsigned, 0xDEADBEEF, "txtWord(1)", "57005" },
        { "float", DisplayMode::Hex, 0x4048F5C3, "txtFloat", "3.14f" },
        { "negative zero", DisplayMode::Hex, 0x80000000, "txtFloat", "-0.0f" },
        { "NaN", DisplayMode::Hex, 0x7FC00000, "txtFloat", "std::bit_cast<float>(0x7FC00000u)" },
        { "characters", DisplayMode::Hex, 0x0A224241, "txtAscii", "\"AB\\\"\\n\"" },
        { "bit text", DisplayMode::Hex, 0x80000001, "txtBits",
            "0b10000000000000000000000000000001" },
    };
    for (const auto& c : cases) {
        ClickOption(c.mode);
        SetValueAndLeave(c.value);
        QApplication::clipboard()->clear();
        ChooseFromContextMenu(c.field, "copy-c-literal");
        EXPECT_EQ(QApplication::clipboard()->text(), c.literal) << c.name;
    }
}

// Copied and pasted into the same field in the same mode, a literal gives the same bits.
TEST_F(DetailsTest, CopiedLiteralsPasteBackAsTheSameBits)
{
    const std::uint32_t values[]
        = { 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0, 0xDEADBEEF, 0x7FC00001, 0xFFC00001, 0x7F800001,
              0xFF800000, 0x00000001, 0x80000001, 0x3F3F3F3F, 0x0A09225C, 0xFF818D90 };
    const struct
    {
        const char* field;
        std::uint32_t bits; // the bits the field shows
    } fields[] = { { "txtByte(0)", 0x000000FF }, { "txtByte(1)", 0x0000FF00 },
        { "txtByte(2)", 0x00FF0000 }, { "txtByte(3)", 0xFF000000 }, { "txtWord(0)", 0x0000FFFF },
        { "txtWord(1)", 0xFFFF0000 }, { "txtLong", 0xFFFFFFFF }, { "txtFloat", 0xFFFFFFFF } };
    for (const DisplayMode mode : AllDisplayModes) {
        ClickOption(mode);
        for (const std::uint32_t value : values) {
            for (const auto& field : fields) {
                SetValueAndLeave(value);
                ChooseFromContextMenu(field.field, "copy-c-literal");
                const QString literal = QApplication::clipboard()->text();
                SetValueAndLeave(~value);
                PasteOver(field.field, literal);
                LeaveFields();
                EXPECT_EQ(Value() & field.bits, value & field.bits)
                    << field.field << " " << literal.toStdString();
            }
            // The characters before the first zero byte.
            SetValueAndLeave(value);
            const std::string characters = TextOf("txtAscii");
            ChooseFromContextMenu("txtAscii", "copy-c-literal");
            const QString literal = QApplication::clipboard()->text();
            SetValueAndLeave(0);
            PasteOver("txtAscii", literal);
            LeaveFields();
            EXPECT_EQ(TextOf("txtAscii"), characters) << literal.toStdString();
        }
    }
}

// The hover's hex float and exact value, pasted into the field, give the bits they describe.
TEST_F(DetailsTest, TheHoversFiguresPasteBackAsTheSameBits)
{
    for (const std::uint32_t value : { 0x40490FDBu, 0x00000001u, 0x80000000u, 0xFF7FFFFFu }) {
        SetValueAndLeave(value);
        const QStringList lines = Hover(Field("txtFloat")).split('\n');
        for (const QString& label :
            { QStringLiteral("Hex float (C form): "), QStringLiteral("Exact value: ") }) {
            const QStringList found = lines.filter(label);
            ASSERT_EQ(found.size(), 1) << label.toStdString();
            SetValueAndLeave(0x12345678);
            PasteOver("txtFloat", found.front().mid(label.size()));
            LeaveFields();
            EXPECT_EQ(Value(), value) << found.front().toStdString();
        }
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

TEST_F(DetailsTest, CopyAllViewsGivesEveryViewLabelledAsInTheWindow)
{
    SetValueAndLeave(0x41424301);
    ChooseFromContextMenu("txtWord(1)", "copy-all-views");
    EXPECT_EQ(QApplication::clipboard()->text(),
        "Display: Hex\n"
        "Bits: 0100.0001           0100.0010           0100.0011           0000.0001\n"
        "Byte 3: 41\nByte 2: 42\nByte 1: 43\nByte 0: 01\nHigh Word: 4142\nLow Word: 4301\n"
        "Ascii: \u2401CBA\n32 Bit Value: 41424301\n32 Bit IEEE Float: 12.1413583755493\n");

    ClickOption(DisplayMode::Signed);
    LeaveFields();
    ChooseFromContextMenu("txtFloat", "copy-all-views");
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Display: Decimal signed\n"));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\nLow Word: 17153\n"));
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
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    int floatDetailsBuilt = 0;
};

TEST_F(OpenDetailsTest, TypingElsewhereRewritesTheOpenTooltip)
{
    SetValueAndLeave(0x3F800000);
    ClickInto("txtLong");
    Field("txtLong")->selectAll();
    EXPECT_EQ(Hover(Field("txtFloat")), Shown(FloatDetails(0x3F800000)));
    QTest::keyClicks(Field("txtLong"), "40490FDB");
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails(0x40490FDB)));
    EXPECT_EQ(floatDetailsBuilt, 2);
    QTest::keyClick(Field("txtLong"), Qt::Key_Backspace);
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails(0x040490FD)));
    EXPECT_EQ(floatDetailsBuilt, 3);
}

TEST_F(OpenDetailsTest, TypingAndPastingInTheHoveredFieldRewriteItsTooltip)
{
    ClickInto("txtFloat");
    Field("txtFloat")->selectAll();
    Hover(Field("txtFloat"));
    QTest::keyClicks(Field("txtFloat"), "-2");
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails(0xC0000000)));
    Field("txtFloat")->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("0.5"));
    QTest::keyClick(Field("txtFloat"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails(0x3F000000)));
}

TEST_F(OpenDetailsTest, ButtonsAndModesChosenByKeyRewriteTheOpenTooltip)
{
    SetValueAndLeave(0x12);
    Find("cmdInvert")->setFocus(Qt::TabFocusReason);
    Hover(Field("txtFloat"));
    QTest::keyClick(Find("cmdInvert"), Qt::Key_Space);
    EXPECT_EQ(OpenToolTip(), Shown(FloatDetails(~0x12u)));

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

} // namespace
} // namespace tallyvex::testing
