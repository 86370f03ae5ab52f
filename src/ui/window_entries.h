#pragma once

#include <QMenu>
#include <QWidget>

namespace tallyvex::ui {

// The window's own entries at the end of a text's context menu: undo and redo of the value, and
// opening a window of the other width.
inline void AddWindowEntries(QMenu& menu, const QWidget& window)
{
    if (const QList<QAction*> entries = window.actions(); !entries.isEmpty()) {
        menu.addSeparator();
        menu.addActions(entries);
    }
}

} // namespace tallyvex::ui
