#include "ui/line_underline.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextCharFormat>

namespace tallyvex::ui {

LineUnderline::LineUnderline(QLineEdit* line)
    : QObject(line)
    , line_(line)
{
    line_->installEventFilter(this);
}

void LineUnderline::Set(int start, int length)
{
    wanted_ = length > 0 ? Stretch { start, length } : Stretch {};
    Apply();
}

// An input method event that carries neither text nor a composition changes nothing but the
// line's marks; its positions count from the caret.
void LineUnderline::Apply()
{
    if (composing_ || wanted_ == drawn_)
        return;
    QList<QInputMethodEvent::Attribute> marks;
    if (wanted_.length > 0) {
        QTextCharFormat underline;
        underline.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        underline.setUnderlineColor(Qt::red);
        marks.append({ QInputMethodEvent::TextFormat, wanted_.start - line_->cursorPosition(),
            wanted_.length, QVariant::fromValue<QTextFormat>(underline) });
    }
    QInputMethodEvent event(QString(), marks);
    const QScopedValueRollback applying(applying_, true);
    QCoreApplication::sendEvent(line_, &event);
    drawn_ = wanted_;
}

// After the event that replaced the line's marks has been handled.
void LineUnderline::ApplySoon()
{
    QMetaObject::invokeMethod(this, &LineUnderline::Apply, Qt::QueuedConnection);
}

// Every input method event sets the line's marks anew, to its own. Leaving the line ends a
// composition whether an event says so or not.
bool LineUnderline::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != line_ || applying_)
        return false;
    if (event->type() == QEvent::InputMethod) {
        composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
        drawn_ = {};
        ApplySoon();
    } else if (event->type() == QEvent::FocusOut && composing_) {
        composing_ = false;
        drawn_ = {};
        ApplySoon();
    }
    return false;
}

} // namespace tallyvex::ui
