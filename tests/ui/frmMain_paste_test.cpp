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

// The characters field holds a character for each byte: a paste it could not hold whole is
// refused at the field, as the number fields refuse theirs, and nothing changes.
TEST_F(FormTest, APasteTheCharactersFieldCouldNotHoldWholeIsRefused)
{
    const struct
    {
        const char* name;
        QString pasted;
        const char* reason;
    } cases[] = {
        { "more characters than bytes", QStringLiteral("abcdefgh"), "holds 4 characters" },
        { "a C string of more", QStringLiteral("\"ABCDE\""), "it would hold 5" },
        { "a zero character", QStringLiteral("1") + QChar(0) + QStringLiteral(" 2"),
            "zero character" },
        { "a character outside the set", QStringLiteral("a\u4E2Db"),
            "not in the field's character set" },
    };
    for (const auto& c : cases) {
        SetValue(0x44434241);
        LeaveFields();
        PasteOver("txtAscii", c.pasted);
        EXPECT_EQ(TextOf("txtAscii"), "ABCD") << c.name;
        EXPECT_EQ(Value(), 0x44434241u) << c.name;
        EXPECT_TRUE(QToolTip::isVisible()) << c.name;
        EXPECT_TRUE(QToolTip::text().contains(c.reason))
            << c.name << ": " << QToolTip::text().toStdString();
        LeaveFields();
        EXPECT_EQ(Value(), 0x44434241u) << c.name;
    }
    // After the two characters there, two more fit and a third does not.
    SetValue(0x00004241);
    LeaveFields();
    ClickInto("txtAscii");
    QApplication::clipboard()->setText(QStringLiteral("CDE"));
    QTest::keyClick(Field("txtAscii"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf("txtAscii"), "AB");
    EXPECT_TRUE(QToolTip::text().contains("it would hold 5")) << QToolTip::text().toStdString();
    QApplication::clipboard()->setText(QStringLiteral("CD"));
    QTest::keyClick(Field("txtAscii"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf("txtAscii"), "ABCD");
    EXPECT_EQ(Value(), 0x44434241u);
}

TEST_F(Form64Test, TheCharactersFieldTakesAPasteOfEightCharactersAndNoMore)
{
    PasteOver("txtAscii", QStringLiteral("abcdefgh"));
    EXPECT_EQ(TextOf("txtAscii"), "abcdefgh");
    EXPECT_EQ(Value(), 0x6867666564636261u);
    PasteOver("txtAscii", QStringLiteral("ABCDEFGHI"));
    EXPECT_EQ(TextOf("txtAscii"), "abcdefgh");
    EXPECT_EQ(Value(), 0x6867666564636261u);
    EXPECT_TRUE(QToolTip::text().contains("holds 8 characters")) << QToolTip::text().toStdString();
}

// `piece` again and again, a megabyte of it.
QString Megabyte(const QString& piece)
{
    QString text;
    while (text.size() < (1 << 20))
        text += piece;
    return text;
}

// The tooltip that shows, as it lies on the screen.
QRect ShownToolTip()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget->frameGeometry();
    }
    return {};
}

// However much is pasted, the reason names a short cut of it, and the tooltip lies within the
// screen; the field and the value stay.
template <class Form> class MegabyteTestOf : public Form
{
protected:
    void ExpectAMegabyteRefusedInShort()
    {
        const struct
        {
            const char* field;
            DisplayMode mode;
            QString pasted;
        } cases[] = {
            { "txtFloat", DisplayMode::Hex,
                QStringLiteral("0x") + Megabyte(QStringLiteral("DEADBEEF")) },
            { "txtFloat", DisplayMode::Hex,
                QStringLiteral("0.") + Megabyte(QStringLiteral("1")) + 'f' },
            { "txtLong", DisplayMode::Unsigned, Megabyte(QStringLiteral("1 000")) },
            { "txtByte(0)", DisplayMode::Signed, Megabyte(QStringLiteral("A")) + '1' },
            { "txtAscii", DisplayMode::Hex, Megabyte(QStringLiteral("abcdefgh")) },
        };
        for (const auto& c : cases) {
            this->ClickOption(c.mode);
            this->SetValue(0x40490FDB);
            this->LeaveFields();
            const std::string before = this->TextOf(c.field);
            this->PasteOver(c.field, c.pasted);
            EXPECT_EQ(this->TextOf(c.field), before) << c.field;
            EXPECT_EQ(this->Value(), 0x40490FDBu) << c.field;
            ASSERT_TRUE(QToolTip::isVisible()) << c.field;
            EXPECT_LT(QToolTip::text().size(), 300)
                << c.field << ": " << QToolTip::text().toStdString();
            EXPECT_TRUE(QToolTip::text().contains(c.pasted.left(10)))
                << c.field << ": " << QToolTip::text().toStdString();
            const QRect screen = this->Field(c.field)->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(ShownToolTip())) << c.field;
        }
    }
};

using MegabyteTest = MegabyteTestOf<FormTest>;
using Megabyte64Test = MegabyteTestOf<Form64Test>;

TEST_F(MegabyteTest, AMegabyteRefusedLeavesTheFieldWithAShortReason)
{
    ExpectAMegabyteRefusedInShort();
}

TEST_F(Megabyte64Test, AMegabyteRefusedLeavesTheFieldWithAShortReason)
{
    ExpectAMegabyteRefusedInShort();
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
