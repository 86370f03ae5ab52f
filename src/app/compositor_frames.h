#pragma once

// On Wayland a window's frame is drawn by the compositor or by the program. Qt 6.4 decides
// whether it could draw one by starting its OpenGL buffer integration, which loads the graphics
// driver (Mesa and LLVM: about 50 MB and half a second) for a window that draws with the
// processor alone, and it does so before it asks whether the window wants a frame of its own.
// Where the compositor draws the frames, the toolkit is told to draw none, and the driver stays
// where it is. Where the compositor does not (weston, GNOME), the toolkit's frame is the only
// one, and the driver is loaded for it.

#include <QString>

namespace tallyvex {

// Whether the Wayland compositor listening on `socketName` (a name or a path, as
// WAYLAND_DISPLAY gives it) offers to draw windows' frames itself: it announces the
// xdg-decoration protocol. False when it cannot be reached.
bool CompositorDrawsFrames(const char* socketName);

// Before the first window is shown on the platform named `platformName`: on Wayland, where the
// compositor draws the frames, tells the toolkit to draw none. A frame setting or a buffer
// integration the user chose is left as it is.
void LeaveFramesToTheCompositor(const QString& platformName);

} // namespace tallyvex
