#include "ui/text_widths.h"

#include "logic/charset/single_byte_charset.h"

#include <cmath>
#include <QFontMetricsF>
#include <QPaintDevice>

namespace tallyvex::ui {

TextWidths::TextWidths(const QFont& font, const QPaintDevice* device)
    : font_(font)
    , device_(device)
{
    advances_.fill(-1);
}

qreal TextWidths::Of(std::string_view codes)
{
    qreal width = 0;
    for (const char code : codes) {
        qreal& advance = advances_[static_cast<std::uint8_t>(code)];
        if (advance < 0) {
            const auto character
                = static_cast<char16_t>(CharacterOfCode(static_cast<std::uint8_t>(code)));
            advance = QFontMetricsF(font_, device_).horizontalAdvance(QChar(character));
        }
        width += advance;
    }
    return width;
}

namespace {

// The toolkit draws a font given in points at the nearest whole pixel size: 9.5 points draw as
// wide as 9.75 at 96 dots an inch. A text's width follows that size, not the points.
qreal DrawnPixels(qreal points, int dotsPerInch)
{
    return std::round(points * dotsPerInch / 72);
}

} // namespace

qreal FittingPoints(
    qreal designPoints, qreal shownPoints, qreal width, int room, const QPaintDevice& device)
{
    if (width <= room)
        return designPoints;
    // Text widths grow with the pixel size in proportion, up to a rounding of each advance,
    // which the pixel kept in hand absorbs.
    const int dotsPerInch = device.logicalDpiY();
    const qreal roomPerWidth = std::max(room - 1, 1) / width;
    const qreal fittingPixels = DrawnPixels(designPoints, dotsPerInch) * roomPerWidth;
    const auto fits
        = [&](qreal points) { return DrawnPixels(points, dotsPerInch) <= fittingPixels; };
    if (fits(shownPoints))
        return shownPoints;
    // Half points keep the sizes, and so the fonts loaded, few. Below the points in proportion
    // to the room lies the first size that may draw in fewer pixels.
    constexpr qreal Step = 0.5;
    qreal points = std::floor(designPoints * roomPerWidth / Step) * Step;
    while (points > Step && !fits(points))
        points -= Step;
    return std::max(Step, points);
}

} // namespace tallyvex::ui
