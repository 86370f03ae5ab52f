#pragma once

#include "ui/form_window.h"

namespace tallyvex::ui {

// The 32-bit main window as designed: every control at its place, in twips converted to pixels.
class FrmMainWindow : public FormWindow
{
    Q_OBJECT

public:
    explicit FrmMainWindow(QWidget* parent = nullptr);
};

} // namespace tallyvex::ui
