#include "ui/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

// The least a Qt Widgets program does to show a window: the floor that the calculator's
// start-up and memory are compared with. It has the calculator's size, so that both paint
// the same area. With the argument "text" it also shows one text field, for the share of any
// window that shows text: the font configuration, the shaping and the fonts.
int main(int argc, char* argv[])
{
    const bool withText = argc > 1 && QByteArray(argv[1]) == "text";
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(tallyvex::ui::PixelsFromTwips(7410), tallyvex::ui::PixelsFromTwips(4245));
    if (withText)
        new QLineEdit(QStringLiteral("12345678"), &window);
    window.show();
    return application.exec();
}
