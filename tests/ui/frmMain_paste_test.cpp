#include "logic/hostile_text.h"
#include "ui/form_fixture.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

namespace tallyvex::testing {
namespace {

TEST_F(FormTest, APasteAmidTheTextMustLeaveANumberTheFieldReads)
{
    SetValue(0x00000000);
    LeaveFields();
    // The caret after "00": "0012" is longer than a hex byte, which would read it as 0.
    ClickInto("txtByte(0)");
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(Field("txtByte(0)"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf("txtByte(0)"), "00");
    EXPECT_EQ(Value(), 0u);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("paste over its whole text"))
        << QToolTip::text().toStdString();
    // A digit group pasted after the digits there lands as digits.
    SetValue(1);
    ClickOption(DisplayMode::Unsigned);
    ClickInto("txtLong");
    QApplication::clipboard()->setText(QStringLiteral(",000"));
    QTest::keyClick(Field("txtLong"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf("txtLong"), "1000");
    EXPECT_EQ(Value(), 1000u);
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

// C's words and the field's own land in either case, whatever the locale the toolkit adopts.
TEST_F(FormTest, TheFloatFieldsWordsPasteInEitherCase)
{
    const struct
    {
        const char* pasted;
        const char* shown;
        std::uint32_t value;
    } cases[] = {
        { "INF", "INF", 0x7F800000 },
        { "-INF", "-INF", 0xFF800000 },
        { "INFINITY", "INF", 0x7F800000 },
        { "Infinity", "INF", 0x7F800000 },
        { "-NAN", "-NAN", 0xFFC00000 },
    };
    for (const auto& c : cases) {
        SetValue(0);
        PasteOver("txtFloat", c.pasted);
        LeaveFields();
        EXPECT_EQ(TextOf("txtFloat"), c.shown) << c.pasted;
        EXPECT_EQ(Value(), c.value) << c.pasted;
    }
}

class DropTest : public FormTest
{
protected:
    // Drags `text` from another program over the field and drops it in the middle.
    bool Drop(const QString& name, const QString& text)
    {
        QLineEdit* field = Field(name);
        QMimeData data;
        data.setText(text);
        const QPoint middle(field->width() / 2, field->height() / 2);
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A drag enters the field before it drops there.
        QApplication::sendEvent(field, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        return drop.isAccepted();
    }
};

TEST_F(DropTest, DroppedLiteralsLandAsTheirDigits)
{
    Field("txtFloat")->selectAll();
    Field("txtFloat")->del();
    EXPECT_TRUE(Drop("txtFloat", QStringLiteral(" -2.5F ")));
    EXPECT_EQ(TextOf("txtFloat"), "-2.5");
    EXPECT_EQ(Value(), 0xC0200000u);
}

TEST_F(DropTest, ADropTheFieldWouldMisreadIsRefused)
{
    SetValue(0x3F800000);
    EXPECT_FALSE(Drop("txtFloat", QStringLiteral("1,5")));
    EXPECT_EQ(TextOf("txtFloat"), "1");
    EXPECT_EQ(Value(), 0x3F800000u);
    EXPECT_TRUE(QToolTip::text().contains("the decimal point")) << QToolTip::text().toStdString();
}

// On the real fields the text also goes through UTF-16, surrogates and zero characters and all,
// and meets the line edit's own length limit.
TEST_F(FormTest, PastingAHugeHostileTextIntoAnyFieldIsHarmless)
{
    const QString hostile = QString::fromStdString(HostileText());
    const char* fields[] = { "txtByte(0)", "txtByte(3)", "txtWord(0)", "txtWord(1)", "txtLong",
        "txtAscii", "txtFloat", "txtBits" };
    for (const DisplayMode mode : AllDisplayModes) {
        ClickOption(mode);
        for (const char* name : fields) {
            for (const QString& text : { hostile, hostile.mid(1, 3), hostile.left(7) }) {
                PasteOver(name, text);
                QTest::keyClicks(Field(name), "1");
                LeaveFields();
                ExpectViewsAgreeWithTheBits();
            }
        }
    }
}

} // namespace
} // namespace tallyvex::testing
