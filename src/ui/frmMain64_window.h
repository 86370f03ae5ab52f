#pragma once

#include "ui/form_window.h"

namespace tallyvex::ui {

// The 64-bit main window: the 32-bit window's design widened to eight bytes, with a row for the
// high and low 32 bits and a double in place of the float. The 150 characters of the bit text need
// the width of one row of all 64 bit boxes, so the boxes stand in one row, as in the 32-bit
// window, and every byte's field stands under its byte's boxes.
class FrmMain64Window : public FormWindow
{
    Q_OBJECT

public:
    explicit FrmMain64Window(QWidget* parent = nullptr);
};

} // namespace tallyvex::ui
