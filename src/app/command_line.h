#pragma once

// What the calculator's command line asks for: the window, perhaps on a value and a mode; the
// views of values printed; the help or the version; or a refusal with its reason.

#include "display_mode.h"

#include <cstdint>
#include <QString>
#include <QStringList>
#include <vector>

namespace tallyvex {

struct GivenValue
{
    QString text; // as given
    std::uint32_t pattern = 0;
};

struct CommandLine
{
    enum class Action { OpenWindow, Print, ShowHelp, ShowVersion, Refuse };

    Action action = Action::OpenWindow;
    // The modes to print, in option order; for the window, the one to select.
    std::vector<DisplayMode> modes;
    bool json = false;
    std::vector<GivenValue> values;
    // The help or version text for standard output, or the one line of a refusal, each ending
    // in a newline.
    QString message;
};

// Reads the program's arguments, the program's own name first. Refuses an unknown option, an
// unknown mode, a text that is not a VALUE, more than one VALUE for the window, and --print
// without a VALUE, each in one line that ends "see tallyvex --help", with a long text given
// shortened. --json asks for --print too.
CommandLine ReadCommandLine(QStringList arguments);

// Whether the window's toolkit can find a screen with these environment variables: a display
// server named by DISPLAY or WAYLAND_DISPLAY, or, where QT_QPA_PLATFORM (a list apart by ";")
// is set, one of its platforms that either needs no server (offscreen, minimal, vnc) or finds
// its own (DISPLAY for xcb, WAYLAND_DISPLAY for wayland).
bool HasAWindowDisplay(
    const QString& display, const QString& waylandDisplay, const QString& platform);

} // namespace tallyvex
