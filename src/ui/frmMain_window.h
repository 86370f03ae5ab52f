#pragma once

#include "logic/form/frmMain_controls.h"

#include <memory>
#include <QWidget>

namespace tallyvex::ui {

// The main window as designed: every control at its place, in twips converted to pixels.
// The form's procedures reach the controls through controls(); the window raises their Load
// event once, just before it is first shown.
class FrmMainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FrmMainWindow(QWidget* parent = nullptr);
    ~FrmMainWindow() override;

    FrmMainControls& controls() { return *controls_; }
    void setVisible(bool visible) override;

private:
    std::unique_ptr<FrmMainControls> controls_;
    QWidget* firstInTabOrder_ = nullptr;
    bool loaded_ = false;
};

} // namespace tallyvex::ui
