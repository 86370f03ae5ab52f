/*
 * Tests the wrappers that give Qt widgets Change, KeyPress, GotFocus, LostFocus and Click
 * callbacks: TextBox over a TextBoxWidget, CheckBox over a QCheckBox, and ControlArray, whose Load
 * clones element zero. Each test drives real widgets through QTest events or the wrappers' setters
 * and compares the recorded callbacks, so the order of entries in the events vector is itself
 * under test. Text crosses between wrapper and widget in a single-byte character set and stops at
 * the first zero character.
 */
#include "logic/contract/control_array.h"
#include "ui/text_box_widget.h"
#include "ui/widget_controls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace tallyvex::ui {
namespace {

// A text box on a small window of its own, with its events recorded.
class TextBoxTest : public ::testing::Test
{
protected:
    // Focus goes into the field before the record is cleared, so every test starts with the field
    // focused and no events.
    TextBoxTest()
    {
        window.resize(200, 60);
        other->move(0, 30);
        box.Change = [this] { events.push_back("Change " + box.Text()); };
        box.KeyPress = [this](std::int16_t& KeyAscii) {
            events.push_back("KeyPress " + std::to_string(KeyAscii));
            // A set replacement overwrites KeyAscii through the reference; this is how tests make
            // the wrapper discard or substitute a typed character.
            if (replacement)
                KeyAscii = *replacement;
        };
        box.GotFocus = [this] { events.push_back("GotFocus"); };
        box.LostFocus = [this] { events.push_back("LostFocus"); };
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::OtherFocusReason);
        events.clear();
    }

    // Declared first because field and other are created with it as parent and initialisers run in
    // declaration order.
    QWidget window;
    TextBoxWidget* field = new TextBoxWidget(&window);
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &window);
    // Must follow field, which it wraps.
    TextBox box { field };
    std::vector<std::string> events;
    std::optional<std::int16_t> replacement;
};

using Events = std::vector<std::string>;

TEST_F(TextBoxTest, WritingADifferentTextRaisesChangeBeforeTheWriteReturns)
{
    box.SetText("12");
    EXPECT_EQ(events, Events { "Change 12" });
    field->setCursorPosition(1);
    box.SetText("12");
    EXPECT_EQ(events.size(), 1u) << "the same text raises nothing";
    EXPECT_EQ(field->cursorPosition(), 1) << "and leaves the caret alone";
}

TEST_F(TextBoxTest, TextEndsAtTheFirstZeroCharacter)
{
    // The explicit length of 5 keeps the embedded zero in the string passed to SetText.
    box.SetText(std::string("AB\0CD", 5));
    EXPECT_EQ(field->text(), "AB");
    field->setText(QStringLiteral("xy") + QChar(0) + QStringLiteral("z"));
    EXPECT_EQ(box.Text(), "xy");
}

TEST_F(TextBoxTest, TextIsReadAndWrittenInTheSingleByteCharacterSet)
{
    box.SetText("\x80\x09\xFF");
    EXPECT_EQ(field->text(), QStringLiteral("€␉ÿ"));
    field->setText(QStringLiteral("é😀Ω"));
    // Each character without a single-byte code becomes one '?', even the emoji that takes two
    // UTF-16 units.
    EXPECT_EQ(box.Text(), "\xE9??");
}

TEST_F(TextBoxTest, TypedCharactersPassKeyPressBeforeTheyReachTheField)
{
    QTest::keyClicks(field, "a");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(field, &accented);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    // Each character raises KeyPress with its code before its Change; Backspace arrives as 8, and
    // Return and keypad Enter both give 13 without changing the text.
    EXPECT_EQ(events,
        (Events { "KeyPress 97", "Change a", "KeyPress 233", "Change a\xE9", "KeyPress 8",
            "Change a", "KeyPress 13", "KeyPress 13" }));
}

TEST_F(TextBoxTest, KeyAsciiZeroDiscardsAndAnotherCodeReplacesTheCharacter)
{
    box.SetText("abc");
    replacement = 0;
    QTest::keyClicks(field, "x");
    EXPECT_EQ(field->text(), "abc");
    replacement = 'Z';
    // Selects "b", so the next typed key replaces it.
    field->setSelection(1, 1);
    QTest::keyClicks(field, "q");
    EXPECT_EQ(field->text(), "aZc") << "the replacement takes the selection's place";
    // Code 8 acts as a backspace: the caret sits after the Z just typed, so "aZc" loses Z and
    // becomes "ac".
    replacement = 8;
    QTest::keyClicks(field, "q");
    EXPECT_EQ(field->text(), "ac");
}

TEST_F(TextBoxTest, ShortcutsAndPastingBypassKeyPress)
{
    box.SetText("abc");
    events.clear();
    replacement = 0; // would swallow every character
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
    QApplication::clipboard()->setText(QStringLiteral("-7"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "-7");
    // Only the paste is recorded: none of the Ctrl shortcuts raises KeyPress, and the pasted text
    // raises a single Change.
    EXPECT_EQ(events, Events { "Change -7" });
}

TEST_F(TextBoxTest, FocusMovesRaiseLostFocusAndGotFocus)
{
    QTest::mouseClick(other, Qt::LeftButton);
    other->setFocus(Qt::TabFocusReason);
    field->setFocus(Qt::TabFocusReason);
    box.SetFocus();
    // The mouse click on other gives LostFocus, focusing field gives GotFocus, and SetFocus on an
    // already focused field adds nothing.
    EXPECT_EQ(events, (Events { "LostFocus", "GotFocus" }));
}

TEST(CheckBox, ClickComesOnceForEachChangeOfValue)
{
    QWidget window;
    auto* widget = new QCheckBox(&window);
    CheckBox box(widget);
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    // Writing the value the box already holds raises no Click.
    box.SetValue(0);
    EXPECT_EQ(clicks, 0);
    box.SetValue(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Value(), 1);
    window.show();
    // A user's click toggles the value back to 0 and raises Click like a write from code.
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box.Value(), 0);
}

TEST(ControlArray, LoadMakesAHiddenCopyOfElementZeroThatRaisesItsIndex)
{
    QWidget window;
    auto* first = new QCheckBox(QStringLiteral("c"), &window);
    first->setGeometry(30, 40, 13, 13);
    ControlArray<tallyvex::CheckBox> boxes({ "chkBit", "Bit " });
    boxes.Add(0, std::make_unique<CheckBox>(first));
    std::vector<int> clicked;
    boxes.Click = [&](int Index) { clicked.push_back(Index); };
    window.show();

    boxes.Load(5);
    QCheckBox* copy = static_cast<CheckBox&>(boxes(5)).widget();
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->geometry(), first->geometry());
    EXPECT_EQ(copy->text(), "c");
    EXPECT_EQ(copy->objectName(), "chkBit(5)");
    EXPECT_EQ(copy->accessibleName(), "Bit 5");
    // Left and Width read 15 times the pixel values: 30 gives 450, 13 gives 195, and SetLeft(150)
    // places the widget at x 10.
    EXPECT_EQ(boxes(5).Left(), 450);
    EXPECT_EQ(boxes(5).Width(), 195);
    boxes(5).SetLeft(150);
    EXPECT_EQ(copy->x(), 10);

    boxes(5).SetValue(1);
    boxes(0).SetValue(1);
    // Each element's Click passes its own index, in the order the values were written.
    EXPECT_EQ(clicked, (std::vector<int> { 5, 0 }));
}

} // namespace
} // namespace tallyvex::ui
