#pragma once

#include <QRadioButton>

namespace tallyvex::ui {

// An option button that, like the classic control of the design, is selected by a click
// anywhere on it, not only on its circle and caption.
class OptionButtonWidget : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

} // namespace tallyvex::ui
