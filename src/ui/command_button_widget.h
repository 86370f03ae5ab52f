#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace tallyvex::ui {

// A command button that, like the classic control of the design and GTK's buttons, is clicked by
// Enter as well as by Space while it has the focus. Qt clicks a button on Enter only in dialogs.
class CommandButtonWidget : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace tallyvex::ui
