/*
 * Checks how the main window draws its text: design fonts, captions and headings that fit,
 * headings over their fields, and field texts drawn whole. Most checks are done by helpers from
 * the look-check and fixture headers, which work on the fixture's window. The tests here choose
 * the inputs: fallback font families, a table of the widest value for each display mode, and every
 * byte code in the character field. They then compare fonts and geometries against the design. A
 * field's drawn size is read only after a repaint.
 */
#include "ui/form_fixture.h"
#include "ui/look_checks.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

namespace tallyvex::testing {
namespace {

TEST_F(FormTest, EveryControlHasTheDesignsFontShownInItsLinuxSubstitute)
{
    ExpectEveryControlInItsDesignFont(&window);
}

TEST_F(FormTest, EveryCaptionIsWhollyVisibleOnItsButton)
{
    ExpectEveryCaptionWhollyVisible(&window);
}

// Where the design's fonts are missing, fontconfig gives another family; the captions then
// end before the next control all the same, in both windows.
template <class Fixture> class FallbackFontTest : public Fixture
{ };

using BothWindows = ::testing::Types<FormTest, Form64Test>;
// Each typed test runs once with FormTest and once with Form64Test as its fixture; this->window is
// that fixture's window.
TYPED_TEST_SUITE(FallbackFontTest, BothWindows);

TYPED_TEST(FallbackFontTest, OptionCaptionsEndBeforeTheNextControlInOtherFamilies)
{
    // For each family, every radio button is set to it at the design's button size before all
    // captions are checked. The fonts change in place, so each family's run starts from the
    // previous one's settings.
    for (const char* family :
        { "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "PT Sans Caption", "PT Sans" }) {
        // The template keyword is needed because window's type depends on the fixture parameter.
        for (QRadioButton* option : this->window.template findChildren<QRadioButton*>()) {
            QFont fallback = option->font();
            fallback.setFamilies({ QString::fromLatin1(family) });
            fallback.setPointSizeF(ButtonFont.points);
            option->setFont(fallback);
            EXPECT_EQ(QFontInfo(option->font()).family(), family) << "is its package installed?";
        }
        ExpectEveryCaptionWhollyVisible(&this->window);
    }
    // For each option, whether its point size ended below ButtonFont.points must agree with
    // whether its name is in NarrowedCaptions.
    for (QRadioButton* option : this->window.template findChildren<QRadioButton*>())
        EXPECT_EQ(option->font().pointSizeF() < ButtonFont.points,
            NarrowedCaptions.contains(option->objectName()))
            << "back in the design's family: " << option->objectName().toStdString();
}

TEST_F(FormTest, LabelsAndFrameHeadingsFitTheirControls)
{
    ExpectLabelsAndHeadingsFit(&window);
}

// The frame's object name, the heading's words inside that frame's title, and the field that
// should sit under them.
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
    for (const Heading& heading : headings)
        ExpectHeadingOverField(Find<QGroupBox>(heading.frame), QString::fromLatin1(heading.words),
            Field(heading.field));
}

// One parameter case: the test name suffix, the 32-bit value, the mode index passed to
// ClickOption, and a space-separated list of fields expected to shrink.
struct Shown
{
    const char* name;
    std::uint32_t value;
    int mode;
    const char* narrowed; // the fields whose texts need a smaller size, if any
};

// GoogleTest calls this to print a parameter in failure messages, so only the case name appears.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

const QStringList TextFields { "txtBits", "txtByte(3)", "txtByte(2)", "txtByte(1)", "txtByte(0)",
    "txtWord(1)", "txtWord(0)", "txtLong", "txtAscii", "txtFloat" };

class FieldTextTest : public FormTest, public ::testing::WithParamInterface<Shown>
{ };

// Every field shows its whole text; only a text that needs it is drawn smaller, and every field
// keeps its place and size.
TEST_P(FieldTextTest, FieldsShowTheirWholeText)
{
    // The mode is chosen before the value is set, so every field shows the value in that mode.
    ClickOption(GetParam().mode);
    LeaveFields();
    SetValue(GetParam().value);
    for (const QString& name : TextFields) {
        QLineEdit* field = Field(name);
        ExpectWholeText(field);
        const std::string shown = name.toStdString() + ": " + field->text().toStdString();
        // 9.75 pt is the design size, so below it means narrowed. An empty list splits into one
        // empty string, which matches no name; "txtAscii txtFloat" matches exactly those two
        // fields.
        EXPECT_EQ(field->font().pointSizeF() < 9.75,
            QString::fromLatin1(GetParam().narrowed).split(' ').contains(name))
            << shown << " at " << field->font().pointSizeF() << " pt";
    }
    // After recalculating, each field's geometry must equal the one in a freshly built window, so
    // shrinking text never moves or resizes a field.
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

// Each instance is named by its case, for example
// Values/FieldTextTest.FieldsShowTheirWholeText/zero_hex.
INSTANTIATE_TEST_SUITE_P(Values, FieldTextTest, ::testing::ValuesIn(WidestTexts),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the four characters can be any code, drawn in whichever font of the chain has it.
TEST_F(FormTest, FourOfAnyCharacterFitTheCharacterField)
{
    QLineEdit* field = Field("txtAscii");
    // Multiplying by 0x01010101 repeats the code in all four bytes, so 0x41 gives 0x41414141. Code
    // 0 is skipped.
    for (std::uint32_t code = 1; code <= 255; ++code) {
        SetValue(code * 0x01010101u);
        field->repaint(); // which sets the size the text is drawn in
        const qreal width = QFontMetricsF(field->font(), field).horizontalAdvance(field->text());
        // The text must leave at least one pixel of slack inside the field's text rectangle.
        EXPECT_LE(width + 1, TextRect(field).width()) << code;
    }
}

TEST_F(FormTest, ATextThatFitsAgainIsDrawnInTheDesignsFont)
{
    // 0x80000001 is listed as narrowing txtFloat; 0x3F800000 is the float 1.0, which is short.
    SetValue(0x80000001);
    Field("txtFloat")->repaint();
    EXPECT_LT(Field("txtFloat")->font().pointSizeF(), 9.75);
    SetValue(0x3F800000);
    Field("txtFloat")->repaint();
    EXPECT_EQ(Field("txtFloat")->font().pointSizeF(), 9.75);
    // Comparing with txtLong's font shows the whole font is restored, not only its size.
    EXPECT_EQ(Field("txtFloat")->font(), Field("txtLong")->font());
}

TEST_F(FormTest, BitBoxesAreOneEvenRowInTheFieldColour)
{
    const QImage first = Bit(0)->grab().toImage();
    // The centre pixel of box 0 fixes the colour, and every other box's image must then equal box
    // 0's.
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
