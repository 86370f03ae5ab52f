#pragma once

// What a person set in a window, kept for the next window of its width: its size, whether it was
// maximised, and the expressions applied in its line. They are kept in tallyvex/tallyvex.conf in
// the user's configuration folder ($XDG_CONFIG_HOME, ~/.config when unset); of two windows of one
// width, the last to close wins. A value that is missing or cannot be read falls back to its own
// default, the others are still taken; a file that cannot be read or written loses only what it
// would have kept, and says nothing.

#include <optional>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace tallyvex {
class ExpressionRecall;
}

namespace tallyvex::ui {

struct RememberedWindow
{
    // The client area's size when not maximised; none for the design's.
    std::optional<QSize> size;
    bool maximised = false;
    // The oldest first, at most as many as the line brings back.
    std::vector<std::u32string> expressions;
};

// The file the windows are kept in.
QString WindowSettingsPath();

// What the last window of `width` bits to close left, each value checked on its own.
RememberedWindow ReadRememberedWindow(int width);
// Keeps `window` for the windows of `width` bits, in place of what was kept for them.
void WriteRememberedWindow(int width, const RememberedWindow& window);

// Gives `window`, of `width` bits and not shown yet, the size and state that the last window of
// its width was closed with, and `expressions` its line's history; when it closes, they are
// kept in turn. The size is the window's before it is placed: placing it fits it to the screen.
void RememberWindow(QWidget& window, int width, ExpressionRecall& expressions);

} // namespace tallyvex::ui
