#include "logic/float_texts.h"
#include "ui/form_fixture.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace tallyvex::testing {
namespace {

const std::string ZeroBits
    = (" 0000.0000           0000.0000           0000.0000           0000.0000");

struct Views
{
    const char* name;
    std::uint32_t value;
    int mode;
    const char* bytes[4]; // byte 3 first, as on the window
    const char* words[2]; // high word first
    const char* long32;
    const char* ascii;
    const char* floatText;
};

class ViewsTest : public FormTest, public ::testing::WithParamInterface<Views>
{ };

TEST_P(ViewsTest, EveryViewShowsTheValueInTheMode)
{
    const Views& views = GetParam();
    ClickOption(views.mode);
    SetValue(views.value);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TextOf(QStringLiteral("txtByte(%1)").arg(3 - i)), views.bytes[i]) << i;
    EXPECT_EQ(TextOf("txtWord(1)"), views.words[0]);
    EXPECT_EQ(TextOf("txtWord(0)"), views.words[1]);
    EXPECT_EQ(TextOf("txtLong"), views.long32);
    EXPECT_EQ(TextOf("txtAscii"), views.ascii);
    EXPECT_EQ(TextOf("txtFloat"), views.floatText);
}

const Views ViewCases[] = {
    { "zero_hex", 0, 0, { "00", "00", "00", "00" }, { "0000", "0000" }, "00000000", "", "0" },
    { "ABCD_hex", 0x41424344, 0, { "41", "42", "43", "44" }, { "4142", "4344" }, "41424344", "DCBA",
        "12.1414222717285" },
    { "all_set_unsigned", 0xFFFFFFFF, 1, { "255", "255", "255", "255" }, { "65535", "65535" },
        "4294967295", "ÿÿÿÿ", "-NAN" },
    { "all_set_signed", 0xFFFFFFFF, 2, { "-1", "-1", "-1", "-1" }, { "-1", "-1" }, "-1", "ÿÿÿÿ",
        "-NAN" },
    { "byte_0_top_bit_signed", 0x80, 2, { "0", "0", "0", "-128" }, { "0", "128" }, "128", "€",
        "1.79366203433577E-43" },
    { "bit_31_signed", 0x80000000, 2, { "-128", "0", "0", "0" }, { "-32768", "0" }, "-2147483648",
        "", "0" },
    { "zero_byte_0_ends_the_characters", 0x00004100, 0, { "00", "00", "41", "00" },
        { "0000", "4100" }, "00004100", "", "2.3317606446365E-41" },
    { "control_codes_shown_as_pictures", 0x7F1F0961, 0, { "7F", "1F", "09", "61" },
        { "7F1F", "0961" }, "7F1F0961", "a␉␟␡", "2.1139594939526E+38" },
};

INSTANTIATE_TEST_SUITE_P(Values, ViewsTest, ::testing::ValuesIn(ViewCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, FloatFieldShowsTheSinglesExactValueToFifteenDigits)
{
    for (const FloatText& view : FloatTexts) {
        SetValue(view.pattern);
        EXPECT_EQ(TextOf("txtFloat"), view.text) << std::hex << view.pattern;
    }
}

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
        const int expectedTwips = 6780 - 195 * (i + i / 8);
        EXPECT_EQ(Bit(i)->x(), ui::PixelsFromTwips(expectedTwips)) << i;
        EXPECT_EQ(Bit(i)->geometry().size(), Bit(0)->geometry().size()) << i;
        EXPECT_EQ(Bit(i)->y(), Bit(0)->y()) << i;
        EXPECT_TRUE(Bit(i)->isVisible()) << i;
        const auto* label = Find<QLabel>(QStringLiteral("lblBit(%1)").arg(i));
        EXPECT_EQ(label->text(), QString::number(i));
        EXPECT_EQ(label->x(), Bit(i)->x()) << i;
        EXPECT_TRUE(label->isVisible()) << i;
        EXPECT_EQ(Bit(i)->accessibleName(), QStringLiteral("Bit %1").arg(i));
    }
    EXPECT_EQ(window.controls().chkBit(8).Left(), 5025);
    EXPECT_EQ(window.controls().chkBit(31).Left(), 150);
}

TEST_F(FormTest, ClickingABitRewritesEveryView)
{
    ClickBit(0);
    EXPECT_EQ(Value(), 1u);
    EXPECT_EQ(TextOf("txtByte(0)"), "01");
    EXPECT_EQ(TextOf("txtWord(0)"), "0001");
    EXPECT_EQ(TextOf("txtLong"), "00000001");
    EXPECT_EQ(TextOf("txtFloat"), "1.40129846432482E-45");
    EXPECT_EQ(TextOf("txtBits"),
        " 0000.0000           0000.0000           0000.0000           0000.0001");
    ClickBit(0);
    EXPECT_EQ(Value(), 0u);
    EXPECT_EQ(TextOf("txtBits"), ZeroBits);
}

TEST_F(FormTest, BitTextShowsEachByteAsTwoGroupsOfFourBitsHighestFirst)
{
    SetValue(0x41424344);
    EXPECT_EQ(TextOf("txtBits"),
        " 0100.0001           0100.0010           0100.0011           0100.0100");
}

TEST_F(FormTest, AnotherModeRewritesEveryView)
{
    SetValue(0xFFFFFFFF);
    ClickOption(2);
    EXPECT_EQ(form.GetOption(), DisplayMode::Signed);
    EXPECT_EQ(TextOf("txtByte(3)"), "-1");
    EXPECT_EQ(TextOf("txtLong"), "-1");
    ClickOption(0);
    EXPECT_EQ(TextOf("txtLong"), "FFFFFFFF");
    EXPECT_EQ(TextOf("txtWord(1)"), "FFFF");
}

TEST_F(FormTest, FocusedFieldKeepsItsTextUntilItLosesTheFocus)
{
    ClickInto("txtByte(1)");
    Field("txtByte(1)")->selectAll();
    QTest::keyClicks(Field("txtByte(1)"), "7");
    EXPECT_EQ(window.controls().txtByte(1).Tag(), "1");
    EXPECT_EQ(Field("txtByte(1)")->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(TextOf("txtWord(0)"), "0700");

    window.controls().chkBit(12).SetValue(1); // a refresh while the field is edited
    EXPECT_EQ(TextOf("txtByte(1)"), "7");
    EXPECT_EQ(TextOf("txtWord(0)"), "1700");

    QTest::keyClick(Field("txtByte(1)"), Qt::Key_Tab);
    EXPECT_EQ(window.controls().txtByte(1).Tag(), "0");
    EXPECT_EQ(TextOf("txtByte(1)"), "17");
    EXPECT_EQ(Field("txtByte(1)")->palette().color(QPalette::Base), QColor(128, 255, 255));
}

TEST_F(FormTest, ClickingABitUnlocksTheEditedFieldFirst)
{
    ClickInto("txtWord(0)");
    Field("txtWord(0)")->selectAll();
    QTest::keyClicks(Field("txtWord(0)"), "1");
    ClickBit(4);
    EXPECT_EQ(window.controls().txtWord(0).Tag(), "0");
    EXPECT_EQ(TextOf("txtWord(0)"), "0011");
}

TEST_F(FormTest, HexThirtyTwoBitFieldFollowsTheValueWhileAWordIsEdited)
{
    SetValue(0x41420000);
    ClickInto("txtWord(0)");
    Field("txtWord(0)")->selectAll();
    QTest::keyClicks(Field("txtWord(0)"), "12");
    EXPECT_EQ(TextOf("txtWord(0)"), "12");
    EXPECT_EQ(TextOf("txtLong"), "41420012");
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
    EXPECT_EQ(TextOf("txtLong"), "1F");
}

} // namespace
} // namespace tallyvex::testing
