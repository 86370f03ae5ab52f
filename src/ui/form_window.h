#pragma once

#include "logic/form/frmMain_controls.h"

#include <memory>
#include <QWidget>

class QLineEdit;
class QScrollArea;

namespace tallyvex::ui {

// A main window as designed, of either width: the form's procedures reach its controls through
// controls(); the window raises their Load event once, just before it is first shown, and then
// gives the focus to the first control in tab order. The controls stand in the designed area,
// which scrolls when the window is smaller than the design and grows with a larger window.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FormWindow(QWidget* parent = nullptr);
    ~FormWindow() override;

    FrmMainControls& controls() { return *controls_; }
    // What holds the controls: the design's form.
    QWidget& designedArea() { return *designedArea_; }
    void setVisible(bool visible) override;

protected:
    // The client area's size as designed; the window opens at that size where the screen lets it.
    void SetDesignedSize(QSize size);
    void SetFirstInTabOrder(QWidget* first) { firstInTabOrder_ = first; }
    // The expression line, which its shortcut reaches from anywhere in the window.
    void SetExpressionLine(QLineEdit* line);

private:
    std::unique_ptr<FrmMainControls> controls_;
    QScrollArea* scrollArea_;
    QWidget* designedArea_;
    QWidget* firstInTabOrder_ = nullptr;
    bool loaded_ = false;
};

} // namespace tallyvex::ui
