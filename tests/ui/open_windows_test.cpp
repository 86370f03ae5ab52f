#include "logic/value/display_mode.h"
#include "ui/frmMain64_window.h"
#include "ui/frmMain_window.h"
#include "ui/open_windows.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace tallyvex::ui {
namespace {

// The one shown window of the class, other than `besides`.
template <class Window> Window* ShownWindow(const QWidget* besides = nullptr)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window && window != besides && window->isVisible())
            return window;
    }
    return nullptr;
}

QString TextOf(QWidget& window, const char* field)
{
    return window.findChild<QLineEdit*>(QLatin1StringView(field))->text();
}

void PressNew(QWidget& window)
{
    QLineEdit* field = window.findChild<QLineEdit*>(QStringLiteral("txtLong"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&narrow));
        PressNew(narrow);
        FrmMain64Window* wide = ShownWindow<FrmMain64Window>();
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(TextOf(*wide, "txtLong"), QLatin1StringView(c.shown));
        EXPECT_TRUE(narrow.isVisible()) << "the first window stays";
    }
}

TEST(OpenWindows, EveryFieldsMenuAndTheWindowsOpenTheNarrowerWindowOnTheLowHalf)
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

} // namespace
} // namespace tallyvex::ui
