#pragma once

// What the program's line edits do alike with text pasted or dropped into them.

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>

namespace tallyvex::ui {

// Makes the Paste entry of a line edit's standard context menu run `paste`, so that the menu
// pastes as the Paste key does. The line edit names its entries by their captions alone, in the
// translation of the moment, followed by a tab and the shortcut.
template <class Paste> void RoutePasteEntry(QMenu& menu, const QObject& receiver, Paste paste)
{
    for (QAction* entry : menu.actions()) {
        if (entry->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
        QObject::connect(entry, &QAction::triggered, &receiver, paste);
    }
}

// Turns a drop away: the drop caret goes as when the drag leaves, and the source keeps its text.
inline void RefuseDrop(QLineEdit& line, QDropEvent& event)
{
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&line, &leave);
    event.setDropAction(Qt::IgnoreAction);
    event.ignore();
}

} // namespace tallyvex::ui
