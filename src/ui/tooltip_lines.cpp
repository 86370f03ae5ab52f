#include "ui/tooltip_lines.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

namespace tallyvex::ui {

namespace {

// The room kept at either side of the screen, in lines of the tooltip's font: the tooltip's
// frame and margins take some of it.
constexpr qreal ScreenMarginInLines = 2;

// The pieces of `line`, each within `width` pixels, the first in the full width and the rest
// after the indent. A text layout breaks as a paragraph would, between words where it can.
QStringList Pieces(const QString& line, const QFont& font, qreal width, qreal indent)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        const bool first = pieces.isEmpty();
        piece.setLineWidth(first ? width : width - indent);
        const QString text = line.mid(piece.textStart(), piece.textLength());
        pieces << (first ? text : ContinuationIndent() + text);
    }
    layout.endLayout();
    return pieces;
}

} // namespace

QString BrokenToWidth(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    // Room for a few characters at least after the indent, however narrow the width.
    const qreal indent = metrics.horizontalAdvance(ContinuationIndent());
    const qreal room = std::max<qreal>(width, indent + 8 * metrics.maxWidth());
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Most lines are short: none of their characters is measured.
        if (static_cast<qreal>(line.size()) * metrics.maxWidth() <= room
            || metrics.horizontalAdvance(line) <= room)
            lines << line;
        else
            lines << Pieces(line, font, room, indent);
    }
    return lines.join(QLatin1Char('\n'));
}

QString FittedToScreen(const QString& details, const QWidget& widget, QPoint at)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = widget.screen();
    const QFont font = QToolTip::font();
    const qreal margin = ScreenMarginInLines * QFontMetricsF(font).height();
    const auto width = static_cast<int>(screen->availableGeometry().width() - 2 * margin);
    return BrokenToWidth(details, font, width);
}

} // namespace tallyvex::ui
