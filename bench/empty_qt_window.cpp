#include "ui/twips.h"

#include <QApplication>
#include <QWidget>

// The least a Qt Widgets program does to show a window: the floor that the calculator's
// start-up and memory are compared with. It has the calculator's size, so that both paint
// the same area.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(tallyvex::ui::PixelsFromTwips(7410), tallyvex::ui::PixelsFromTwips(4245));
    window.show();
    return application.exec();
}
