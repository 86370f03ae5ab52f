#pragma once

#include <QString>

class QFont;
class QPoint;
class QWidget;

namespace tallyvex::ui {

// A tooltip of plain text shows each line whole on one line, however wide: the toolkit wraps
// only rich text, and a run of digits, such as a double's exact value, has no place to break.

// Starts each line that continues the line before, so that where each line starts stands out.
inline QString ContinuationIndent()
{
    return QStringLiteral("    ");
}

// `text` with each line wider than `width` pixels in `font` broken into lines that fit: after a
// space where there is one, and otherwise between two characters. The spaces at a break end the
// line before it, where they show nothing, and each line after a break starts with the
// continuation's indent: without them the lines are the text's again.
QString BrokenToWidth(const QString& text, const QFont& font, int width);

// `details` as a tooltip of `widget` shown at the global position `at` shows them: every line
// fits the screen there, in the tooltip's font.
QString FittedToScreen(const QString& details, const QWidget& widget, QPoint at);

} // namespace tallyvex::ui
