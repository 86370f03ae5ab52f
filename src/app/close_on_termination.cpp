#include "app/close_on_termination.h"

#include <csignal>
#include <fcntl.h>
#include <QApplication>
#include <QSocketNotifier>
#include <unistd.h>

namespace tallyvex {

namespace {

int wakeUpDescriptor = -1;

// Only what a signal handler may do: one write, which the event loop sees.
void WakeUpTheEventLoop(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(wakeUpDescriptor, &byte, 1);
}

} // namespace

void CloseWindowsOnTermination()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    wakeUpDescriptor = ends[1];
    auto* const notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        QApplication::closeAllWindows();
    });
    struct sigaction action = {};
    action.sa_handler = WakeUpTheEventLoop;
    sigemptyset(&action.sa_mask);
    // The handler serves once; a second request finds the default, which ends the program.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace tallyvex
