#pragma once

class QWidget;

namespace tallyvex::ui {

// Holds every caption that `area`'s frames, labels and command buttons show to the room their
// control gives it, in whatever font the toolkit found for the design's: a caption that fits is
// left in its font as it is; one too wide is drawn in the largest half point size of its font in
// which it fits, but no smaller than 6 points; only one too wide even then is cut short, with an
// ellipsis, and its whole text becomes the name a screen reader says, where none was given. In
// the design's fonts every caption fits, and none changes. The option buttons fit their own.
void FitCaptions(QWidget& area);

} // namespace tallyvex::ui
