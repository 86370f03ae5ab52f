#pragma once

// Whether the window can be opened, decided from the environment alone before the toolkit
// starts, which would otherwise abort with several lines of its own. Inline, so that a start
// without arguments touches no code of the command line's.

#include <algorithm>
#include <QString>
#include <QStringList>

namespace tallyvex {

// The environment variables that say where the window's toolkit finds a screen.
struct DisplayEnvironment
{
    QString display {}; // DISPLAY, an X server
    QString waylandDisplay {}; // WAYLAND_DISPLAY, a Wayland compositor's socket
    QString platform {}; // QT_QPA_PLATFORM, the toolkit's platforms to try, apart by ";"
    QString runtimeFolder {}; // XDG_RUNTIME_DIR, where a socket named without a path is
};

// Whether a Wayland compositor can be reached: its socket is named, by a path or by a name in
// the runtime folder, which must then be set (the Wayland library would say so on standard
// error, past the toolkit).
inline bool NamesAWaylandSocket(const DisplayEnvironment& environment)
{
    return !environment.waylandDisplay.isEmpty()
        && (environment.waylandDisplay.startsWith(u'/') || !environment.runtimeFolder.isEmpty());
}

// Whether the window's toolkit can find a screen in this environment: a display server named
// by DISPLAY or WAYLAND_DISPLAY, or, where QT_QPA_PLATFORM is set, one of its platforms that
// either needs no server (offscreen, minimal, vnc) or finds its own (DISPLAY for xcb,
// WAYLAND_DISPLAY for wayland). A server that is named but does not answer is found only when
// the toolkit tries it.
inline bool HasAWindowDisplay(const DisplayEnvironment& environment)
{
    const auto reachesAScreen = [&](const QString& entry) {
        // An entry may carry options after a colon: "vnc:size=800x600".
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (name == QStringLiteral("xcb"))
            return !environment.display.isEmpty();
        if (name.startsWith(QStringLiteral("wayland")))
            return NamesAWaylandSocket(environment);
        // offscreen, minimal, vnc, linuxfb, eglfs: a screen of their own.
        return !name.isEmpty();
    };
    const QStringList entries = environment.platform.split(u';', Qt::SkipEmptyParts);
    if (entries.isEmpty())
        return !environment.display.isEmpty() || NamesAWaylandSocket(environment);
    return std::ranges::any_of(entries, reachesAScreen);
}

} // namespace tallyvex
