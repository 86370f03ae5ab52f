#pragma once

#include "ui/text_widths.h"

#include <cstdint>
#include <optional>
#include <QClipboard>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <string_view>

class QMenu;

namespace tallyvex::ui {

class TextBox;

// A line edit that raises its TextBox's KeyPress, GotFocus and LostFocus events, passes every
// typed character through KeyPress, whether it comes from a key or an input method, shows a
// text written into it whole, asks its TextBox for the details shown on hovering and given to
// screen readers, adds copying as code to the context menu, and hands pasted and dropped text
// to its Paste event. The undo and redo keys undo its text while it has edits to take back,
// and then raise UndoValue and RedoValue.
class TextBoxWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBoxWidget(QWidget* parent = nullptr);
    void SetOwner(TextBox* owner) { owner_ = owner; }

    // The field may be written characters shown as control pictures: its font takes their
    // family the first time it is. Until then it does without, which the toolkit draws more
    // cheaply; the other fields never show one.
    void MayShowControlPictures();

    // Draws `codes`, the text just written into the field, in the field's own font when it
    // fits, and otherwise in a smaller size of that font in which all of it shows.
    void ShowWhole(std::string_view codes);

    // Writes the program's text into the field; the user's edits go through the line edit.
    void Write(const QString& text)
    {
        const QScopedValueRollback writing(writing_, true);
        setText(text);
    }

    // The field shows the program's text and takes no edit of the user's: no typing, cutting,
    // pasting, dropping or deleting, by key, menu, mouse or screen reader. Its text can still be
    // selected and copied, and it keeps the caret, mouse cursor and look of the other fields,
    // which a read-only line edit would not.
    void TakeNoEdits();
    bool TakesEdits() const { return takesEdits_; }

    // The keypad's decimal key types `point` here, whichever character the keyboard layout
    // gives that key.
    void TypeOnKeypadDecimal(char16_t point) { keypadDecimal_ = point; }

    // The owner's details of the value, or an empty text when it has none.
    QString Details() const;
    // A tooltip of a field's details that is open when the value or the display mode changes is
    // rewritten once the event that changed it is handled. Costs a check when none is open.
    static void DetailsMayHaveChanged()
    {
        if (detailsMayBeOpen_)
            RewriteOpenDetails();
    }
    // The standard entries, then "Copy as C/C++ literal" and "Copy all views"; the caller owns
    // it.
    QMenu* CreateContextMenu();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Shows the details as a tooltip at `at`, or hides it when there are none.
    bool ShowDetails(QPoint at);
    static void RewriteOpenDetails();
    static void ForgetOpenDetails();
    // Raises KeyPress for one typed character and returns KeyAscii as the handler left it.
    std::int16_t RaiseKeyPress(std::int16_t typed);
    // Does what a KeyPress handler asked for in place of the typed character.
    void TypeInstead(std::int16_t KeyAscii);
    // The pixels a text may take and still show whole.
    int Room();
    // The text as the owner's Paste handler leaves it, or nothing when the handler refuses it,
    // whose reason then shows at the field; it is to replace characters `start` to `end`.
    std::optional<QString> Pasted(const QString& text, int start, int end);
    void PasteFrom(QClipboard::Mode mode);

    static inline bool detailsMayBeOpen_ = false; // a field has shown a tooltip of details
    TextBox* owner_ = nullptr;
    bool takesEdits_ = true;
    bool writing_ = false; // the program, not the user, is changing the text
    char16_t keypadDecimal_ = 0;
    bool picturesMayShow_ = false;
    std::optional<TextWidths> designWidths_;
    qreal designPoints_ = 0;
    qreal fittingPoints_ = 0; // the size the field's text is to be drawn in
    int room_ = -1;
};

} // namespace tallyvex::ui
