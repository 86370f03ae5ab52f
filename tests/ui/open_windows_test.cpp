#include "logic/value/display_mode.h"
#include "ui/frmMain64_window.h"
#include "ui/frmMain_window.h"
#include "ui/open_windows.h"
#include "ui/window_opening.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <stdexcept>

namespace tallyvex::ui {
namespace {

using testing::OpenedFrom;
using testing::PressNew;
using testing::ShownWindow;

QString TextOf(QWidget& window, const char* field)
{
    return window.findChild<QLineEdit*>(QLatin1StringView(field))->text();
}

TEST(OpenWindows, CtrlNOpensTheWiderWindowOnTheSameNumber)
{
    const struct
    {
        DisplayMode mode;
        const char* shown;
    } cases[] = {
        { DisplayMode::Hex, "0000000080000001" },
        { DisplayMode::Unsigned, "2147483649" },
        { DisplayMode::Signed, "-2147483647" },
    };
    for (const auto& c : cases) {
        OpenWindows windows;
        QWidget& narrow = windows.Open(32, OpenWindows::Given { 0x80000001, c.mode });
        // A window's shortcut needs the window active.
        narrow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&narrow));
        PressNew(narrow);
        FrmMain64Window* wide = ShownWindow<FrmMain64Window>();
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(TextOf(*wide, "txtLong"), QLatin1StringView(c.shown));
        EXPECT_TRUE(narrow.isVisible()) << "the first window stays";
    }
}

// The command line refuses such a width before any window; asked all the same, no window of
// another width opens in its place.
TEST(OpenWindows, AWidthWithoutAWindowOpensNone)
{
    for (const int width : { 0, 16, 33, 128 }) {
        OpenWindows windows;
        const QWidgetList before = QApplication::topLevelWidgets();
        EXPECT_THROW(windows.Open(width), std::invalid_argument) << width;
        EXPECT_EQ(QApplication::topLevelWidgets(), before) << width;
    }
}

// Each Ctrl+N window stands down and right from the window it was opened from, by a title
// bar's height or more, so that the opener's title bar and left edge stay in sight; one too large
// for the screen stands at the top-left of its available area. Every frame stays on the screen.
TEST(OpenWindows, CtrlNCascadesEachNewWindowFromItsOpener)
{
    OpenWindows windows;
    QWidget* opener = &windows.Open(32);
    const QRect available = opener->screen()->availableGeometry();
    for (int opened = 1; opened <= 4; ++opened) {
        SCOPED_TRACE(opened);
        opener->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(opener));
        const QRect openerFrame = opener->frameGeometry();
        const QWidgetList before = QApplication::topLevelWidgets();
        PressNew(*opener);
        QWidget* made = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            made = widget->isVisible() && !before.contains(widget) ? widget : made;
        ASSERT_NE(made, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(made));
        const QRect frame = made->frameGeometry();
        EXPECT_TRUE(available.contains(frame));

        const QSize design = made->findChild<QWidget*>(QStringLiteral("frmMain"))->minimumSize();
        const QPoint step = frame.topLeft() - openerFrame.topLeft();
        if (made->size() != design) {
            EXPECT_EQ(frame.topLeft(), available.topLeft());
        } else if (available.contains(frame.translated(-step + QPoint(24, 24)))) {
            EXPECT_GE(step.y(), 24);
            EXPECT_EQ(step.x(), step.y());
            EXPECT_FALSE(frame.intersects(
                QRect(openerFrame.topLeft(), QSize(openerFrame.width(), step.y()))));
            EXPECT_FALSE(frame.intersects(
                QRect(openerFrame.topLeft(), QSize(step.x(), openerFrame.height()))));
        }
        opener = made;
    }
}

TEST(OpenWindows, EveryFieldsMenuAndTheWindowsOpenTheNarrowerWindowOnTheLowDword)
{
    OpenWindows windows;
    QWidget& wide = windows.Open(64, OpenWindows::Given { 0xDEADBEEFCAFEBABE, DisplayMode::Hex });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wide));
    QAction* entry = wide.findChild<QAction*>(QStringLiteral("new-window"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("New 32-bit window"));
    EXPECT_EQ(entry->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(wide.contextMenuPolicy(), Qt::ActionsContextMenu);

    QLineEdit* field = wide.findChild<QLineEdit*>(QStringLiteral("txtFloat"));
    const QPoint place(3, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, field->mapToGlobal(place));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(entry));
    entry->trigger();
    menu->close();

    FrmMainWindow* narrow = ShownWindow<FrmMainWindow>();
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(TextOf(*narrow, "txtLong"), QStringLiteral("CAFEBABE"));
    EXPECT_EQ(TextOf(wide, "txtLong"), QStringLiteral("DEADBEEFCAFEBABE"));
}

// Opens the field's context menu as a right click does and returns its entries by object name.
QMap<QString, QAction*> HistoryEntriesOfMenu(QWidget& window, const char* name)
{
    QLineEdit* field = window.findChild<QLineEdit*>(QLatin1StringView(name));
    const QPoint place(3, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, field->mapToGlobal(place));
    QApplication::sendEvent(field, &event);
    QMap<QString, QAction*> entries;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
            if (action->objectName().endsWith(QStringLiteral("-value")))
                entries.insert(action->objectName(), action);
        }
        menu->close();
    }
    return entries;
}

// The entries say what they would do when the menu opens, and are unavailable with nothing to
// do; the window's own menu holds the same entries.
TEST(OpenWindows, MenusOfferUndoAndRedoOfTheValueByName)
{
    OpenWindows windows;
    QWidget& narrow = windows.Open(32, OpenWindows::Given { 0x0F, DisplayMode::Hex });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&narrow));
    auto entries = HistoryEntriesOfMenu(narrow, "txtByte(0)");
    ASSERT_EQ(entries.keys(), QStringList({ "redo-value", "undo-value" }));
    EXPECT_FALSE(entries["undo-value"]->isEnabled());
    EXPECT_FALSE(entries["redo-value"]->isEnabled());
    EXPECT_TRUE(narrow.actions().contains(entries["undo-value"]));
    EXPECT_TRUE(narrow.actions().contains(entries["redo-value"]));

    QTest::mouseClick(narrow.findChild<QWidget*>(QStringLiteral("cmdInvert")), Qt::LeftButton);
    EXPECT_EQ(TextOf(narrow, "txtLong"), QStringLiteral("FFFFFFF0"));
    entries = HistoryEntriesOfMenu(narrow, "txtFloat");
    EXPECT_EQ(entries["undo-value"]->text().section('\t', 0, 0), QStringLiteral("Undo Invert"));
    EXPECT_TRUE(entries["undo-value"]->isEnabled());
    EXPECT_FALSE(entries["redo-value"]->isEnabled());
    entries["undo-value"]->trigger();
    EXPECT_EQ(TextOf(narrow, "txtLong"), QStringLiteral("0000000F"));

    entries = HistoryEntriesOfMenu(narrow, "txtLong");
    EXPECT_FALSE(entries["undo-value"]->isEnabled());
    EXPECT_EQ(entries["redo-value"]->text().section('\t', 0, 0), QStringLiteral("Redo Invert"));
    entries["redo-value"]->trigger();
    EXPECT_EQ(TextOf(narrow, "txtLong"), QStringLiteral("FFFFFFF0"));

    // The expression line's menu has them too, and names an expression applied.
    auto* line = narrow.findChild<QLineEdit*>(QStringLiteral("txtExpression"));
    line->setFocus();
    QTest::keyClicks(line, "x + 1");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(TextOf(narrow, "txtLong"), QStringLiteral("FFFFFFF1"));
    entries = HistoryEntriesOfMenu(narrow, "txtExpression");
    EXPECT_EQ(entries["undo-value"]->text().section('\t', 0, 0), QStringLiteral("Undo Expression"));
}

// A closed window goes with its native window and its memory, but only once control is back
// in the event loop: here it closes from its own key's handler, which is on the stack then.
TEST(OpenWindows, AClosedWindowIsFreedOnceBackInTheEventLoop)
{
    OpenWindows windows;
    QWidget& narrow = windows.Open(32);
    QPointer<QWidget> wide = OpenedFrom<FrmMain64Window>(narrow);
    ASSERT_NE(wide, nullptr);
    auto* closeKey = new QAction(wide);
    closeKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QObject::connect(closeKey, &QAction::triggered, wide, [&] { wide->close(); });
    wide->addAction(closeKey);
    wide->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wide));
    QTest::keyClick(
        wide->findChild<QLineEdit*>(QStringLiteral("txtFloat")), Qt::Key_W, Qt::ControlModifier);
    ASSERT_FALSE(wide.isNull()) << "freed at once, while its key's handler ran";
    EXPECT_FALSE(wide->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wide.isNull(); }));
    EXPECT_TRUE(narrow.isVisible()) << "its opener stays";
}

// The window that opened another can be closed first: the one it opened keeps its value, its
// buttons, its menus and its own Ctrl+N.
TEST(OpenWindows, ClosingAnOpenerLeavesTheWindowItOpenedWorking)
{
    OpenWindows windows;
    QPointer<QWidget> narrow = &windows.Open(32, OpenWindows::Given { 0x1234, DisplayMode::Hex });
    FrmMain64Window* wide = OpenedFrom<FrmMain64Window>(*narrow);
    ASSERT_NE(wide, nullptr);
    narrow->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return narrow.isNull(); }));

    EXPECT_EQ(TextOf(*wide, "txtLong"), QStringLiteral("0000000000001234"));
    QTest::mouseClick(wide->findChild<QWidget*>(QStringLiteral("cmdInvert")), Qt::LeftButton);
    EXPECT_EQ(TextOf(*wide, "txtLong"), QStringLiteral("FFFFFFFFFFFFEDCB"));
    const auto entries = HistoryEntriesOfMenu(*wide, "txtLong");
    ASSERT_TRUE(entries.contains(QStringLiteral("undo-value")));
    entries[QStringLiteral("undo-value")]->trigger();
    EXPECT_EQ(TextOf(*wide, "txtLong"), QStringLiteral("0000000000001234"));

    FrmMainWindow* again = OpenedFrom<FrmMainWindow>(*wide);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    EXPECT_EQ(TextOf(*again, "txtLong"), QStringLiteral("00001234"));
    EXPECT_TRUE(again->screen()->availableGeometry().contains(again->frameGeometry()));
}

} // namespace
} // namespace tallyvex::ui
