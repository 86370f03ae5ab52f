#include "picture_box.h"

#include "artwork.h"

namespace tallyvex::ui {

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (pixmap().isNull())
        setPixmap(TallyvexPicture());
    QLabel::paintEvent(event);
}

} // namespace tallyvex::ui
