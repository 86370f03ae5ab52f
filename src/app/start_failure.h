#pragma once

// The one line that says why the toolkit could not open a window, made from the messages the
// toolkit gave on the way and the environment it was given, in place of its own several lines
// and an abort.

#include "app/window_display.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace tallyvex {

// One message of the toolkit's, as its message handler receives it.
struct ToolkitMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

// The line, "tallyvex: cannot open a window: WHY; --print works without one" and a newline.
// For each platform the toolkit tried and gave up on, in order, it names the display server
// that did not answer (xcb, wayland), the plugin that is missing, or the platform's own last
// warning; then a platform that started and found no screen (linuxfb, eglfs), `platformName`
// or else the one QT_QPA_PLATFORM asks for next, with its fatal message. `messages` are the
// toolkit's since before its start, the fatal one last.
QString StartFailureLine(const QList<ToolkitMessage>& messages,
    const DisplayEnvironment& environment, const QString& platformName);

} // namespace tallyvex
