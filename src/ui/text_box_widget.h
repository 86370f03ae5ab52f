#pragma once

#include <QClipboard>
#include <QLineEdit>

class QMenu;

namespace tallyvex::ui {

class TextBox;

// A line edit that raises its TextBox's KeyPress, GotFocus and LostFocus events, asks it for
// the details shown on hovering and given to screen readers, adds copying as code to the
// context menu, and hands pasted and dropped text to its Paste event.
class TextBoxWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBoxWidget(QWidget* parent = nullptr);
    void SetOwner(TextBox* owner) { owner_ = owner; }

    // The owner's details of the value, or an empty text when it has none.
    QString Details() const;
    // The standard entries, then "Copy as C literal" and "Copy all views"; the caller owns it.
    QMenu* CreateContextMenu();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The text as the owner's Paste handler leaves it.
    QString Pasted(const QString& text) const;
    void PasteFrom(QClipboard::Mode mode);

    TextBox* owner_ = nullptr;
};

} // namespace tallyvex::ui
