#pragma once

#include "logic/form/frmMain_controls.h"

#include <memory>
#include <QWidget>

class QLineEdit;

namespace tallyvex::ui {

// A main window as designed, of either width: the form's procedures reach its controls through
// controls(); the window raises their Load event once, just before it is first shown, and then
// gives the focus to the first control in tab order.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FormWindow(QWidget* parent = nullptr);
    ~FormWindow() override;

    FrmMainControls& controls() { return *controls_; }
    void setVisible(bool visible) override;

protected:
    void SetFirstInTabOrder(QWidget* first) { firstInTabOrder_ = first; }
    // The expression line, which its shortcut reaches from anywhere in the window.
    void SetExpressionLine(QLineEdit* line);

private:
    std::unique_ptr<FrmMainControls> controls_;
    QWidget* firstInTabOrder_ = nullptr;
    bool loaded_ = false;
};

} // namespace tallyvex::ui
