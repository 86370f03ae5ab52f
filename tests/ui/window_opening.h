#pragma once

// Windows opened from a window as a person opens them, with Ctrl+N, and found again among the
// application's windows.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tallyvex::testing {

// The one shown window of the class, other than `besides`.
template <class Window> Window* ShownWindow(const QWidget* besides = nullptr)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window && window != besides && window->isVisible())
            return window;
    }
    return nullptr;
}

// Ctrl+N in a field of `window`, which needs the window active.
inline void PressNew(QWidget& window)
{
    QLineEdit* field = window.findChild<QLineEdit*>(QStringLiteral("txtLong"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
}

// Activates `window` and opens a window of the other width from it with Ctrl+N; none when the
// window cannot be activated or opens nothing.
template <class Opened> Opened* OpenedFrom(QWidget& window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    PressNew(window);
    return ShownWindow<Opened>(&window);
}

} // namespace tallyvex::testing
