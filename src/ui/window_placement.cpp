#include "ui/window_placement.h"

#include <algorithm>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace tallyvex::ui {

namespace {

// A window opened from another stands at least this far down and right from it, and by the
// opener's title bar where that is taller, so that the opener's title and left edge stay in sight.
constexpr int CascadeStep = 24;

// The frame of common desktops' windows, for a window whose frame is not known until the window
// manager has framed it after it is shown, as under X11.
constexpr QMargins UsualFrame(4, 40, 4, 4);

// Moves `client` so that its frame lies inside `available`, which the frame fits.
QRect KeptOn(const QRect& client, QMargins frame, const QRect& available)
{
    const QRect framed = client.marginsAdded(frame);
    const int left = std::clamp(
        framed.left(), available.left(), available.left() + available.width() - framed.width());
    const int top = std::clamp(
        framed.top(), available.top(), available.top() + available.height() - framed.height());
    return client.translated(left - framed.left(), top - framed.top());
}

} // namespace

QRect PlacedGeometry(QSize wanted, QMargins frame, const QRect& available,
    const std::optional<QRect>& opener, int scrollBar)
{
    const QSize room = available.size().shrunkBy(frame);
    const bool cutAcross = wanted.width() > room.width();
    const bool cutDown = wanted.height() > room.height();
    const QPoint topLeft = available.topLeft() + QPoint(frame.left(), frame.top());
    if (cutAcross || cutDown) {
        const QSize withScrollBars
            = wanted + QSize(cutDown ? scrollBar : 0, cutAcross ? scrollBar : 0);
        return QRect(topLeft, withScrollBars.boundedTo(room));
    }
    if (opener) {
        const int step = std::max(CascadeStep, frame.top());
        return KeptOn(
            QRect(opener->topLeft() + QPoint(step + frame.left(), step + frame.top()), wanted),
            frame, available);
    }
    const QSize spare = available.size() - wanted;
    return KeptOn(
        QRect(available.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), wanted), frame,
        available);
}

void PlaceNewWindow(QWidget& window, QSize wanted, const QWidget* opener)
{
    const QScreen* screen = opener ? opener->screen() : window.screen();
    if (!screen)
        return;
    // A window shown has the frame that the desktop gives, none without a window manager; a new
    // one exists before it is shown, which is when some platforms know its frame, and under X11
    // its frame is known only once it is shown.
    QMargins frame;
    if (opener && opener->windowHandle()) {
        frame = opener->windowHandle()->frameMargins();
    } else {
        window.winId();
        frame = window.windowHandle()->frameMargins();
        if (frame.isNull())
            frame = UsualFrame;
    }
    std::optional<QRect> openerFrame;
    if (opener)
        openerFrame = opener->frameGeometry();
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    const QRect available = screen->availableGeometry();
    // At a large scale the area can be smaller than the smallest the window can be made; the
    // window still opens on it.
    window.setMinimumSize(window.minimumSize().boundedTo(available.size().shrunkBy(frame)));
    window.setGeometry(PlacedGeometry(wanted, frame, available, openerFrame, scrollBar));
}

} // namespace tallyvex::ui
