#include "text_box_widget.h"

#include "controls.h"
#include "logic/key_codes.h"
#include "single_byte_charset.h"

#include <optional>
#include <QKeyEvent>

namespace tallyvex::ui {

namespace {

// The KeyAscii code of a key, or nothing for a key that is not a character: an editing or
// navigation key, or a shortcut (Ctrl, Alt or Meta held), which the line edit keeps.
// Backspace and Enter are decided by the key, since Ctrl+H and Ctrl+M carry the same text.
std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    default:
        break;
    }
    const QList<uint> characters = event.text().toUcs4();
    if (characters.size() != 1 || !QChar::isPrint(characters.front()))
        return std::nullopt;
    return CodeOfCharacter(characters.front());
}

// Switching to another program or opening the context menu takes the focus away for a
// while, but the user is still editing the same field.
bool MovesBetweenControls(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent)
    : QLineEdit(parent)
{ }

void TextBoxWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<std::int16_t> typed = owner_ ? KeyAsciiOf(*event) : std::nullopt;
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    std::int16_t KeyAscii = *typed;
    Raise(owner_->KeyPress, KeyAscii);
    if (KeyAscii == *typed)
        QLineEdit::keyPressEvent(event);
    else if (KeyAscii == Backspace)
        backspace();
    else if (KeyAscii > 0 && KeyAscii <= 0xFF && KeyAscii != Enter) {
        const char32_t replacement = CharacterOfCode(static_cast<std::uint8_t>(KeyAscii));
        insert(QString::fromUcs4(&replacement, 1));
    }
    event->accept();
}

void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (owner_ && MovesBetweenControls(*event))
        Raise(owner_->GotFocus);
}

void TextBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (owner_ && MovesBetweenControls(*event))
        Raise(owner_->LostFocus);
}

} // namespace tallyvex::ui
