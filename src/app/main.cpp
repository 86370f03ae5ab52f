#include "logic/frmMain.h"
#include "ui/frmMain_window.h"
#include "ui/look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyvex"));
    tallyvex::ui::UseTallyvexLook(application);
    tallyvex::ui::FrmMainWindow window;
    tallyvex::FrmMain form(window.controls());
    window.show();
    return application.exec();
}
