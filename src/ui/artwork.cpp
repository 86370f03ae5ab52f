#include "ui/artwork.h"

// The hand-drawn images are XPM, which is C: compiled in, they are decoded by the toolkit's
// own reader, without looking for (and loading) every image format plugin.
#include "icons/tallyvex-16.xpm"
#include "icons/tallyvex-32.xpm"

namespace tallyvex::ui {

QIcon TallyvexWindowIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap(tallyvex_16));
    icon.addPixmap(QPixmap(tallyvex_32));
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
