#include "logic/frmMain.h"
#include "ui/application_identity.h"
#include "ui/frmMain_window.h"
#include "ui/look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The calculator takes no arguments; only the program's own name reaches the toolkit.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication application(toolkitArgc, argv);
    tallyvex::ui::SetApplicationIdentity();
    // Lets the desktop match the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLYVEX_APP_ID));
    tallyvex::ui::UseTallyvexLook(application);
    tallyvex::ui::FrmMainWindow window;
    tallyvex::FrmMain form(window.controls());
    window.show();
    return application.exec();
}
