#include "logic/frmMain.h"
#include "ui/frmMain_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    tallyvex::ui::FrmMainWindow window;
    tallyvex::FrmMain form(window.controls());
    window.show();
    return application.exec();
}
