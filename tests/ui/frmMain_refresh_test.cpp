/*
 * Tests of the 32-bit main form through the shared fixture: its starting state, the layout of the
 * bit boxes, and when an edited field gives up its edit. Several tests type into a field and then
 * click a bit or button, open a menu or switch windows. They then read the field's Tag, which
 * reads "0" once the edit has been left and stays "1" while editing goes on. FocusOutReasons
 * records why a field lost focus, so a popup can be told apart from a real leave.
 */
#include "ui/form_fixture.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace tallyvex::testing {
namespace {

// Text of txtBits at zero: eight runs of four digits, paired by dots and spaced into four groups.
const std::string ZeroBits
    = (" 0000.0000           0000.0000           0000.0000           0000.0000");

TEST_F(FormTest, StartsAtZeroInHexWithTheFocusOnTheBitText)
{
    EXPECT_EQ(TextOf("txtBits"), ZeroBits);
    EXPECT_EQ(TextOf("txtLong"), "00000000");
    EXPECT_EQ(form.GetOption(), DisplayMode::Hex);
    EXPECT_EQ(QApplication::focusWidget(), Field("txtBits"));
    for (const char* field : { "txtByte(0)", "txtWord(1)", "txtLong", "txtAscii", "txtFloat" })
        EXPECT_EQ(Field(field)->palette().color(QPalette::Base), QColor(128, 255, 255));
}

TEST_F(FormTest, LoadBuildsTheRowOfBitBoxesRightToLeftWithGapsBetweenBytes)
{
    for (int i = 0; i < 32; ++i) {
        // A byte boundary skips one slot: bit 0 sits at 6780 twips, bit 7 at 5415, and bit 8 at
        // 6780 - 195*9 = 5025.
        const int expectedTwips = 6780 - 195 * (i + i / 8);
        EXPECT_EQ(Bit(i)->x(), ui::PixelsFromTwips(expectedTwips)) << i;
        EXPECT_EQ(Bit(i)->geometry().size(), Bit(0)->geometry().size()) << i;
        EXPECT_EQ(Bit(i)->y(), Bit(0)->y()) << i;
        EXPECT_TRUE(Bit(i)->isVisible()) << i;
        const auto* label = Find<QLabel>(QStringLiteral("lblBit(%1)").arg(i));
        EXPECT_EQ(label->x(), Bit(i)->x()) << i;
        EXPECT_TRUE(label->isVisible()) << i;
        EXPECT_EQ(Bit(i)->accessibleName(), QStringLiteral("Bit %1").arg(i));
    }
}

// The toolkit moves the focus before a clicked box or button raises its Click, as the
// procedures need.
TEST_F(FormTest, ClickingABitUnlocksTheEditedFieldFirst)
{
    ClickInto("txtWord(0)");
    Field("txtWord(0)")->selectAll();
    QTest::keyClicks(Field("txtWord(0)"), "1");
    // The typed "1" must be committed before the bit click applies, giving 0x0001 | 0x0010 =
    // "0011".
    ClickBit(4);
    EXPECT_EQ(window.controls().txtWord(0).Tag(), "0");
    EXPECT_EQ(TextOf("txtWord(0)"), "0011");
}

TEST_F(FormTest, AFieldBeingEditedIsLeftBeforeTheCommandRuns)
{
    TypeOver("txtByte(0)", "7");
    // If Set ran before the byte field was left, the typed 7 could replace its FF.
    ClickButton("cmdSet");
    EXPECT_EQ(window.controls().txtByte(0).Tag(), "0");
    EXPECT_EQ(TextOf("txtByte(0)"), "FF");
    EXPECT_EQ(TextOf("txtLong"), "FFFFFFFF");
}

// Records why a widget lost the focus.
class FocusOutReasons : public QObject
{
public:
    explicit FocusOutReasons(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            reasons.push_back(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }
    std::vector<Qt::FocusReason> reasons;
};

TEST_F(FormTest, ContextMenuDoesNotUnlockTheField)
{
    QLineEdit* field = Field("txtFloat");
    ClickInto("txtFloat");
    field->selectAll();
    QTest::keyClicks(field, "-");
    // Installed after the typing, so only the focus loss caused by the menu is recorded.
    FocusOutReasons focusOut(field);
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(focusOut.reasons, std::vector { Qt::PopupFocusReason });
    EXPECT_EQ(window.controls().txtFloat->Tag(), "1");
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(window.controls().txtFloat->Tag(), "1");
    EXPECT_EQ(field->text(), "-");
}

TEST_F(FormTest, SwitchingToAnotherWindowDoesNotUnlockTheField)
{
    ClickInto("txtLong");
    Field("txtLong")->selectAll();
    QTest::keyClicks(Field("txtLong"), "1f");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(Field("txtLong")->hasFocus());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.controls().txtLong->Tag(), "1");
    // "1F" rather than the padded "0000001F" shows that the edit was never committed.
    EXPECT_EQ(TextOf("txtLong"), "1F");
}

} // namespace
} // namespace tallyvex::testing
