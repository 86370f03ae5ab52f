#include "ui/form_fixture.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

namespace tallyvex::testing {
namespace {

struct PastedInto
{
    const char* name;
    DisplayMode mode;
    const char* field;
    const char* pasted;
    const char* lands;
    std::uint32_t value;
};

TEST_F(FormTest, PastedLiteralsLandAsTheirDigitsAndChangeTheValue)
{
    const PastedInto cases[] = {
        { "hex literal with a separator", DisplayMode::Hex, "txtLong", "0xdead_beef", "DEADBEEF",
            0xDEADBEEF },
        { "hex literal with a C suffix", DisplayMode::Hex, "txtWord(0)", "0x4344u", "4344",
            0x4344 },
        { "assembler hex", DisplayMode::Hex, "txtByte(1)", "0FFh", "0FF", 0 },
        { "assembler hex that fits", DisplayMode::Hex, "txtByte(1)", "7Fh", "7F", 0x7F00 },
        { "grouped decimal", DisplayMode::Unsigned, "txtLong", "1'000'000", "1000000", 1000000 },
        { "signed decimal with suffix", DisplayMode::Signed, "txtLong", "-559038737L", "-559038737",
            0xDEADBEEF },
        { "float with suffix", DisplayMode::Hex, "txtFloat", "3.14f", "3.14", 0x4048F5C3 },
        { "not a literal lands unchanged", DisplayMode::Unsigned, "txtLong", "1,5", "1,5", 1 },
        { "the character field takes text as it is", DisplayMode::Hex, "txtAscii", "0x41", "0x41",
            0x31347830 },
    };
    for (const PastedInto& c : cases) {
        ClickOption(c.mode);
        SetValue(0);
        PasteOver(c.field, QString::fromUtf8(c.pasted));
        EXPECT_EQ(TextOf(c.field), c.lands) << c.name;
        EXPECT_EQ(Value(), c.value) << c.name;
        LeaveFields();
        ExpectViewsAgreeWithTheBits();
    }
}

TEST_F(FormTest, PastingFromTheContextMenuLandsTheDigitsToo)
{
    ClickInto("txtLong");
    Field("txtLong")->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("0x1234'5678UL"));
    QContextMenuEvent event(
        QContextMenuEvent::Keyboard, QPoint(3, 3), Field("txtLong")->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(Field("txtLong"), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith("&Paste"))
            action->trigger();
    }
    menu->close();
    EXPECT_EQ(TextOf("txtLong"), "12345678");
    EXPECT_EQ(Value(), 0x12345678u);
}

TEST_F(FormTest, DroppedLiteralsLandAsTheirDigits)
{
    QLineEdit* field = Field("txtFloat");
    field->selectAll();
    field->del();
    QMimeData data;
    data.setText(QStringLiteral(" -2.5F "));
    const QPoint middle(field->width() / 2, field->height() / 2);
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A drag enters the field before it drops there.
    QApplication::sendEvent(field, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(TextOf("txtFloat"), "-2.5");
    EXPECT_EQ(Value(), 0xC0200000u);
}

TEST_F(FormTest, TypingALiteralIsLeftToTheKeyFilter)
{
    TypeOver("txtLong", "0x1fh");
    // The filter refuses x and h as ever; nothing strips or upper-cases what is typed.
    EXPECT_EQ(TextOf("txtLong"), "01F");
    EXPECT_EQ(Value(), 0x1Fu);
}

} // namespace
} // namespace tallyvex::testing
