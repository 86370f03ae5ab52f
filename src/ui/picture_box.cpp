/*
 * Paints as a plain label, first loading the program's picture into any empty pixmap.
 */
#include "ui/picture_box.h"

#include "ui/artwork.h"

namespace tallyvex::ui {

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (pixmap().isNull())
        setPixmap(TallyvexPicture());
    QLabel::paintEvent(event);
}

} // namespace tallyvex::ui
