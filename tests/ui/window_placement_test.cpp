// Where a window opens and how large: the rule on given screens, then the real windows on the
// screen the test runs on. The window tests run on a screen that holds both windows, and again
// on an 800x600 screen and on a 1280x1024 screen at scale 2, which do not hold the 64-bit one.

#include "case_names.h"
#include "ui/form_fixture.h"
#include "ui/open_windows.h"
#include "ui/window_placement.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace tallyvex::testing {
namespace {

struct PlacementCase
{
    const char* name;
    QSize wanted;
    QMargins frame;
    QRect available;
    std::optional<QRect> opener;
    QRect placed;
};

constexpr QMargins Thin(2, 2, 2, 2);
constexpr QMargins Titled(1, 30, 1, 1);
constexpr int ScrollBar = 16;

const PlacementCase PlacementCases[] = {
    { "fits: in the middle", { 494, 331 }, Thin, { 0, 0, 800, 600 }, std::nullopt,
        { 153, 134, 494, 331 } },
    { "fits: in the middle of an area beside a panel", { 494, 331 }, Thin, { 1280, 32, 1280, 992 },
        std::nullopt, { 1673, 362, 494, 331 } },
    { "fits barely: the title bar kept on the area", { 494, 560 }, Titled, { 0, 0, 800, 600 },
        std::nullopt, { 153, 30, 494, 560 } },
    { "fits exactly with its frame", { 796, 596 }, Thin, { 0, 0, 800, 600 }, std::nullopt,
        { 2, 2, 796, 596 } },
    { "too wide: at the top-left, taller by the scroll bar", { 962, 365 }, Thin, { 0, 0, 800, 600 },
        std::nullopt, { 2, 2, 796, 365 + ScrollBar } },
    { "too wide on an area beside a panel", { 962, 365 }, Titled, { 0, 40, 640, 472 }, std::nullopt,
        { 1, 70, 638, 365 + ScrollBar } },
    { "too wide and too tall: as large as the area", { 962, 700 }, Thin, { 0, 0, 800, 600 },
        std::nullopt, { 2, 2, 796, 596 } },
    { "too tall: wider by the scroll bar", { 494, 700 }, Thin, { 0, 0, 800, 600 }, std::nullopt,
        { 2, 2, 494 + ScrollBar, 596 } },
    { "too wide, and too tall with the scroll bar", { 962, 590 }, Thin, { 0, 0, 800, 600 },
        std::nullopt, { 2, 2, 796, 596 } },
    { "beside its opener: down and right by a title bar", { 494, 331 }, Titled,
        { 0, 0, 1280, 1024 }, QRect(100, 100, 964, 396), { 131, 160, 494, 331 } },
    { "beside its opener: at least a little way down and right", { 494, 331 }, Thin,
        { 0, 0, 1280, 1024 }, QRect(100, 100, 966, 369), { 126, 126, 494, 331 } },
    { "beside an opener at the bottom-right: kept on the area", { 962, 365 }, Thin,
        { 0, 0, 1280, 1024 }, QRect(700, 600, 498, 335), { 316, 626, 962, 365 } },
    { "beside an opener, too wide: at the top-left", { 962, 365 }, Thin, { 0, 0, 800, 600 },
        QRect(100, 100, 498, 335), { 2, 2, 796, 365 + ScrollBar } },
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase>
{ };

TEST_P(PlacementTest, WindowStandsWhollyOnTheArea)
{
    const PlacementCase& c = GetParam();
    const QRect placed = ui::PlacedGeometry(c.wanted, c.frame, c.available, c.opener, ScrollBar);
    EXPECT_EQ(placed, c.placed);
    EXPECT_TRUE(c.available.contains(placed.marginsAdded(c.frame)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest, ::testing::ValuesIn(PlacementCases), testing::NamedAfterDescription());

QScrollArea* ScrollAreaOf(QWidget& window)
{
    return window.findChild<QScrollArea*>(QStringLiteral("frmMainScrollArea"));
}

// Each width's window, opened as the program opens it, on the screen the test runs on: a window
// whose design fits with its frame opens at the design's size with no scroll bar; one that does
// not fit stands at the area's top-left and scrolls to every field that takes the focus.
TEST(WindowOnScreen, EachWidthOpensWhollyOnTheAvailableArea)
{
    for (const int width : { 32, 64 }) {
        SCOPED_TRACE(width);
        ui::OpenWindows windows;
        QWidget& window = windows.Open(width);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QRect available = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << "frame at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " on " << available.width() << "x" << available.height();

        const QSize design = window.findChild<QWidget*>(QStringLiteral("frmMain"))->minimumSize();
        const QSize margins = frame.size() - window.size();
        QScrollArea* scrolled = ScrollAreaOf(window);
        if ((design + margins).boundedTo(available.size()) == design + margins) {
            EXPECT_EQ(window.size(), design);
            EXPECT_FALSE(scrolled->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(scrolled->verticalScrollBar()->isVisible());
            continue;
        }
        EXPECT_EQ(frame.topLeft(), available.topLeft());
        EXPECT_EQ(scrolled->horizontalScrollBar()->isVisible(),
            design.width() + margins.width() > available.width());
        // Whole, or from its start where it is wider than the view.
        QWidget* view = scrolled->viewport();
        const auto inView = [view](QWidget* field) {
            const QRect place(field->mapTo(view, QPoint()), field->size());
            return view->rect().contains(place.width() <= view->width()
                    ? place
                    : QRect(place.topLeft(), QSize(view->width() / 2, place.height())));
        };
        for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
            field->setFocus(Qt::ShortcutFocusReason);
            EXPECT_TRUE(inView(field)) << field->objectName().toStdString();
        }
        // Made as small as it goes, it still shows each field, all but the bit text and the
        // expression line whole.
        window.resize(QSize(1, 1));
        EXPECT_TRUE(scrolled->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(scrolled->verticalScrollBar()->isVisible());
        for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
            const bool wide
                = field->objectName() == "txtBits" || field->objectName() == "txtExpression";
            EXPECT_EQ(field->width() <= view->width(), !wide) << field->objectName().toStdString();
            field->setFocus(Qt::ShortcutFocusReason);
            EXPECT_TRUE(inView(field)) << field->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace tallyvex::testing
