#pragma once

#include <QIcon>
#include <QPixmap>

namespace tallyvex::ui {

// The application icon: hand-drawn 16 and 32 pixel images in the 16 colours, and the scalable
// drawing for every other size.
QIcon TallyvexIcon();

// The picture in the window's hidden corner.
QPixmap TallyvexPicture();

} // namespace tallyvex::ui
