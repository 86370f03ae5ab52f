// Starts a program on the X display and waits, from outside, for its first window to be mapped
// and painted; a second later it reads the program's resident memory, then ends it.
//
//     startup_probe PROGRAM [ARGUMENT...]
//
// prints one line: milliseconds from exec until the window was mapped, and until it was painted,
// then the resident memory in KiB. The X
// server's root window must be black (Xvfb -br): a mapped window that the program has not
// painted yet shows the root through it, as the toolkit leaves the window's background alone.

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto GiveUpAfter = 30s;
constexpr auto PollEvery = 200us;
constexpr auto MemoryAfter = 1s;

// A window that closes while it is being looked at makes an X error; the probe reports a
// failure rather than letting Xlib end the process.
bool xFailed = false;
int NoteXError(Display*, XErrorEvent*)
{
    xFailed = true;
    return 0;
}

bool HasExited(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

std::optional<Window> WaitForMappedWindow(Display* display, pid_t child, Clock::time_point deadline)
{
    while (Clock::now() < deadline && !HasExited(child)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        std::this_thread::sleep_for(PollEvery);
    }
    return std::nullopt;
}

bool IsBlack(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return true;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel == BlackPixel(display, DefaultScreen(display));
}

// The toolkit sends the whole window to the server in one piece when it first paints it, so
// its four corners, which are background in any window, tell when that has happened.
bool IsPainted(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return false;
    const int right = attributes.width - 3;
    const int bottom = attributes.height - 3;
    const std::array<std::array<int, 2>, 4> corners { { { 2, 2 }, { right, 2 }, { 2, bottom },
        { right, bottom } } };
    for (const auto& [x, y] : corners) {
        if (IsBlack(display, window, x, y))
            return false;
    }
    return true;
}

bool WaitForPaint(Display* display, Window window, pid_t child, Clock::time_point deadline)
{
    while (Clock::now() < deadline && !HasExited(child)) {
        if (IsPainted(display, window) && !xFailed)
            return true;
        std::this_thread::sleep_for(PollEvery);
    }
    return false;
}

long ResidentKib(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1024, '\n');
    }
    return -1;
}

int Fail(const char* program, const char* what, pid_t child)
{
    std::fprintf(stderr, "startup_probe: %s: %s\n", program, what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const char* program = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return Fail(program, "cannot open the display", 0);
    XSetErrorHandler(NoteXError);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    // Listening before the start, so that no map can slip through.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + GiveUpAfter;
    pid_t child = 0;
    // The program's own arguments follow its name, ended by argv's null.
    char* const* childArguments = argv + 1;
    if (posix_spawn(&child, program, nullptr, nullptr, childArguments, environ) != 0)
        return Fail(program, "cannot start", 0);

    const std::optional<Window> window = WaitForMappedWindow(display, child, deadline);
    if (!window)
        return Fail(program, "no window was mapped", child);
    const Clock::time_point mapped = Clock::now();
    if (!WaitForPaint(display, *window, child, deadline))
        return Fail(program, "the window was not painted", child);
    const Clock::time_point painted = Clock::now();

    std::this_thread::sleep_until(painted + MemoryAfter);
    const long residentKib = ResidentKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    const auto milliseconds = [start](Clock::time_point then) {
        return std::chrono::duration<double, std::milli>(then - start).count();
    };
    std::printf("%.2f %.2f %ld\n", milliseconds(mapped), milliseconds(painted), residentKib);
    return residentKib > 0 ? 0 : 1;
}
