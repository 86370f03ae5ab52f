#pragma once

// The calculator's windows: the one the command line asks for, and those a person opens from a
// window with "New 64-bit window" or "New 32-bit window" (Ctrl+N, in the context menu of every
// field and of the window), each of the other width on the same value, down and right from the
// window that opened it.

#include "logic/value/display_mode.h"

#include <cstdint>
#include <optional>
#include <QObject>

class QWidget;

namespace tallyvex::ui {

class OpenWindows
{
public:
    // A value to open on, with the mode that selects how it is shown.
    struct Given
    {
        std::uint64_t pattern;
        DisplayMode mode;
    };

    OpenWindows();
    OpenWindows(const OpenWindows&) = delete;
    OpenWindows& operator=(const OpenWindows&) = delete;
    ~OpenWindows();

    // Shows a window of `width` bits, on `given` if there is one, as designed otherwise; the
    // window lasts until it is closed, and at the longest as long as this object. A width whose
    // layout has no window (value_layout.h), which the command line refuses, throws
    // std::invalid_argument.
    QWidget& Open(int width, std::optional<Given> given = std::nullopt);

private:
    class Window;
    template <typename L> class WindowOf;
    static void AddHistoryEntries(Window& opened);
    static void FreeOnceClosed(Window& opened);
    QWidget& Open(int width, std::optional<Given> given, const QWidget* opener);

    // The parent of every window still open; a closed one is deleted from it.
    QObject windows_;
};

} // namespace tallyvex::ui
