#include "logic/fake_form_fixture.h"

#include <random>
#include <string>
#include <vector>

namespace tallyvex::testing {
namespace {

template <typename L> class FormUndoTest : public FakeFormTestOf<L>
{
protected:
    using Bits = typename L::Value;

    // The fields that read a number in the display mode: bytes, words, dwords and the value.
    static std::vector<std::string> NumberFields()
    {
        std::vector<std::string> names;
        for (const ViewTraits& traits : ViewTableOf<L>) {
            if (traits.inDisplayMode)
                names.push_back(FieldOfView(traits.view));
        }
        return names;
    }

    static std::vector<std::string> Commands()
    {
        std::vector<std::string> names { "cmdInvert", "cmdSet", "cmdClr", "cmdLshift", "cmdRshift",
            "cmdFloats(0)", "cmdFloats(1)", "cmdFloats(2)" };
        for (int i = 0; i < (L::bits == 32 ? 4 : 8); ++i)
            names.push_back("cmdSwap(" + std::to_string(i) + ")");
        return names;
    }

    void UndoAll()
    {
        while (this->form.CanUndo())
            this->form.UndoValue();
    }
    void RedoAll()
    {
        while (this->form.CanRedo())
            this->form.RedoValue();
    }
};

using Layouts = ::testing::Types<Layout32, Layout64>;
TYPED_TEST_SUITE(FormUndoTest, Layouts);

// Random clicks, commands, field edits left by Tab or ended by Enter, expressions applied and
// mode changes: each step taken back lands on the value before it, in reverse order, and redoing
// them all lands on the last value; a mode change is no step.
TYPED_TEST(FormUndoTest, UndoWalksBackEveryChangeAndRedoWalksForward)
{
    const auto fields = this->NumberFields();
    const auto commands = this->Commands();
    for (const unsigned seed : { 1u, 2u, 3u, 4u, 5u }) {
        std::mt19937 random(seed);
        const auto pick = [&random](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        this->form.ShowGivenValue(0, DisplayMode::Hex);
        // The values after each step, the first value first.
        std::vector<typename TestFixture::Bits> values { this->Value() };
        for (int op = 0; op < 60; ++op) {
            switch (pick(6)) {
            case 0:
                this->ClickBit(static_cast<int>(pick(TypeParam::bits)));
                break;
            case 1:
                this->ClickButton(commands[pick(commands.size())]);
                break;
            case 2:
            case 3: {
                const std::string field = fields[pick(fields.size())];
                std::string keys = std::to_string(pick(1000));
                this->TypeOver(field, keys);
                if (pick(2) == 0)
                    this->Type(field, "\r");
                this->LeaveFields();
                break;
            }
            case 4: {
                static const std::u32string expressions[]
                    = { U"x << 3", U"x ^ 0xF0F0", U"x + 1000", U"rol(x, 5)", U"-x", U"x & ~0xFF" };
                FakeExpressionBox& line = this->window.Expression();
                line.TakeFocus();
                line.SelectAll();
                line.Type(expressions[pick(std::size(expressions))]);
                line.Press(KeyCode::Enter);
                this->LeaveFields();
                break;
            }
            default:
                this->ClickOption(static_cast<int>(pick(3)));
                break;
            }
            if (this->Value() != values.back())
                values.push_back(this->Value());
        }
        SCOPED_TRACE(seed);
        for (std::size_t k = values.size() - 1; k > 0; --k) {
            ASSERT_TRUE(this->form.CanUndo());
            this->form.UndoValue();
            ASSERT_EQ(this->Value(), values[k - 1]);
            this->ExpectViewsAgreeWithTheBits();
        }
        EXPECT_FALSE(this->form.CanUndo());
        this->RedoAll();
        EXPECT_EQ(this->Value(), values.back());
        this->ExpectViewsAgreeWithTheBits();
        // The next round starts a history of its own: a new step forgets nothing but redos.
        this->UndoAll();
        this->ClickBit(0);
        EXPECT_FALSE(this->form.CanRedo());
        this->form.UndoValue();
        EXPECT_EQ(this->Value(), values.front());
    }
}

// Typing several keys, even pasting among them, is one step, named as the window heads the
// field; the step ends with Enter or on leaving the field.
TYPED_TEST(FormUndoTest, AFieldsEditIsOneStepEndedByEnterOrLeaving)
{
    this->ClickOption(DisplayMode::Hex);
    this->TypeOver("txtByte(1)", "3");
    this->Type("txtByte(1)", "\b1");
    this->Field("txtByte(1)").PasteText("2");
    this->LeaveFields();
    EXPECT_EQ(this->Value(), 0x1200u);
    EXPECT_EQ(this->form.UndoDescription(), "Byte 1");
    this->form.UndoValue();
    EXPECT_EQ(this->Value(), 0u);
    EXPECT_FALSE(this->form.CanUndo());
    EXPECT_EQ(this->form.RedoDescription(), "Byte 1");

    this->TypeOver("txtLong", "F\r");
    this->Type("txtLong", "\b7\r");
    EXPECT_EQ(this->Value(), 7u);
    this->form.UndoValue();
    EXPECT_EQ(this->Value(), 0xFu);
    EXPECT_EQ(this->form.UndoDescription(), std::string(LabelOf<TypeParam>(ValueView)));
    this->form.UndoValue();
    EXPECT_EQ(this->Value(), 0u);
}

TYPED_TEST(FormUndoTest, ModesAndCommandsThatChangeNothingAreNoSteps)
{
    this->ClickBit(5);
    EXPECT_EQ(this->form.UndoDescription(), "Bit 5");
    this->ClickOption(DisplayMode::Signed);
    this->ClickOption(DisplayMode::Unsigned);
    this->ClickButton("cmdSet");
    this->ClickButton("cmdSet");
    EXPECT_EQ(this->form.UndoDescription(), "Set");
    this->form.UndoValue();
    EXPECT_EQ(this->form.UndoDescription(), "Bit 5");
    this->form.UndoValue();
    EXPECT_EQ(this->Value(), 0u);
    EXPECT_FALSE(this->form.CanUndo());
}

// Each command is one step, named as its button is captioned, however many bits it changes.
TYPED_TEST(FormUndoTest, EachCommandIsOneStepNamedByItsCaption)
{
    const struct
    {
        const char* button;
        const char* description;
    } cases[] = {
        { "cmdInvert", "Invert" },
        { "cmdLshift", "Shift left" },
        { "cmdRshift", "Shift right" },
        { "cmdSwap(0)", "Swap" },
        { "cmdFloats(0)", "NAN" },
        { "cmdFloats(1)", "- INF" },
        { "cmdFloats(2)", "+ INF" },
        { "cmdClr", "Clear" },
    };
    this->ClickBit(3);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        const auto before = this->Value();
        this->ClickButton(each.button);
        ASSERT_NE(this->Value(), before);
        EXPECT_EQ(this->form.UndoDescription(), each.description);
        const auto after = this->Value();
        this->form.UndoValue();
        EXPECT_EQ(this->Value(), before);
        EXPECT_EQ(this->form.RedoDescription(), each.description);
        this->form.RedoValue();
        EXPECT_EQ(this->Value(), after);
    }
}

// Undo in a field being edited takes back the edit in progress, and the field shows the value
// it goes back to, with the caret at its end, while it keeps the focus.
TYPED_TEST(FormUndoTest, UndoInAFieldBeingEditedRewritesThatFieldToo)
{
    this->ClickOption(DisplayMode::Hex);
    this->ClickBit(0);
    this->TypeOver("txtByte(0)", "7");
    this->Type("txtByte(0)", "E");
    EXPECT_EQ(this->TextOf("txtByte(0)"), "7E");
    this->form.UndoValue();
    EXPECT_EQ(this->Value(), 1u);
    EXPECT_EQ(this->TextOf("txtByte(0)"), "01");
    EXPECT_TRUE(this->Field("txtByte(0)").HasFocus());
    this->ExpectViewsAgreeWithTheBits();
    this->form.RedoValue();
    EXPECT_EQ(this->Value(), 0x7Eu);
    EXPECT_EQ(this->TextOf("txtByte(0)"), "7E");
    // Still locked: typing goes on from the value shown.
    this->Type("txtByte(0)", "\b\b5");
    EXPECT_EQ(this->TextOf("txtByte(0)"), "5");
    EXPECT_EQ(this->Value(), 5u);
}

// The keys: in a field the text's own edits go first, then the value's; after Enter the value
// at once; anywhere else in the window the value.
TYPED_TEST(FormUndoTest, TheKeysUndoTheFieldsTextFirstThenTheValue)
{
    this->ClickOption(DisplayMode::Hex);
    this->ClickBit(4);
    this->TypeOver("txtByte(0)", "AB");
    FakeTextBox& field = this->Field("txtByte(0)");
    field.PressUndo();
    EXPECT_EQ(this->TextOf("txtByte(0)"), "A");
    EXPECT_EQ(this->Value(), 0xAu);
    field.PressUndo();
    EXPECT_EQ(this->TextOf("txtByte(0)"), "10");
    EXPECT_EQ(this->Value(), 0x10u);
    // Nothing left of the text's own: the value's step before it goes.
    field.PressUndo();
    EXPECT_EQ(this->Value(), 0u);
    EXPECT_EQ(this->TextOf("txtByte(0)"), "00");
    field.PressRedo();
    EXPECT_EQ(this->Value(), 0x10u);
    EXPECT_EQ(this->TextOf("txtByte(0)"), "10");

    this->Type("txtByte(0)", "\b\b7\r");
    EXPECT_EQ(this->Value(), 7u);
    field.PressUndo();
    EXPECT_EQ(this->Value(), 0x10u);
    EXPECT_EQ(this->TextOf("txtByte(0)"), "10");

    this->LeaveFields();
    this->window.PressRedo();
    EXPECT_EQ(this->Value(), 7u);
    this->window.PressUndo();
    this->window.PressUndo();
    EXPECT_EQ(this->Value(), 0u);
    this->ExpectViewsAgreeWithTheBits();
}

} // namespace
} // namespace tallyvex::testing
