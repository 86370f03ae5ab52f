#pragma once

#include <QFont>
#include <QRadioButton>

namespace tallyvex::ui {

// An option button that, like the classic control of the design, is selected by a click
// anywhere on it, not only on its circle and caption. Its shortcut does what a click does, at
// once: the button takes the focus, unless the expression line has it, and is selected. Its
// caption can be held to end before a place, drawn in a smaller size of its font where the
// whole of it would reach further.
class OptionButtonWidget : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

    // The caption ends before x = `end`, in the coordinates of the button's parent: in the
    // button's font where it does, otherwise in the largest half point size of that font in
    // which it does, and always within the button. The button's font, whenever it is set again,
    // is the font to fit.
    void EndCaptionBefore(int end);

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitCaption();

    QFont design_; // the font the caption is drawn in where it fits
    int captionEnd_ = -1; // none until EndCaptionBefore
    bool fitting_ = false; // the font being set is the fitted one
};

} // namespace tallyvex::ui
