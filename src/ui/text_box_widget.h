#pragma once

#include <QLineEdit>

namespace tallyvex::ui {

class TextBox;

// A line edit that raises its TextBox's KeyPress, GotFocus and LostFocus events.
class TextBoxWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBoxWidget(QWidget* parent = nullptr);
    void SetOwner(TextBox* owner) { owner_ = owner; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TextBox* owner_ = nullptr;
};

} // namespace tallyvex::ui
