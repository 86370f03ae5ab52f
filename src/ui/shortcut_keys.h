#pragma once

// The rule of every line of text in the window, the fields and the expression line alike: a
// Ctrl, Alt or Meta combination is a shortcut, never a typed character.

#include <QKeyEvent>

namespace tallyvex::ui {

inline bool IsShortcut(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Hands a combination that carries a character to `press`, a line edit's own key handling,
// without that character: the line edit would type it for a combination that is none of its
// shortcuts, such as Alt+2, and its shortcuts go by the key alone. False, and nothing done, for
// any other key.
template <class Press> bool PressAsShortcut(QKeyEvent& event, Press press)
{
    if (!IsShortcut(event) || event.text().isEmpty())
        return false;
    QKeyEvent shortcut(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
        event.nativeVirtualKey(), event.nativeModifiers(), QString(), event.isAutoRepeat(),
        event.count());
    press(&shortcut);
    event.setAccepted(shortcut.isAccepted());
    return true;
}

} // namespace tallyvex::ui
