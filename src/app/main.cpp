#include "app/command_line.h"
#include "app/print_views.h"
#include "logic/display_mode.h"
#include "logic/frmMain.h"
#include "ui/application_identity.h"
#include "ui/frmMain_window.h"
#include "ui/look.h"

#include <cstdio>
#include <QApplication>

namespace {

constexpr int kRefused = 2;

void Write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The arguments as the toolkit would decode them, read before any application object exists,
// so that printing needs no display.
QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int OpenWindow(int argc, char* argv[], const tallyvex::CommandLine& commandLine)
{
    // Only the program's own name reaches the toolkit: the command line is the calculator's.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication application(toolkitArgc, argv);
    tallyvex::ui::SetApplicationIdentity();
    // Lets the desktop match the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLYVEX_APP_ID));
    tallyvex::ui::UseTallyvexLook(application);
    tallyvex::ui::FrmMainWindow window;
    tallyvex::FrmMain form(window.controls());
    window.show();
    if (!commandLine.values.empty() || !commandLine.modes.empty()) {
        const std::uint32_t pattern
            = commandLine.values.empty() ? 0 : commandLine.values.front().pattern;
        form.ShowGivenValue(pattern,
            commandLine.modes.empty() ? tallyvex::DisplayMode::Hex : commandLine.modes.front());
    }
    return application.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    using Action = tallyvex::CommandLine::Action;
    // Alone, the program opens the window as designed without reading a command line: the
    // toolkit's parser would otherwise be paged in at every start for nothing.
    if (argc <= 1)
        return OpenWindow(argc, argv, {});
    const tallyvex::CommandLine commandLine = tallyvex::ReadCommandLine(ArgumentsOf(argc, argv));
    switch (commandLine.action) {
    case Action::ShowHelp:
    case Action::ShowVersion:
        Write(stdout, commandLine.message.toUtf8());
        return 0;
    case Action::Refuse:
        Write(stderr, commandLine.message.toUtf8());
        return kRefused;
    case Action::Print:
        Write(stdout,
            commandLine.json ? tallyvex::ViewsAsJson(commandLine.values, commandLine.modes)
                             : tallyvex::ViewsAsText(commandLine.values, commandLine.modes));
        return 0;
    case Action::OpenWindow:
        break;
    }
    return OpenWindow(argc, argv, commandLine);
}
