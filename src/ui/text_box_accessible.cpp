/*
 * Exposes a TextBoxWidget to screen readers as editable text, answering each text, selection and
 * cursor query straight from the line edit underneath, so nothing is cached between calls. Every
 * write through the interface first asks TakesEdits, which needs both a writable line edit and the
 * field's own consent; refused writes are dropped without notice. The factory at the end builds
 * this interface only for objects whose class name is TextBoxWidget's.
 */
#include "ui/text_box_accessible.h"

#include "ui/text_box_widget.h"

namespace tallyvex::ui {

TextBoxAccessible::TextBoxAccessible(TextBoxWidget* widget)
    : QAccessibleWidget(widget, QAccessible::EditableText)
{ }

TextBoxWidget* TextBoxAccessible::field() const
{
    // The factory makes this object only for a TextBoxWidget, so the cast holds.
    return static_cast<TextBoxWidget*>(widget());
}

bool TextBoxAccessible::TakesEdits() const
{
    return !field()->isReadOnly() && field()->TakesEdits();
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field()->text();
    if (t == QAccessible::Description) {
        // Empty details fall back to the widget's usual description.
        const QString details = field()->Details();
        if (!details.isEmpty())
            return details;
    }
    return QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // A Value write replaces the whole text, or does nothing when edits are refused.
    if (TakesEdits())
        field()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = TakesEdits();
    state.readOnly = !TakesEdits();
    state.selectableText = true;
    return state;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // With a single selection, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The line edit takes a start and a length: start 2, end 5 selects 3 characters.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

// The line edit keeps the places of its characters to itself.
QRect TextBoxAccessible::characterRect(int) const
{
    return {};
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point comes in screen coordinates and is mapped into the field first.
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int)
{
    // Moving the cursor makes the line edit scroll it into view; the end index is not used.
    field()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    // No formatting attributes: the run reported is the empty one at the offset.
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    if (!TakesEdits())
        return;
    // For example, with text "1234", deleting 1 to 3 leaves "14".
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    if (!TakesEdits())
        return;
    field()->setText(field()->text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (!TakesEdits())
        return;
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

QAccessibleInterface* TextBoxAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TextBoxWidget::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<TextBoxWidget*>(object));
    return nullptr;
}

} // namespace tallyvex::ui
