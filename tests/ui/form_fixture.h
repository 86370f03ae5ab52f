#pragma once

// The real main window with its procedures, shown offscreen and driven as a user would.

#include "logic/form/frmMain.h"
#include "logic/value/display_mode.h"
#include "ui/frmMain_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

// Shows QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tallyvex::testing {

class FormTest : public ::testing::Test
{
protected:
    FormTest()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class Widget = QWidget> Widget* Find(const QString& name)
    {
        auto* widget = window.findChild<Widget*>(name);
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

    // Tabs to a button that changes nothing, so that no field holds the focus.
    void LeaveFields() { Find("cmdInvert")->setFocus(Qt::TabFocusReason); }

    // Every view as the bits make it in the current mode: a fresh refresh changes no text.
    void ExpectViewsAgreeWithTheBits()
    {
        const QStringList names { "txtBits", "txtByte(0)", "txtByte(1)", "txtByte(2)", "txtByte(3)",
            "txtWord(0)", "txtWord(1)", "txtLong", "txtAscii", "txtFloat" };
        std::vector<std::string> shown;
        for (const QString& name : names)
            shown.push_back(TextOf(name));
        form.RecalcFromBits();
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(TextOf(names[i]), shown[static_cast<std::size_t>(i)])
                << names[i].toStdString();
    }

    // Puts a value into the bit boxes as the program's own writes do, one box at a time.
    void SetValue(std::uint32_t value)
    {
        for (int i = 0; i < 32; ++i)
            window.controls().chkBit(i).SetValue((value >> i) & 1u);
    }

    std::uint32_t Value()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 32; ++i)
            value |= static_cast<std::uint32_t>(window.controls().chkBit(i).Value()) << i;
        return value;
    }

    ui::FrmMainWindow window;
    FrmMain form { window.controls() };
};

} // namespace tallyvex::testing
