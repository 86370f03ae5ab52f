#pragma once

// The real main window with its procedures, shown offscreen and driven as a user would.

#include "logic/frmMain.h"
#include "ui/frmMain_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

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
    QString TextOf(const QString& name) { return Field(name)->text(); }
    QCheckBox* Bit(int i) { return Find<QCheckBox>(QStringLiteral("chkBit(%1)").arg(i)); }

    void ClickBit(int i) { QTest::mouseClick(Bit(i), Qt::LeftButton); }
    void ClickOption(int i)
    {
        QTest::mouseClick(Find<QRadioButton>(QStringLiteral("optDec(%1)").arg(i)), Qt::LeftButton);
    }
    // Clicks near the right edge, which puts the caret after the centred text.
    void ClickInto(const QString& name)
    {
        QLineEdit* field = Field(name);
        QTest::mouseClick(
            field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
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
