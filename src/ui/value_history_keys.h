#pragma once

// The keys that undo and redo: Ctrl+Z undoes, and Ctrl+Shift+Z and Ctrl+Y redo, in every key
// scheme of the toolkit, besides whatever the scheme itself calls Undo and Redo.

#include "logic/contract/events.h"
#include "ui/shortcut_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>

namespace tallyvex::ui {

inline QList<QKeySequence> UndoKeys()
{
    return { QKeySequence(Qt::CTRL | Qt::Key_Z) };
}

inline QList<QKeySequence> RedoKeys()
{
    return { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) };
}

// With the scheme's own, for a shortcut of the window's.
inline QList<QKeySequence> WithSchemeKeys(
    QKeySequence::StandardKey scheme, QList<QKeySequence> keys)
{
    for (const QKeySequence& key : QKeySequence::keyBindings(scheme)) {
        if (!keys.contains(key))
            keys.push_back(key);
    }
    return keys;
}

namespace detail {

inline bool IsAmong(const QKeyEvent& event, const QList<QKeySequence>& keys)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return keys.contains(QKeySequence(QKeyCombination(modifiers, Qt::Key(event.key()))));
}

// A key that types a character, as most keys into a field do, neither undoes nor redoes in any
// scheme; asked first, it spares every keystroke the lookup of the scheme's bindings.
inline bool TypesACharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() && !IsShortcut(event);
}

} // namespace detail

inline bool IsUndoKey(const QKeyEvent& event)
{
    return !detail::TypesACharacter(event)
        && (event.matches(QKeySequence::Undo) || detail::IsAmong(event, UndoKeys()));
}

inline bool IsRedoKey(const QKeyEvent& event)
{
    return !detail::TypesACharacter(event)
        && (event.matches(QKeySequence::Redo) || detail::IsAmong(event, RedoKeys()));
}

// A line claims the undo and redo keys before any window shortcut: it decides whether they go
// to its own text or to the value. True when `event` asked for one of them, now accepted.
inline bool ClaimUndoAndRedoKeys(QEvent& event)
{
    if (event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (!IsUndoKey(key) && !IsRedoKey(key))
        return false;
    event.accept();
    return true;
}

// In a line of text, the line's own edits are taken back first, as the line edit does; with
// none left, the keys raise the owner's UndoValue and RedoValue. False for any other key.
template <class Owner> bool UndoOrRedo(QLineEdit& line, const QKeyEvent& event, Owner& owner)
{
    if (IsRedoKey(event)) {
        if (line.isRedoAvailable())
            line.redo();
        else
            Raise(owner.RedoValue);
        return true;
    }
    if (IsUndoKey(event)) {
        if (line.isUndoAvailable())
            line.undo();
        else
            Raise(owner.UndoValue);
        return true;
    }
    return false;
}

// Writing the text again, as it is, with `write` clears the line edit's undo history; the caret
// stays.
template <class Write> void ForgetTextHistory(QLineEdit& line, Write write)
{
    if (!line.isUndoAvailable() && !line.isRedoAvailable())
        return;
    const int caret = line.cursorPosition();
    write(line.text());
    line.setCursorPosition(caret);
}

} // namespace tallyvex::ui
