#pragma once

#include <array>
#include <QFont>
#include <string_view>

class QPaintDevice;

namespace tallyvex::ui {

// The widths of texts of the single-byte character set in one font. The fields' fonts are drawn
// unshaped and unkerned, so a text is as wide as its characters' advances together; each
// character's advance is measured once, when it is first shown, which keeps a refresh free of a
// second layout of every text and opens a fallback family only for a character that needs it.
class TextWidths
{
public:
    TextWidths(const QFont& font, const QPaintDevice* device);

    // The width of `codes`, in logical pixels.
    qreal Of(std::string_view codes);

private:
    QFont font_;
    const QPaintDevice* device_;
    std::array<qreal, 256> advances_ {}; // negative until measured
};

// The size to draw a text in that is `width` wide at `designPoints`, in a field of `room` pixels
// on `device` whose previous text was to be drawn at `shownPoints`: the design size when the
// text fits in it; else the size shown, when the text fits in that too, so that the field's long
// texts keep one size; else the largest half point size in which the text fits.
qreal FittingPoints(
    qreal designPoints, qreal shownPoints, qreal width, int room, const QPaintDevice& device);

} // namespace tallyvex::ui
