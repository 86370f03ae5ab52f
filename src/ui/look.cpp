#include "ui/look.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <qdrawutil.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace tallyvex::ui {

namespace {

// Fusion with the measures of the classic controls that the design's positions assume.
class DesignStyle : public QProxyStyle
{
public:
    DesignStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        // The bit boxes are 13 pixels square; a larger box would be cut off.
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        // "Decimal unsigned" must end before the next option button, which overlaps it.
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return 3;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // A classic frame, as the design assumes: the caption starts a little way in, where the
    // spaces before the headings expect it, and an etched line runs through its middle, above
    // the bit numbers. Fusion would put the caption at the edge and its line across the numbers.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || part != SC_GroupBoxLabel || !frame)
            return QProxyStyle::subControlRect(control, option, part, widget);
        return QRect(FrameCaptionIndent, 0, frame->fontMetrics.horizontalAdvance(frame->text) + 1,
            frame->fontMetrics.height());
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !frame) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        painter->setClipRegion(
            QRegion(frame->rect).subtracted(caption.adjusted(-CaptionGap, 0, CaptionGap, 0)));
        qDrawShadeRect(
            painter, frame->rect.adjusted(0, caption.center().y(), 0, 0), frame->palette, true, 1);
        painter->restore();
        drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter, frame->palette,
            frame->state & State_Enabled, frame->text, QPalette::WindowText);
    }

private:
    static constexpr int FrameCaptionIndent = 8;
    static constexpr int CaptionGap = 2;
};

// fontconfig would give DejaVu Sans for all three, which is too wide for the bold captions and
// the bit text. PT Sans is narrow in bold yet has spaces as wide as the design's, so the frame
// headings stay over their fields, and its small digits number the bit boxes as well, which
// spares the start a font file; DejaVu Sans Condensed is heavy like the System font, fits the
// 70 characters of the bit text and puts each group of it below its byte's boxes.
QStringList LinuxFamilies(std::string_view designFamily)
{
    if (designFamily == "MS Sans Serif" || designFamily == "Small Fonts")
        return { QStringLiteral("PT Sans") };
    if (designFamily == "System")
        return { QStringLiteral("DejaVu Sans Condensed") };
    return { QString::fromUtf8(designFamily.data(), static_cast<qsizetype>(designFamily.size())) };
}

// DejaVu Sans Condensed lacks most of the control pictures, which show codes 1-31 and 127 and
// stand in for the bytes that fonts draw as nothing. Symbola has them all; it has a regular
// face alone, which the toolkit draws in bold for the bold fields (FreeSans has the pictures
// too, but not in bold). Named in the font, it is found without a search through every
// installed font; named only once a field shows a picture, a start on a value without one
// neither opens it nor pays for a font of two families.
const QString PicturesFamily = QStringLiteral("Symbola");

} // namespace

bool ShowsControlPictures(QStringView text)
{
    constexpr char16_t FirstPicture = 0x2400;
    constexpr char16_t PastPictures = 0x2440;
    // The stand-in for the soft hyphen.
    constexpr char16_t DoubleObliqueHyphen = 0x2E17;
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= FirstPicture && c.unicode() < PastPictures)
            || c.unicode() == DoubleObliqueHyphen;
    });
}

QFont WithControlPictures(QFont font)
{
    QStringList families = font.families();
    if (!families.contains(PicturesFamily)) {
        families.append(PicturesFamily);
        font.setFamilies(families);
    }
    return font;
}

bool ShownInItsFamily(const QFont& font)
{
    return QFontInfo(font).family().compare(font.families().value(0), Qt::CaseInsensitive) == 0;
}

namespace {

// The design's fonts of the captions, regular and bold. The window has found them by the time
// they are asked about, and the toolkit keeps what it found.
QList<QFont> CaptionFonts()
{
    return { DesignFont("MS Sans Serif", 8.25), DesignFont("MS Sans Serif", 8.25, QFont::Bold),
        DesignFont("System", 9.75, QFont::Bold) };
}

// In its family, and bold in a bold face, not a regular one the toolkit thickens wider.
bool ShownInItsFace(const QFont& font)
{
    return ShownInItsFamily(font)
        && (!font.bold() || QFontInfo(font).styleName().contains(QLatin1String("Bold")));
}

} // namespace

bool CaptionFacesFound()
{
    return std::ranges::all_of(CaptionFonts(), ShownInItsFace);
}

QStringList MissingDesignFamilies()
{
    QStringList missing;
    for (const QFont& font : CaptionFonts()) {
        const QString family = font.families().front();
        if (!ShownInItsFamily(font) && !missing.contains(family))
            missing.append(family);
    }
    // Asked for by name, not as a font, which would open its file.
    if (!QFontDatabase::hasFamily(PicturesFamily))
        missing.append(PicturesFamily);
    return missing;
}

void WarnOfMissingFonts()
{
    const QStringList missing = MissingDesignFamilies();
    if (!missing.isEmpty())
        std::fprintf(stderr, "tallyvex: fonts missing, texts drawn in fallbacks: %s\n",
            missing.join(QStringLiteral(", ")).toLocal8Bit().constData());
}

QFont DesignFont(std::string_view family, qreal points, QFont::Weight weight)
{
    // Asked for by a Windows name that Linux lacks, the toolkit would first have fontconfig sort
    // every installed font as fallbacks for it: a millisecond of every start.
    QFont font;
    font.setFamilies(LinuxFamilies(family));
    font.setPointSizeF(points);
    font.setWeight(weight);
    // The design's fonts are bitmap fonts, drawn without kerning. Text laid out without shaping
    // and kerning looks like them, takes half the time to lay out, and leaves the fonts' kerning
    // tables unread.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    // Drawn unhinted, as the toolkit draws text on high-density screens: the auto-hinter would
    // first analyse every font at every size, which made the window open a millisecond later.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void UseTallyvexLook(QApplication& application)
{
    auto* style = new DesignStyle;
    application.setStyle(style);
    // A dark desktop theme would otherwise darken everything but the cyan fields.
    application.setPalette(style->standardPalette());
    // The design's font for every control without a font of its own. Set here, for the whole
    // toolkit, rather than on the window: controls lay out their text once before they take
    // their window's font, and would open the toolkit's own default font file for that.
    QApplication::setFont(DesignFont("MS Sans Serif", 8.25));
}

} // namespace tallyvex::ui
