#include "ui/form_fixture.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

namespace tallyvex::testing {
namespace {

// A font of the design, as Linux shows it.
struct Font
{
    qreal points;
    bool bold;
    QString shown;
};

const Font ButtonFont { 8.25, true, "PT Sans" }; // MS Sans Serif
const Font DefaultFont { 8.25, false, "PT Sans" }; // MS Sans Serif
const Font FieldFont { 9.75, true, "DejaVu Sans Condensed" }; // System
const Font BitNumberFont { 6.75, false, "PT Sans" }; // Small Fonts
const Font Label1Font { 24, false, "PT Sans" }; // MS Sans Serif

Font DesignFontOf(QWidget* control)
{
    if (qobject_cast<QLineEdit*>(control))
        return FieldFont;
    if (qobject_cast<QPushButton*>(control) || qobject_cast<QRadioButton*>(control))
        return ButtonFont;
    if (control->objectName().startsWith("lblBit("))
        return BitNumberFont;
    if (control->objectName() == "Label1")
        return Label1Font;
    return DefaultFont;
}

TEST_F(FormTest, EveryControlHasTheDesignsFontShownInItsLinuxSubstitute)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const Font expected = DesignFontOf(control);
        const QFont font = control->font();
        const std::string name = control->objectName().toStdString();
        EXPECT_EQ(font.family(), expected.shown) << name;
        EXPECT_EQ(font.pointSizeF(), expected.points) << name;
        EXPECT_EQ(font.bold(), expected.bold) << name;
        // Drawn like the design's bitmap fonts: unshaped, unkerned and unhinted.
        EXPECT_TRUE(font.styleStrategy() & QFont::PreferNoShaping) << name;
        EXPECT_FALSE(font.kerning()) << name;
        EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting) << name;
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), expected.shown) << name << ": is its package installed?";
        EXPECT_EQ(shown.bold(), expected.bold) << name;
    }
}

// Where a button's caption is drawn, in its container's coordinates.
QRect CaptionRect(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool option_button = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        option_button ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
        button);
    const QFontMetrics metrics = button->fontMetrics();
    const QSize text(metrics.horizontalAdvance(button->text()),
        metrics.tightBoundingRect(button->text()).height());
    const QRect caption = QStyle::alignedRect(Qt::LeftToRight,
        option_button ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, text, contents);
    EXPECT_TRUE(contents.contains(caption)) << button->objectName().toStdString();
    return caption.translated(button->pos());
}

// Controls made later lie on top of earlier ones where the design lets them overlap.
bool CoveredByALaterSibling(QWidget* control, const QRect& area)
{
    const QObjectList& siblings = control->parentWidget()->children();
    for (auto i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings[i]);
        if (sibling && sibling->isVisible() && sibling->geometry().intersects(area))
            return true;
    }
    return false;
}

TEST_F(FormTest, EveryCaptionIsWhollyVisibleOnItsButton)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue; // the bit boxes
        const QRect caption = CaptionRect(button);
        const std::string name = button->objectName().toStdString();
        EXPECT_TRUE(button->parentWidget()->rect().contains(caption)) << name;
        EXPECT_FALSE(CoveredByALaterSibling(button, caption)) << name;
    }
}

// Where a frame's caption is drawn.
QRect HeadingRect(QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    return frame->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

TEST_F(FormTest, LabelsAndFrameHeadingsFitTheirControls)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QFontMetrics metrics = label->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
        EXPECT_LE(metrics.height(), label->height()) << label->objectName().toStdString();
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>())
        EXPECT_TRUE(frame->rect().contains(HeadingRect(frame)))
            << frame->objectName().toStdString();
}

struct Heading
{
    const char* frame;
    const char* words;
    const char* field;
};

// The runs of spaces in the frames' captions are there to put each heading over its field.
TEST_F(FormTest, EachHeadingStandsOverItsField)
{
    const Heading headings[] = {
        { "Frame1", "Byte 3", "txtByte(3)" },
        { "Frame1", "Byte 2", "txtByte(2)" },
        { "Frame1", "Byte 1", "txtByte(1)" },
        { "Frame1", "Byte 0", "txtByte(0)" },
        { "Frame2", "High Word", "txtWord(1)" },
        { "Frame2", "Low Word", "txtWord(0)" },
        { "v", "Ascii", "txtAscii" },
        { "v", "32 Bit Value", "txtLong" },
        { "v", "32 Bit IEEE Float", "txtFloat" },
    };
    for (const Heading& heading : headings) {
        auto* frame = Find<QGroupBox>(heading.frame);
        const int start = HeadingRect(frame).left();
        const QFontMetrics metrics = frame->fontMetrics();
        const QString words = QString::fromLatin1(heading.words);
        const int centre = start
            + metrics.horizontalAdvance(frame->title().left(frame->title().indexOf(words)))
            + metrics.horizontalAdvance(words) / 2;
        const QRect field = Field(heading.field)->geometry();
        EXPECT_GE(centre, field.left()) << heading.words;
        EXPECT_LE(centre, field.right()) << heading.words;
    }
}

struct Shown
{
    const char* name;
    std::uint32_t value;
    int mode;
    const char* narrowed; // the fields whose texts need a smaller size, if any
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

const QStringList TextFields { "txtBits", "txtByte(3)", "txtByte(2)", "txtByte(1)", "txtByte(0)",
    "txtWord(1)", "txtWord(0)", "txtLong", "txtAscii", "txtFloat" };

// Where a line edit lays out its text: inside its frame, less the two pixels it keeps clear at
// either side.
QRect TextRect(QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    option.state |= QStyle::State_Sunken;
    return field->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, field)
        .marginsRemoved(field->textMargins())
        .adjusted(2, 0, -2, 0);
}

class FieldTextTest : public FormTest, public ::testing::WithParamInterface<Shown>
{
protected:
    // Where the caret stands, once the field has been drawn with it: drawing scrolls the text.
    static int CaretX(QLineEdit* field)
    {
        field->repaint();
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    }
};

// A field shows all of its text at once when the caret stays inside the field at either end of
// the text, which then lies between the two; the text is no wider than the room for it in the
// font it is drawn in. Only a text that needs it is drawn smaller, and every field keeps its
// place and size.
TEST_P(FieldTextTest, FieldsShowTheirWholeText)
{
    ClickOption(GetParam().mode);
    LeaveFields();
    SetValue(GetParam().value);
    for (const QString& name : TextFields) {
        QLineEdit* field = Field(name);
        field->setCursorPosition(0);
        const int start = CaretX(field);
        field->setCursorPosition(static_cast<int>(field->text().size()));
        const int end = CaretX(field);
        const std::string shown = name.toStdString() + ": " + field->text().toStdString();
        EXPECT_GT(start, 0) << shown;
        EXPECT_LT(end, field->width()) << shown;
        EXPECT_NEAR(end - start, field->fontMetrics().horizontalAdvance(field->text()), 1) << shown;
        const qreal width = QFontMetricsF(field->font(), field).horizontalAdvance(field->text());
        EXPECT_LE(width + 1, TextRect(field).width()) << shown;
        EXPECT_EQ(field->font().pointSizeF() < 9.75,
            QString::fromLatin1(GetParam().narrowed).split(' ').contains(name))
            << shown << " at " << field->font().pointSizeF() << " pt";
    }
    form.RecalcFromBits();
    ui::FrmMainWindow design;
    for (const QString& name : TextFields)
        EXPECT_EQ(Field(name)->geometry(), design.findChild<QLineEdit*>(name)->geometry())
            << name.toStdString();
}

// The widest texts of every field in every mode.
const Shown WidestTexts[] = {
    { "zero_hex", 0, 0, "" },
    { "all_set_hex", 0xFFFFFFFF, 0, "" },
    { "all_set_unsigned", 0xFFFFFFFF, 1, "" },
    { "most_negative_bytes_signed", 0x80808080, 2, "txtFloat" },
    { "most_negative_words_signed", 0x80008000, 2, "txtFloat" },
    { "most_negative_signed", 0x80000000, 2, "" },
    { "wide_letters", 0x57575757, 0, "" },
    { "at_signs", 0x40404040, 0, "txtFloat" },
    { "ae_ligatures", 0xC6C6C6C6, 0, "" },
    { "em_dashes", 0x97979797, 0, "txtFloat" },
    { "per_mille_signs", 0x89898989, 0, "txtAscii txtFloat" },
    { "smallest_negative_subnormal", 0x80000001, 0, "txtFloat" },
    { "most_negative_float", 0xFF7FFFFF, 0, "txtFloat" },
    { "smallest_negative_normal", 0x80800000, 1, "txtFloat" },
    { "dead_beef", 0xDEADBEEF, 2, "txtFloat" },
};

INSTANTIATE_TEST_SUITE_P(Values, FieldTextTest, ::testing::ValuesIn(WidestTexts),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the four characters can be any code, drawn in whichever font of the chain has it.
TEST_F(FormTest, FourOfAnyCharacterFitTheCharacterField)
{
    QLineEdit* field = Field("txtAscii");
    for (std::uint32_t code = 1; code <= 255; ++code) {
        SetValue(code * 0x01010101u);
        field->repaint(); // which sets the size the text is drawn in
        const qreal width = QFontMetricsF(field->font(), field).horizontalAdvance(field->text());
        EXPECT_LE(width + 1, TextRect(field).width()) << code;
    }
}

TEST_F(FormTest, ATextThatFitsAgainIsDrawnInTheDesignsFont)
{
    SetValue(0x80000001);
    Field("txtFloat")->repaint();
    EXPECT_LT(Field("txtFloat")->font().pointSizeF(), 9.75);
    SetValue(0x3F800000);
    Field("txtFloat")->repaint();
    EXPECT_EQ(Field("txtFloat")->font().pointSizeF(), 9.75);
    EXPECT_EQ(Field("txtFloat")->font(), Field("txtLong")->font());
}

TEST_F(FormTest, BitBoxesAreOneEvenRowInTheFieldColour)
{
    const QImage first = Bit(0)->grab().toImage();
    EXPECT_EQ(first.pixelColor(first.rect().center()), QColor(128, 255, 255));
    QStyleOptionButton option;
    option.initFrom(Bit(0));
    EXPECT_TRUE(Bit(0)->rect().contains(
        Bit(0)->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, Bit(0))))
        << "the whole box is drawn";
    for (int i = 1; i < 32; ++i)
        EXPECT_EQ(Bit(i)->grab().toImage(), first) << i;
}

} // namespace
} // namespace tallyvex::testing
