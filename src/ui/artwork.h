#pragma once

#include <QIcon>
#include <QPixmap>

namespace tallyvex::ui {

// The application icon: hand-drawn 16 and 32 pixel images in the 16 colours, and the scalable
// drawing for every other size.
QIcon TallyvexIcon();

// The icon of the window itself: only the hand-drawn images, so that opening the window does
// not load the scalable drawing's renderer; desktops take larger sizes from the icon theme.
QIcon TallyvexWindowIcon();

// The picture in the window's hidden corner.
QPixmap TallyvexPicture();

} // namespace tallyvex::ui
