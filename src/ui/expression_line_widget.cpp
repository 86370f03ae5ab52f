#include "ui/expression_line_widget.h"

#include "logic/contract/controls.h"
#include "ui/line_edit_pastes.h"
#include "ui/shortcut_keys.h"
#include "ui/text_units.h"
#include "ui/value_history_keys.h"
#include "ui/window_entries.h"

#include <limits>
#include <optional>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

namespace tallyvex::ui {

namespace {

// The line edit undoes an edit that leaves a text its validator calls invalid, whichever way it
// came: typing, pasting, dropping or an input method.
class AtMostLongest final : public QValidator
{
public:
    explicit AtMostLongest(ExpressionLineWidget* line)
        : QValidator(line)
        , line_(line)
    { }

    State validate(QString& input, int&) const override
    {
        if (line_->WithinLongest(input))
            return Acceptable;
        line_->RaiseRefused();
        return Invalid;
    }

private:
    ExpressionLineWidget* line_;
};

std::optional<KeyCode> KeyCodeOf(const QKeyEvent& event)
{
    if (IsShortcut(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Enter;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    case Qt::Key_Up:
        return KeyCode::Up;
    case Qt::Key_Down:
        return KeyCode::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

ExpressionLineWidget::ExpressionLineWidget(QWidget* parent)
    : QLineEdit(parent)
    , longest_(static_cast<std::size_t>(maxLength()))
{
    // The validator holds the limit: the line edit's own would cut a pasted text short.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new AtMostLongest(this));
}

bool ExpressionLineWidget::WithinLongest(const QString& text) const
{
    const auto units = static_cast<std::size_t>(text.size());
    // A code point is one or two units, so most texts need no counting.
    return units <= longest_ || (units <= 2 * longest_ && CodePoints(text) <= longest_);
}

// The line edit copies a paste into its undo history one entry a unit before its validator
// sees the whole, which would take long for a paste of megabytes that could never fit.
bool ExpressionLineWidget::RefusedWhole(QClipboard::Mode mode)
{
    if (isReadOnly() || WithinLongest(QGuiApplication::clipboard()->text(mode)))
        return false;
    RaiseRefused();
    return true;
}

void ExpressionLineWidget::RaiseRefused()
{
    if (owner_)
        Raise(owner_->Refused);
}

bool ExpressionLineWidget::event(QEvent* event)
{
    if (owner_ && ClaimUndoAndRedoKeys(*event))
        return true;
    return QLineEdit::event(event);
}

void ExpressionLineWidget::keyPressEvent(QKeyEvent* event)
{
    if (owner_ && UndoOrRedo(*this, *event, *owner_)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && RefusedWhole(QClipboard::Clipboard)) {
        event->accept();
        return;
    }
    const std::optional<KeyCode> code = owner_ ? KeyCodeOf(*event) : std::nullopt;
    if (!code) {
        if (!PressAsShortcut(*event, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); }))
            QLineEdit::keyPressEvent(event);
        return;
    }
    // Enter applies the expression: the undo key then takes back the value, not the typing.
    if (*code == KeyCode::Enter)
        ForgetTextHistory(*this, [this](const QString& text) { setText(text); });
    KeyCode key = *code;
    Raise(owner_->KeyDown, key);
    if (key == KeyCode::None)
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

// The line edit's own menu, whose Paste the length limit guards as it does the key's, then the
// line's actions (Copy result), then the window's entries.
void ExpressionLineWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    RoutePasteEntry(*menu, *this, [this] {
        if (!RefusedWhole(QClipboard::Clipboard))
            paste();
    });
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    AddWindowEntries(*menu, *window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ExpressionLineWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection of the X11 desktops.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && RefusedWhole(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ExpressionLineWidget::dropEvent(QDropEvent* event)
{
    if (event->source() == this || !event->mimeData()->hasText()
        || WithinLongest(event->mimeData()->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    RaiseRefused();
    RefuseDrop(*this, *event);
}

} // namespace tallyvex::ui
