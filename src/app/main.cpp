#include "app/command_line.h"
#if defined(TALLYVEX_ON_FREE_DESKTOP)
#include "app/close_on_termination.h"
#include "app/compositor_frames.h"
#endif
#include "app/print_views.h"
#include "app/toolkit_start.h"
#include "app/window_display.h"
#include "logic/value/display_mode.h"
#include "ui/application_identity.h"
#include "ui/look.h"
#include "ui/open_windows.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <QApplication>
#include <thread>

#if defined(TALLYVEX_READS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace {

constexpr int kFailed = 1;
constexpr int kRefused = 2;

void Write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Text that does not reach standard output (a full disk, a closed descriptor) is a failure a
// script must see, not a success.
int WriteOutput(const QByteArray& bytes)
{
    errno = 0;
    Write(stdout, bytes);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const char* const reason = errno != 0 ? std::strerror(errno) : "write error";
    std::fprintf(stderr, "tallyvex: cannot write the output: %s\n", reason);
    return kFailed;
}

// Without a screen the toolkit would abort with several lines of its own.
bool HasADisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return tallyvex::HasAWindowDisplay(tallyvex::CurrentDisplayEnvironment());
#else
    return true;
#endif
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

// The toolkit reads the font configuration (fontconfig's files and the cache of every installed
// font) when the window first measures a text: the largest single piece of the start, about as
// long as connecting to the display, and one that needs no display. Started on a second thread
// before the connection, whose time goes largely to waiting for the display's answers, it is
// read by the time the window is built, and the toolkit finds it there.
std::jthread ReadFontConfiguration()
{
#if defined(TALLYVEX_READS_FONTCONFIG)
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

int OpenWindow(int argc, char* argv[], const tallyvex::CommandLine& commandLine)
{
    if (!HasADisplay()) {
        Write(stderr, "tallyvex: cannot open a window: no display; --print works without one\n");
        return kFailed;
    }
    // A display that is named but does not answer, or a platform that finds no screen, ends
    // the start in one line; a scale the window cannot be drawn at is not passed on.
    tallyvex::HoldToolkitMessages();
    tallyvex::IgnoreUnusableScales();
    std::jthread fontConfiguration = ReadFontConfiguration();
    // Only the program's own name reaches the toolkit: the command line is the calculator's.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication application(toolkitArgc, argv);
    tallyvex::ui::SetApplicationIdentity();
    // Lets the desktop match the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLYVEX_APP_ID));
    tallyvex::ui::UseTallyvexLook(application);
#if defined(TALLYVEX_ON_FREE_DESKTOP)
    tallyvex::LeaveFramesToTheCompositor(QGuiApplication::platformName());
    tallyvex::CloseWindowsOnTermination();
#endif
    // Waited for rather than read a second time by the toolkit.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    // A mode alone opens on zero in that mode.
    std::optional<tallyvex::ui::OpenWindows::Given> given;
    if (!commandLine.values.empty() || !commandLine.modes.empty())
        given = { commandLine.values.empty() ? 0 : commandLine.values.front().pattern,
            commandLine.modes.empty() ? tallyvex::DisplayMode::Hex : commandLine.modes.front() };
    tallyvex::ui::OpenWindows windows;
    windows.Open(commandLine.width, given);
    tallyvex::ReleaseToolkitMessages();
    tallyvex::ui::WarnOfMissingFonts();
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
        return WriteOutput(commandLine.message.toUtf8());
    case Action::Refuse:
        Write(stderr, commandLine.message.toUtf8());
        return kRefused;
    case Action::Print:
        return WriteOutput(commandLine.json
                ? tallyvex::ViewsAsJson(commandLine.values, commandLine.modes)
                : tallyvex::ViewsAsText(commandLine.values, commandLine.modes));
    case Action::OpenWindow:
        break;
    }
    return OpenWindow(argc, argv, commandLine);
}
