#include "ui/form_window.h"

#include "ui/artwork.h"
#include "ui/fitted_captions.h"
#include "ui/look.h"
#include "ui/value_history_keys.h"
#include "ui/window_placement.h"

#include <algorithm>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tallyvex::ui {

namespace {

// The smallest a window can be made: room for any one field and its heading beside both scroll
// bars.
constexpr QSize UsefulMinimum(240, 160);

} // namespace

FormWindow::FormWindow(QWidget* parent)
    : QWidget(parent)
    , controls_(std::make_unique<FrmMainControls>())
    , scrollArea_(new QScrollArea(this))
    , designedArea_(new QWidget)
{
    setObjectName(QStringLiteral("frmMainWindow"));
    designedArea_->setObjectName(QStringLiteral("frmMain"));
    // No frame and no focus of its own, and scroll bars only while the window is smaller than
    // the design: a window that has room looks as if the controls stood in it directly.
    scrollArea_->setObjectName(QStringLiteral("frmMainScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(designedArea_);
    // The window alone draws the background behind the controls, as it did before they could
    // scroll, so that a control's repaint reaches the window as before.
    scrollArea_->viewport()->setAutoFillBackground(false);
    designedArea_->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scrollArea_);
    // Whatever takes the focus, by a key or by a shortcut, is scrolled into sight with a little
    // room around it: whole, a field and not only its caret, or its start where it is wider or
    // taller than the view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !designedArea_->isAncestorOf(now))
            return;
        constexpr int Room = 8;
        const QSize view = scrollArea_->viewport()->size() - QSize(2 * Room, 2 * Room);
        QSize shown = now->size();
        if (shown.width() > view.width())
            shown.setWidth(std::max(1, view.width() / 2));
        if (shown.height() > view.height())
            shown.setHeight(std::max(1, view.height() / 2));
        const QRect place(now->mapTo(designedArea_, QPoint()), shown);
        scrollArea_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + Room,
            place.height() / 2 + Room);
    });
    setWindowTitle(QStringLiteral("Tallyvex - " TALLYVEX_WEB_ADDRESS));
    setWindowIcon(TallyvexWindowIcon());
    // The fields take the undo and redo keys for themselves; anywhere else they reach these.
    const auto shortcut = [this](QList<QKeySequence> keys, Event<> FrmMainControls::*event) {
        auto* keysOfWindow = new QShortcut(this);
        keysOfWindow->setKeys(keys);
        keysOfWindow->setContext(Qt::WindowShortcut);
        connect(keysOfWindow, &QShortcut::activated, this,
            [this, event] { Raise((*controls_).*event); });
    };
    shortcut(WithSchemeKeys(QKeySequence::Undo, UndoKeys()), &FrmMainControls::UndoValue);
    shortcut(WithSchemeKeys(QKeySequence::Redo, RedoKeys()), &FrmMainControls::RedoValue);
}

FormWindow::~FormWindow()
{
    // The controls go first, while their widgets still exist, so that no event of a widget
    // being destroyed reaches a handler.
    controls_.reset();
}

void FormWindow::SetDesignedSize(QSize size)
{
    designedArea_->setMinimumSize(size);
    setMinimumSize(UsefulMinimum.boundedTo(size));
    resize(size);
}

// Ctrl+L, which no line edit claims in any key scheme, as it goes to a browser's address bar.
void FormWindow::SetExpressionLine(QLineEdit* line)
{
    auto* toTheLine = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    toTheLine->setContext(Qt::WindowShortcut);
    connect(toTheLine, &QShortcut::activated, line, [line] {
        line->setFocus(Qt::ShortcutFocusReason);
        line->selectAll();
    });
}

void FormWindow::setVisible(bool visible)
{
    if (visible && !loaded_) {
        loaded_ = true;
        // Before Load, whose copies of the bit numbers take the font of the first.
        // In the design's own faces every caption fits as designed, and measuring them all
        // would only cost the start; in stand-ins they are fitted.
        if (!CaptionFacesFound())
            FitCaptions(*designedArea_);
        Raise(controls_->Load);
        // On first display the focus goes to the first control in tab order.
        firstInTabOrder_->setFocus(Qt::OtherFocusReason);
        // A window that no one placed opens as one that no other window opened.
        if (isWindow() && !testAttribute(Qt::WA_Moved))
            PlaceNewWindow(*this, size());
    }
    QWidget::setVisible(visible);
}

} // namespace tallyvex::ui
