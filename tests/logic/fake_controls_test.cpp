/*
 * Tests that the fake controls keep the contract's ordering rules, each one by wiring handlers
 * that append what they see to `events` as strings, acting on a control as a user would, then
 * comparing the recorded order and the control's state. The text box fixture records Change,
 * KeyPress, focus and Paste, and its handlers can swap a key or rewrite or refuse a paste. The
 * check box test goes through a ControlArray so that Load's copies are checked too. The option
 * button test builds a two-button group.
 */
#include "logic/contract/control_array.h"
#include "logic/contract/key_codes.h"
#include "logic/fake_controls.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The fakes keep the ordering rules of the contract, as the widgets do: the procedures' tests on
// them are worth what the fakes are.

namespace tallyvex::testing {
namespace {

using Events = std::vector<std::string>;

class FakeTextBoxTest : public ::testing::Test
{
protected:
    FakeTextBoxTest()
    {
        box.Change = [this] { events.push_back("Change " + box.Text()); };
        // Records the code and the text as it was before the key lands, then, when `replacement`
        // is set, overwrites KeyAscii so a test can swap a key or discard it with 0.
        box.KeyPress = [this](std::int16_t& KeyAscii) {
            events.push_back("KeyPress " + std::to_string(KeyAscii) + " " + box.Text());
            if (replacement)
                KeyAscii = *replacement;
        };
        box.GotFocus = [this] { events.push_back("GotFocus"); };
        box.LostFocus = [this] { events.push_back("LostFocus"); };
        // Refuses the text "refused" by filling in `refusal`. Any other text is wrapped in angle
        // brackets, so a test can see that the handler's rewrite is what reached the box.
        box.Paste = [this](PastedText& pasted) {
            events.push_back("Paste " + pasted.before + "|" + pasted.text + "|" + pasted.after);
            if (pasted.text == "refused")
                pasted.refusal = "Not pasted: no";
            else
                pasted.text = "<" + pasted.text + ">";
        };
    }

    FakeWindowState window;
    FakeTextBox box { window, "txtBox" };
    FakeCommandButton other { window, "cmdOther" };
    Events events;
    // Empty lets each key pass as typed.
    std::optional<std::int16_t> replacement;
};

TEST_F(FakeTextBoxTest, WritingADifferentTextRaisesChangeAndTheSameTextNothing)
{
    box.SetText("12");
    box.SetSelStart(1);
    // Per the expectations, this text up to its zero character equals the current "12", so no
    // Change is raised and the caret set at 1 stays.
    box.SetText(std::string("12\0xy", 5));
    EXPECT_EQ(events, Events { "Change 12" });
    EXPECT_EQ(box.SelStart(), 1) << "the same text leaves the caret alone";
}

TEST_F(FakeTextBoxTest, TypedKeysPassKeyPressBeforeTheyReachTheText)
{
    box.SetText("abc");
    events.clear();
    // The caret sits after "abc", so 'x' appends. Then 'y' is swapped for 0 and dropped with no
    // Change. 'q' becomes 'Z' over the selected 'b', giving "aZcx" with the caret after the Z. The
    // last 'q' becomes Backspace, which deletes that Z, leaving "acx".
    box.Press('x');
    replacement = 0;
    box.Press('y');
    replacement = 'Z';
    box.Select(1, 1);
    box.Press('q');
    replacement = Backspace;
    box.Press('q');
    EXPECT_EQ(box.Text(), "acx");
    EXPECT_EQ(events,
        (Events { "KeyPress 120 abc", "Change abcx", "KeyPress 121 abcx", "KeyPress 113 abcx",
            "Change aZcx", "KeyPress 113 aZcx", "Change acx" }));
}

TEST_F(FakeTextBoxTest, PasteSeesTheTextAroundItAndMayRewriteOrRefuseIt)
{
    box.SetText("abcd");
    // Selects "bc", so Paste sees "a" before and "d" after. The refused paste leaves the text
    // unchanged and raises no Change; the next paste lands rewritten and clears Refusal.
    box.Select(1, 2);
    events.clear();
    box.PasteText("refused");
    EXPECT_EQ(box.Text(), "abcd");
    EXPECT_EQ(box.Refusal(), "Not pasted: no");
    box.PasteText("12");
    EXPECT_EQ(box.Text(), "a<12>d");
    EXPECT_EQ(box.Refusal(), "");
    EXPECT_EQ(events, (Events { "Paste a|refused|d", "Paste a|12|d", "Change a<12>d" }));
}

TEST_F(FakeTextBoxTest, FocusMovesRaiseLostFocusBeforeTheClickOfTheNewControl)
{
    other.Click = [this] { events.push_back("Click"); };
    box.SetFocus();
    // The box already has the focus, so this call raises nothing. The button's click then takes
    // the focus, making the box raise LostFocus before Click.
    box.SetFocus();
    other.ClickWithMouse();
    EXPECT_EQ(events, (Events { "GotFocus", "LostFocus", "Click" }));
    EXPECT_TRUE(other.HasFocus());
}

TEST(FakeCheckBox, ClickComesOnceForEachChangeOfValueAndEveryReadIsCounted)
{
    FakeWindowState window;
    ControlArray<CheckBox> boxes({ "chkBit", "Bit " });
    boxes.Add(0, std::make_unique<FakeCheckBox>(window, "chkBit(0)", 6780, 195));
    // Copies element 0 as element 5; the expectations below show the copy named after its index,
    // hidden, and at the original's left and width.
    boxes.Load(5);
    std::vector<int> clicked;
    boxes.Click = [&](int Index) { clicked.push_back(Index); };
    boxes(5).SetValue(1);
    // The value is already 1, so only the first of these two writes raises Click.
    boxes(5).SetValue(1);
    static_cast<FakeCheckBox&>(boxes(0)).ClickWithMouse();
    EXPECT_EQ(clicked, (std::vector<int> { 5, 0 }));
    EXPECT_EQ(boxes(5).Value() + boxes(0).Value(), 2);
    // Only these two Value calls are counted; SetValue, ClickWithMouse and Shown add no reads.
    EXPECT_EQ(window.checkBoxReads, 2);
    const auto& copy = static_cast<const FakeCheckBox&>(boxes(5));
    EXPECT_EQ(copy.Name(), "chkBit(5)");
    EXPECT_FALSE(copy.Visible());
    EXPECT_EQ(copy.Left(), 6780);
    EXPECT_EQ(copy.Width(), 195);
}

TEST(FakeOptionButton, SelectingOneDeselectsTheRestAndRaisesClickOnce)
{
    FakeWindowState window;
    std::vector<FakeOptionButton*> group;
    FakeOptionButton first(window, "optDec(0)", group);
    FakeOptionButton second(window, "optDec(1)", group);
    // Each button holds a reference to `group`, so filling it after both are built is enough.
    group = { &first, &second };
    int clicks = 0;
    second.Click = [&] { ++clicks; };
    first.SetValue(true);
    second.SetValue(true);
    second.ClickWithMouse();
    // The expectations show a selected button staying selected after SetValue(false). The single
    // Click comes from the second SetValue(true), because the mouse click on the already-selected
    // button raises none.
    second.SetValue(false);
    EXPECT_FALSE(first.Value());
    EXPECT_TRUE(second.Value());
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace tallyvex::testing
