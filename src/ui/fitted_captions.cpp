#include "ui/fitted_captions.h"

#include "ui/text_widths.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace tallyvex::ui {

namespace {

// Smaller, a caption is no longer read at a glance; the design's smallest text, the bit
// numbers, is 6.75 points.
constexpr qreal SmallestPoints = 6;

// Fits `caption`, which `control` draws within `room` pixels, and has `recaption` show the cut
// caption where even the smallest size is too wide.
template <class Recaption>
void Fit(QWidget& control, const QString& caption, int room, Recaption recaption)
{
    const QFont design = control.font();
    const qreal width = QFontMetricsF(design, &control).horizontalAdvance(caption);
    if (caption.isEmpty() || width <= room)
        return;
    const qreal points = design.pointSizeF();
    QFont fitting = design;
    fitting.setPointSizeF(std::max(std::min(SmallestPoints, points),
        FittingPoints(points, points, width, std::max(room, 1), control)));
    control.setFont(fitting);
    const QFontMetricsF metrics(fitting, &control);
    if (metrics.horizontalAdvance(caption) <= room)
        return;
    if (control.accessibleName().isEmpty())
        control.setAccessibleName(caption);
    recaption(metrics.elidedText(caption, Qt::ElideRight, room));
}

// The style draws a frame's caption from a little way in, a pixel wider than its text, and
// within the frame.
void FitFrame(QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    const int start
        = frame.style()
              ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame)
              .left();
    Fit(frame, frame.title(), frame.width() - start - 1,
        [&frame](const QString& cut) { frame.setTitle(cut); });
}

void FitButton(QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const int room
        = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    Fit(button, button.text(), room, [&button](const QString& cut) { button.setText(cut); });
}

void FitLabel(QLabel& label)
{
    Fit(label, label.text(), label.contentsRect().width(),
        [&label](const QString& cut) { label.setText(cut); });
}

} // namespace

void FitCaptions(QWidget& area)
{
    for (QWidget* control : area.findChildren<QWidget*>()) {
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            FitFrame(*frame);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            FitButton(*button);
        else if (auto* label = qobject_cast<QLabel*>(control))
            FitLabel(*label);
    }
}

} // namespace tallyvex::ui
