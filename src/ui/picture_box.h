#pragma once

#include <QLabel>

namespace tallyvex::ui {

// The picture box of the window's hidden corner. Its picture is decoded the first time the box
// is painted, which happens only when someone enlarges the window, so start-up does not pay
// for it.
class PictureBox : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallyvex::ui
