#pragma once

// Where a window opens and how large: wholly on its screen's available area, frame included, in
// the middle of it or down and right from the window that opened it; shrunk to the area, at its
// top-left, when it is larger.

#include <optional>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace tallyvex::ui {

// The client area's geometry, in the screen's coordinates, for a window that wants a client area
// of `wanted` and has a frame of `frame` on an area of `available`. A window that fits keeps its
// size and stands in the middle of the area, or, given the frame geometry of the window that
// opened it, down and right from that by a title bar's height, kept on the area. One that does not
// fit stands at the area's top-left, as large as the area lets it, and takes a scroll bar's
// `scrollBar` breadth more across each side that is cut short, where there is room for it.
QRect PlacedGeometry(QSize wanted, QMargins frame, const QRect& available,
    const std::optional<QRect>& opener, int scrollBar);

// Gives `window`, not yet shown, its client size and place on the screen of `opener`, or on its
// own screen without one, by PlacedGeometry.
void PlaceNewWindow(QWidget& window, QSize wanted, const QWidget* opener = nullptr);

} // namespace tallyvex::ui
