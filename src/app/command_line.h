#pragma once

// What the calculator's command line asks for: the window, perhaps on a value and a mode; the
// views of values printed; the help or the version; or a refusal with its reason.

#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tallyvex {

// The value's width without --width.
inline constexpr int DefaultWidth = Layout32::bits;

struct GivenValue
{
    QString text; // as given
    std::uint64_t pattern = 0; // the bits of the width
    int width = DefaultWidth; // a layout's
};

struct CommandLine
{
    enum class Action { OpenWindow, Print, ShowHelp, ShowVersion, Refuse };

    Action action = Action::OpenWindow;
    // The modes to print, in option order; for the window, the one to select.
    std::vector<DisplayMode> modes;
    bool json = false;
    // The width of every VALUE, and of the window's value.
    int width = DefaultWidth;
    std::vector<GivenValue> values;
    // The help or version text for standard output, or the one line of a refusal, each ending
    // in a newline.
    QString message;
};

// Reads the program's arguments, the program's own name first. Refuses an unknown option, an
// unknown mode, more than one of --float, --chars and --bits (each names the view that every
// VALUE is written in), a text that is not a VALUE, more than one VALUE for the window, and
// --print without a VALUE, each in one line that ends "see tallyvex --help", with a long text
// given shortened. --json asks for --print too.
CommandLine ReadCommandLine(QStringList arguments);

} // namespace tallyvex
