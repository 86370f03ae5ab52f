#include "artwork.h"

namespace tallyvex::ui {

QIcon TallyvexWindowIcon()
{
    QIcon icon(QStringLiteral(":/icons/tallyvex-16.xpm"));
    icon.addFile(QStringLiteral(":/icons/tallyvex-32.xpm"));
    return icon;
}

QIcon TallyvexIcon()
{
    // The pixel images come first, so that the icon keeps them for their own sizes instead of
    // letting the scalable engine redraw them.
    QIcon icon = TallyvexWindowIcon();
    icon.addFile(QStringLiteral(":/icons/tallyvex.svg"));
    return icon;
}

QPixmap TallyvexPicture()
{
    return QPixmap(QStringLiteral(":/picture.png"));
}

} // namespace tallyvex::ui
