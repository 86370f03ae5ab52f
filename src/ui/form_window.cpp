#include "ui/form_window.h"

#include "ui/artwork.h"
#include "ui/value_history_keys.h"

#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace tallyvex::ui {

FormWindow::FormWindow(QWidget* parent)
    : QWidget(parent)
    , controls_(std::make_unique<FrmMainControls>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tallyvex - " TALLYVEX_WEB_ADDRESS));
    setWindowIcon(TallyvexWindowIcon());
    // The fields take the undo and redo keys for themselves; anywhere else they reach these.
    const auto shortcut = [this](QList<QKeySequence> keys, Event<> FrmMainControls::*event) {
        auto* keysOfWindow = new QShortcut(this);
        keysOfWindow->setKeys(keys);
        keysOfWindow->setContext(Qt::WindowShortcut);
        connect(keysOfWindow, &QShortcut::activated, this,
            [this, event] { Raise((*controls_).*event); });
    };
    shortcut(WithSchemeKeys(QKeySequence::Undo, UndoKeys()), &FrmMainControls::UndoValue);
    shortcut(WithSchemeKeys(QKeySequence::Redo, RedoKeys()), &FrmMainControls::RedoValue);
}

FormWindow::~FormWindow()
{
    // The controls go first, while their widgets still exist, so that no event of a widget
    // being destroyed reaches a handler.
    controls_.reset();
}

// Ctrl+L, which no line edit claims in any key scheme, as it goes to a browser's address bar.
void FormWindow::SetExpressionLine(QLineEdit* line)
{
    auto* toTheLine = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    toTheLine->setContext(Qt::WindowShortcut);
    connect(toTheLine, &QShortcut::activated, line, [line] {
        line->setFocus(Qt::ShortcutFocusReason);
        line->selectAll();
    });
}

void FormWindow::setVisible(bool visible)
{
    if (visible && !loaded_) {
        loaded_ = true;
        Raise(controls_->Load);
        // On first display the focus goes to the first control in tab order.
        firstInTabOrder_->setFocus(Qt::OtherFocusReason);
        // The window opens in the middle of the screen.
        if (isWindow() && screen())
            setGeometry(QStyle::alignedRect(
                layoutDirection(), Qt::AlignCenter, size(), screen()->availableGeometry()));
    }
    QWidget::setVisible(visible);
}

} // namespace tallyvex::ui
