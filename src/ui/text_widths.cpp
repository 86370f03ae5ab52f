#include "ui/text_widths.h"

#include "logic/charset/single_byte_charset.h"

#include <cmath>
#include <QFontMetricsF>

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

qreal FittingPoints(qreal designPoints, qreal shownPoints, qreal width, int room)
{
    if (width <= room)
        return designPoints;
    // Text widths grow with the size in proportion, up to a rounding of each advance, which the
    // pixel kept in hand absorbs. Half points keep the sizes, and so the fonts loaded, few.
    const qreal fitting = designPoints * std::max(room - 1, 1) / width;
    if (shownPoints <= fitting)
        return shownPoints;
    constexpr qreal Step = 0.5;
    return std::max(Step, std::floor(fitting / Step) * Step);
}

} // namespace tallyvex::ui
