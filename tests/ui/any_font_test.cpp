#include "ui/form_fixture.h"
#include "ui/look.h"
#include "ui/look_checks.h"

#include <QFontMetricsF>

namespace tallyvex::testing {
namespace {

// Whatever font the toolkit draws in, the design's or one it falls back to where the design's
// are not installed, every text of both windows shows whole inside its control. These run once
// more with a single fallback font installed.
template <class Fixture> class AnyFontTest : public Fixture
{ };

using BothWindows = ::testing::Types<FormTest, Form64Test>;
TYPED_TEST_SUITE(AnyFontTest, BothWindows);

TYPED_TEST(AnyFontTest, EveryCaptionLabelAndHeadingFitsItsControl)
{
    ExpectEveryCaptionWhollyVisible(&this->window);
    ExpectLabelsAndHeadingsFit(&this->window);
    // A caption is cut only where even the smallest size is too wide, which no font needs.
    for (QWidget* control : this->window.template findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const auto* frame = qobject_cast<QGroupBox*>(control);
        const QString caption = label ? label->text()
            : button                  ? button->text()
            : frame                   ? frame->title()
                                      : QString();
        EXPECT_FALSE(caption.contains(QChar(0x2026))) << control->objectName().toStdString();
    }
}

// The widest texts of each kind, at either width.
template <class Pattern> struct Widest
{
    const char* name;
    Pattern value;
    DisplayMode mode;
};

template <class Pattern> std::vector<Widest<Pattern>> WidestTexts()
{
    constexpr Pattern All = ~Pattern(0);
    constexpr Pattern Sign = Pattern(1) << (sizeof(Pattern) * 8 - 1);
    constexpr Pattern EveryByte = All / 0xFF; // 0x01 in every byte
    constexpr bool Double = sizeof(Pattern) == 8;
    return {
        { "all set, unsigned", All, DisplayMode::Unsigned },
        { "most negative, signed", Sign, DisplayMode::Signed },
        { "most negative parts, signed", EveryByte * 0x80, DisplayMode::Signed },
        { "most negative words, signed", All / 0xFFFF * 0x8000, DisplayMode::Signed },
        { "wide letters", EveryByte * 0x57, DisplayMode::Hex },
        { "at signs", EveryByte * 0x40, DisplayMode::Hex },
        { "em dashes", EveryByte * 0x97, DisplayMode::Hex },
        { "per mille signs", EveryByte * 0x89, DisplayMode::Hex },
        { "control pictures", EveryByte * 0x1B, DisplayMode::Hex },
        { "smallest negative subnormal", Sign | 1, DisplayMode::Hex },
        { "most negative finite", Double ? Pattern(0xFFEFFFFFFFFFFFFF) : Pattern(0xFF7FFFFF),
            DisplayMode::Unsigned },
        { "smallest negative normal", Double ? Pattern(0x8010000000000000) : Pattern(0x80800000),
            DisplayMode::Hex },
        { "largest negative subnormal", Double ? Pattern(0x800FFFFFFFFFFFFF) : Pattern(0x807FFFFF),
            DisplayMode::Hex },
    };
}

TYPED_TEST(AnyFontTest, EveryFieldShowsItsWidestTextsWhole)
{
    using Pattern = typename TestFixture::Pattern;
    for (const Widest<Pattern>& widest : WidestTexts<Pattern>()) {
        SCOPED_TRACE(widest.name);
        this->ClickOption(widest.mode);
        this->LeaveFields();
        this->SetValue(widest.value);
        for (QLineEdit* field : this->window.template findChildren<QLineEdit*>())
            ExpectWholeText(field);
    }
}

TYPED_TEST(AnyFontTest, TheCharacterFieldShowsAnyCodeWhole)
{
    QLineEdit* field = this->Field("txtAscii");
    for (int code = 1; code <= 255; ++code) {
        this->SetValue(typename TestFixture::Pattern(~0ull / 0xFF) * static_cast<unsigned>(code));
        field->repaint(); // which sets the size the text is drawn in
        const qreal width = QFontMetricsF(field->font(), field).horizontalAdvance(field->text());
        EXPECT_LE(width + 1, TextRect(field).width()) << code;
    }
}

} // namespace
} // namespace tallyvex::testing
