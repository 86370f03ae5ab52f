#pragma once

#include <cstddef>
#include <QClipboard>
#include <QLineEdit>

class QDropEvent;
class QKeyEvent;
class QMouseEvent;

namespace tallyvex {
class ExpressionBox;
}

namespace tallyvex::ui {

// The line of expressions. Enter, Escape, Up and Down go to its owner's KeyDown before the line
// edit sees them; the undo and redo keys undo its own text while it has edits to take back, and
// then the value; Enter ends the text's own history. An edit that would make the text longer
// than its limit is refused whole, however it is made, where a line edit would cut it.
class ExpressionLineWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit ExpressionLineWidget(QWidget* parent = nullptr);
    void SetOwner(ExpressionBox* owner) { owner_ = owner; }
    void SetLongest(std::size_t characters) { longest_ = characters; }
    std::size_t Longest() const { return longest_; }
    // Whether `text` has no more characters than the line takes.
    bool WithinLongest(const QString& text) const;
    // Raised by the refusal of an edit that would make the text too long.
    void RaiseRefused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Refuses a paste from the clipboard in `mode` that alone is longer than the line takes.
    bool RefusedWhole(QClipboard::Mode mode);

    ExpressionBox* owner_ = nullptr;
    std::size_t longest_;
};

} // namespace tallyvex::ui
