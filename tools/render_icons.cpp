// Renders the application icon into the PNG files of the desktop's icon theme, at every size
// it installs: `tallyvex_render_icons FOLDER` writes tallyvex-16.png to tallyvex-128.png.
// Run at build time; the 16 and 32 pixel files are the hand-drawn images themselves.

#include "ui/artwork.h"

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tallyvex_render_icons FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QIcon icon = tallyvex::ui::TallyvexIcon();
    for (const int size : { 16, 32, 48, 128 }) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        const QString path = folder.filePath(QStringLiteral("tallyvex-%1.png").arg(size));
        if (image.size() != QSize(size, size) || !image.save(path)) {
            std::fprintf(stderr, "could not render %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
