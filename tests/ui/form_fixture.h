#pragma once

// The real main window with its procedures, of either width, shown offscreen and driven as a
// user would.

#include "logic/form/frmMain.h"
#include "logic/value/display_mode.h"
#include "ui/frmMain64_window.h"
#include "ui/frmMain_window.h"
#include "ui/tooltip_lines.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

// Shows QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tallyvex::testing {

// A tooltip's text with the lines broken to fit the screen joined again.
inline QString Unbroken(QString tooltip)
{
    return tooltip.remove('\n' + ui::ContinuationIndent());
}

// What a screen reader says for a control.
inline QString Spoken(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

template <class Window, class Form> class FormTestOf : public ::testing::Test
{
protected:
    using Pattern = typename Form::Value;
    static constexpr int Bits = static_cast<int>(sizeof(Pattern)) * 8;

    FormTestOf()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class Widget = QWidget> Widget* Find(const QString& name)
    {
        auto* widget = window.template findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    QLineEdit* Field(const QString& name) { return Find<QLineEdit>(name); }
    // A field's text in UTF-8, which failure messages can show.
    std::string TextOf(const QString& name) { return Field(name)->text().toStdString(); }
    QCheckBox* Bit(int i) { return Find<QCheckBox>(QStringLiteral("chkBit(%1)").arg(i)); }

    void ClickBit(int i) { QTest::mouseClick(Bit(i), Qt::LeftButton); }
    void ClickOption(int i)
    {
        QTest::mouseClick(Find<QRadioButton>(QStringLiteral("optDec(%1)").arg(i)), Qt::LeftButton);
    }
    void ClickOption(DisplayMode mode) { ClickOption(static_cast<int>(IndexOf(mode))); }
    // Clicks near the right edge, which puts the caret after the centred text.
    void ClickInto(const QString& name)
    {
        QLineEdit* field = Field(name);
        QTest::mouseClick(
            field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
    }

    // Clicks into a field, selects its whole text and types over it, one key at a time.
    void TypeOver(const QString& name, const char* keys)
    {
        ClickInto(name);
        Field(name)->selectAll();
        QTest::keyClicks(Field(name), keys);
    }

    // Clicks into a field, selects its whole text and pastes over it with Ctrl+V.
    void PasteOver(const QString& name, const QString& text)
    {
        ClickInto(name);
        Field(name)->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(Field(name), Qt::Key_V, Qt::ControlModifier);
    }

    void ClickButton(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

    // What the tooltip shows after the mouse rests over the control, with the lines it broke to
    // fit the screen joined again; QToolTip::text() has them as they show.
    QString Hover(QWidget* control)
    {
        const QPoint place(control->width() / 2, control->height() / 2);
        QHelpEvent event(QEvent::ToolTip, place, control->mapToGlobal(place));
        QApplication::sendEvent(control, &event);
        return QToolTip::isVisible() ? Unbroken(QToolTip::text()) : QString();
    }

    // Our entries by their object names, the standard ones by their captions.
    static QString EntryOf(const QAction* action)
    {
        return action->objectName().isEmpty() ? action->text().section('\t', 0, 0)
                                              : action->objectName();
    }

    // Opens the field's context menu as a right click does, notes its entries and picks the
    // one named `entry`.
    QStringList ChooseFromContextMenu(const QString& name, const char* entry)
    {
        QLineEdit* field = Field(name);
        const QPoint place(3, 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, place, field->mapToGlobal(place));
        QApplication::sendEvent(field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return {};
        QStringList entries;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : EntryOf(action));
            chosen = EntryOf(action) == entry ? action : chosen;
        }
        EXPECT_NE(chosen, nullptr) << entry;
        if (chosen)
            chosen->trigger();
        menu->close();
        return entries;
    }

    // Tabs to a button that changes nothing, so that no field holds the focus.
    void LeaveFields() { Find("cmdInvert")->setFocus(Qt::TabFocusReason); }

    // Every view as the bits make it in the current mode: a fresh refresh changes no text.
    void ExpectViewsAgreeWithTheBits()
    {
        const QList<QLineEdit*> fields = window.template findChildren<QLineEdit*>();
        std::vector<std::string> shown;
        for (QLineEdit* field : fields)
            shown.push_back(field->text().toStdString());
        form.RecalcFromBits();
        for (qsizetype i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i]->text().toStdString(), shown[static_cast<std::size_t>(i)])
                << fields[i]->objectName().toStdString();
    }

    // Puts a value into the bit boxes as the program's own writes do, one box at a time: as
    // the window opening on a value, in the mode selected, which is no step to undo.
    void SetValue(Pattern value) { form.ShowGivenValue(value, form.GetOption()); }

    Pattern Value()
    {
        Pattern value = 0;
        for (int i = 0; i < Bits; ++i)
            value |= static_cast<Pattern>(window.controls().chkBit(i).Value()) << i;
        return value;
    }

    Window window;
    Form form { window.controls() };
};

using FormTest = FormTestOf<ui::FrmMainWindow, FrmMain>;
using Form64Test = FormTestOf<ui::FrmMain64Window, FrmMain64>;

} // namespace tallyvex::testing
