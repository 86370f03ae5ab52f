#pragma once

// Whether the window can be opened, decided from the environment alone before the toolkit
// starts, which would otherwise abort with several lines of its own. Inline, so that a start
// without arguments touches no code of the command line's.

#include <algorithm>
#include <QString>
#include <QStringList>

namespace tallyvex {

// Whether the window's toolkit can find a screen with these environment variables: a display
// server named by DISPLAY or WAYLAND_DISPLAY, or, where QT_QPA_PLATFORM (a list apart by ";")
// is set, one of its platforms that either needs no server (offscreen, minimal, vnc) or finds
// its own (DISPLAY for xcb, WAYLAND_DISPLAY for wayland).
inline bool HasAWindowDisplay(
    const QString& display, const QString& waylandDisplay, const QString& platform)
{
    const auto reachesAScreen = [&](const QString& entry) {
        // An entry may carry options after a colon: "vnc:size=800x600".
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (name == QStringLiteral("xcb"))
            return !display.isEmpty();
        if (name.startsWith(QStringLiteral("wayland")))
            return !waylandDisplay.isEmpty();
        // offscreen, minimal, vnc, linuxfb, eglfs: a screen of their own.
        return !name.isEmpty();
    };
    const QStringList entries = platform.split(u';', Qt::SkipEmptyParts);
    if (entries.isEmpty())
        return !display.isEmpty() || !waylandDisplay.isEmpty();
    return std::ranges::any_of(entries, reachesAScreen);
}

} // namespace tallyvex
