#include "ui/option_button_widget.h"

#include "ui/expression_line_widget.h"
#include "ui/text_widths.h"

#include <algorithm>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>

namespace tallyvex::ui {

void OptionButtonWidget::EndCaptionBefore(int end)
{
    // From then on a font set on the button becomes the one to fit.
    if (captionEnd_ < 0)
        design_ = font();
    captionEnd_ = end;
    FitCaption();
}

void OptionButtonWidget::FitCaption()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int room = std::min(contents.right() + 1, captionEnd_ - x()) - contents.left();
    const qreal width = QFontMetricsF(design_, this).horizontalAdvance(text());
    QFont fitting = design_;
    fitting.setPointSizeF(
        FittingPoints(design_.pointSizeF(), design_.pointSizeF(), width, room, *this));
    const QScopedValueRollback setting(fitting_, true);
    setFont(fitting);
}

// The toolkit's own shortcut of a button clicks it a tenth of a second later, after showing it
// pressed. A field's text is read in the mode it was typed in, so its edit ends before the mode
// changes; an expression means the same in every mode, so the line keeps the focus and only its
// result is written anew.
bool OptionButtonWidget::event(QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return QRadioButton::event(event);
    if (!qobject_cast<const ExpressionLineWidget*>(QApplication::focusWidget()))
        setFocus(Qt::ShortcutFocusReason);
    click();
    return true;
}

void OptionButtonWidget::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange && captionEnd_ >= 0 && !fitting_) {
        design_ = font();
        FitCaption();
    }
}

} // namespace tallyvex::ui
