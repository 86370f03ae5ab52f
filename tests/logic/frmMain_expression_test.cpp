/*
 * Drives the form's expression line through the fake window for the 32-bit and 64-bit layouts
 * alike: typing, mode and value changes, Enter, Escape, Up and Down, undo and paste. The line
 * evaluates its text with x taken from the current value. It shows either "= " and the result, or
 * a dash, an error message and an underlined character. Enter writes the result into the value as
 * one undoable step. Copied results are checked against EvaluateExpression, so that the line and
 * the evaluator agree.
 */
#include "logic/expression/expression_evaluator.h"
#include "logic/fake_form_fixture.h"

#include <string>
#include <vector>

namespace tallyvex::testing {
namespace {

// Bits is the layout's unsigned value type, so one case table serves both widths.
template <typename L> class FormExpressionTest : public FakeFormTestOf<L>
{
protected:
    using Bits = typename L::Value;

    FakeExpressionBox& Line() { return this->window.Expression(); }
    // Clicks into the line, selects its text and types over it.
    void TypeInLine(std::u32string_view text)
    {
        // Focus comes first and then a full selection, so the typed text replaces the line rather
        // than adding to it.
        Line().TakeFocus();
        Line().SelectAll();
        Line().Type(text);
    }
    void Press(KeyCode key) { Line().Press(key); }
};

using Layouts = ::testing::Types<Layout32, Layout64>;
TYPED_TEST_SUITE(FormExpressionTest, Layouts);

// The result follows the text, then a change of mode and of value; what "Copy result" copies
// reads back through the line as the same value. In hex a value from 10 up shows its unsigned
// decimal too, which is no part of what is copied.
TYPED_TEST(FormExpressionTest, TheResultShowsTheValueAsTheValueFieldDoesAndReadsBack)
{
    using Bits = typename TestFixture::Bits;
    // When wide is set, the 64-bit expected texts are used; cases whose output does not depend on
    // the width carry one text.
    constexpr bool wide = TypeParam::bits == 64;
    // The two x >> 1 cases show the shift following the mode. In signed mode, -4 gives -2, an
    // arithmetic shift; in hex the same bits give 0x7FFFFFFE, a logical shift. x - 1 from 0 wraps
    // to all ones in unsigned and in hex.
    const struct
    {
        const char32_t* text;
        DisplayMode mode;
        Bits value;
        const char* result;
        const char* literal;
    } cases[] = {
        { U"x", DisplayMode::Hex, 0xFF00,
            wide ? "= 0x000000000000FF00 (65280)" : "= 0x0000FF00 (65280)",
            wide ? "0x000000000000FF00" : "0x0000FF00" },
        { U"x", DisplayMode::Unsigned, 0xFF00, "= 65280", "65280" },
        { U"x - 1", DisplayMode::Signed, 0, "= -1", "-1" },
        { U"x - 1", DisplayMode::Unsigned, 0, wide ? "= 18446744073709551615" : "= 4294967295",
            wide ? "18446744073709551615" : "4294967295" },
        { wide ? U"x << 63" : U"x << 31", DisplayMode::Signed, 1,
            wide ? "= -9223372036854775808" : "= -2147483648",
            wide ? "-9223372036854775808" : "-2147483648" },
        { U"x >> 1", DisplayMode::Signed, Bits(-4), "= -2", "-2" },
        { U"x >> 1", DisplayMode::Hex, Bits(-4),
            wide ? "= 0x7FFFFFFFFFFFFFFE (9223372036854775806)" : "= 0x7FFFFFFE (2147483646)",
            wide ? "0x7FFFFFFFFFFFFFFE" : "0x7FFFFFFE" },
        { U"popcount(x)", DisplayMode::Hex, Bits(-1),
            wide ? "= 0x0000000000000040 (64)" : "= 0x00000020 (32)",
            wide ? "0x0000000000000040" : "0x00000020" },
        { U"x - 1", DisplayMode::Hex, 0,
            wide ? "= 0xFFFFFFFFFFFFFFFF (18446744073709551615)" : "= 0xFFFFFFFF (4294967295)",
            wide ? "0xFFFFFFFFFFFFFFFF" : "0xFFFFFFFF" },
        { U"x", DisplayMode::Hex, 10, wide ? "= 0x000000000000000A (10)" : "= 0x0000000A (10)",
            wide ? "0x000000000000000A" : "0x0000000A" },
        { U"x", DisplayMode::Hex, 9, wide ? "= 0x0000000000000009" : "= 0x00000009",
            wide ? "0x0000000000000009" : "0x00000009" },
        { U"x", DisplayMode::Hex, 0, wide ? "= 0x0000000000000000" : "= 0x00000000",
            wide ? "0x0000000000000000" : "0x00000000" },
    };
    // The text is typed before the mode and value change, so each expected result shows that the
    // line re-evaluates on both changes without a new Enter.
    for (const auto& each : cases) {
        const std::u32string text = each.text;
        const std::string expected = each.result;
        SCOPED_TRACE(expected);
        this->TypeInLine(text);
        this->ClickOption(each.mode);
        this->SetValue(each.value);
        EXPECT_EQ(this->Line().Result(), expected);
        // The copied literal drops the "= " and the decimal in parentheses, leaving only the
        // number in the mode's own form.
        const std::string& copied = this->Line().ResultLiteral();
        EXPECT_EQ(copied, each.literal);
        EXPECT_EQ(this->Line().ErrorAt(), std::nullopt);

        // The ASCII literal is widened character by character to UTF-32. Evaluated with x = 0 in
        // the same mode, it must give what the case's text gives for the case's value.
        const auto back = EvaluateExpression<TypeParam>(
            std::u32string(copied.begin(), copied.end()), Bits(0), each.mode);
        EXPECT_TRUE(back.ok()) << back.error;
        EXPECT_EQ(back.value, EvaluateExpression<TypeParam>(text, each.value, each.mode).value);
    }
}

TYPED_TEST(FormExpressionTest, TheResultFollowsABitClickedAndAFieldTyped)
{
    // In unsigned mode, clicking bit 4 makes x 16, so x + 1 shows 17. Typing 1 into byte 1 adds
    // 0x100, giving 272 + 1 = 273.
    this->TypeInLine(U"x + 1");
    this->ClickOption(DisplayMode::Unsigned);
    this->ClickBit(4);
    EXPECT_EQ(this->Line().Result(), "= 17");
    this->TypeOver("txtByte(1)", "1");
    EXPECT_EQ(this->Line().Result(), "= 273");
    // Emptying the line clears its result at once, and a later value change still shows nothing.
    this->Line().SelectAll();
    this->Line().PressDelete();
    EXPECT_EQ(this->Line().Result(), "");
    this->ClickBit(0);
    EXPECT_EQ(this->Line().Result(), "") << "an empty line shows no result";
    EXPECT_EQ(this->Line().ResultLiteral(), "") << "and has none to copy";
}

// The character an error points at is underlined, the last one for the text's end; an error
// has no result to copy.
TYPED_TEST(FormExpressionTest, AnErrorTellsWhereAndWhyAndEnterChangesNothing)
{
    // The message counts characters from 1, while underlined is a 0-based index. For "1 / 0",
    // character 3 is index 2. For "x &", the error is at character 4, past the text's end, so
    // index 2, the last character, is underlined. The emoji counts as one character because the
    // text is UTF-32.
    const struct
    {
        const char32_t* text;
        const char* result;
        std::size_t underlined;
    } cases[] = {
        { U"1 / 0", "\u2014 at character 3: division by zero", 2 },
        { U"x & FF00", "\u2014 at character 5: unknown name FF00 (write 0xFF00)", 4 },
        { U"5 % (x - 7)", "\u2014 at character 3: division by zero", 2 },
        { U"(x", "\u2014 at character 1: ( is never closed", 0 },
        { U"x &", "\u2014 at character 4: missing operand", 2 },
        { U"1 + \U0001F600", "\u2014 at character 5: unexpected character", 4 },
    };
    // x is 7, so x - 7 is zero in the modulo case. After each Enter the value must still be 7 and
    // there must be no undo step.
    this->SetValue(7);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.result);
        this->TypeInLine(each.text);
        this->Press(KeyCode::Enter);
        EXPECT_EQ(this->Line().Result(), each.result);
        EXPECT_EQ(this->Line().ErrorAt(), each.underlined);
        EXPECT_EQ(this->Line().ResultLiteral(), "");
        EXPECT_EQ(this->Value(), 7u);
        EXPECT_FALSE(this->form.CanUndo());
        EXPECT_EQ(this->Line().Text(), each.text);
    }
    // Typing more re-evaluates the line; "x & 1" is complete, so the underline goes away.
    this->TypeInLine(U"x &");
    this->Line().Type(U" 1");
    EXPECT_EQ(this->Line().ErrorAt(), std::nullopt) << "the mark goes with the error";
    // Escape clears the line and the error mark with it.
    this->TypeInLine(U"x &");
    this->Press(KeyCode::Escape);
    EXPECT_EQ(this->Line().ErrorAt(), std::nullopt);
}

// Enter again applies the line again to the value it made; undo takes back one application,
// from the line's own undo key too once its text has nothing to take back.
TYPED_TEST(FormExpressionTest, EnterAppliesTheLineAsOneStepAndAgainOnEachEnter)
{
    // 3 << 1 is 6. After Enter the whole six-character text is selected, so the next key typed
    // would replace it.
    this->SetValue(3);
    this->TypeInLine(U"x << 1");
    this->Press(KeyCode::Enter);
    EXPECT_EQ(this->Value(), 6u);
    EXPECT_EQ(this->form.UndoDescription(), "Expression");
    EXPECT_EQ(this->Line().SelStart(), 0u);
    EXPECT_EQ(this->Line().SelLength(), 6u);
    this->ExpectViewsAgreeWithTheBits();

    // A second Enter applies the line to 6, giving 12, and the result now shows x << 1 of 12,
    // which is 24.
    this->Press(KeyCode::Enter);
    EXPECT_EQ(this->Value(), 12u);
    EXPECT_EQ(this->Line().Result(),
        TypeParam::bits == 64 ? "= 0x0000000000000018 (24)" : "= 0x00000018 (24)");

    // The line's own undo reverses the second Enter. The value goes back to 6, the text stays, and
    // the result recomputes to 12.
    this->Line().PressUndo();
    EXPECT_EQ(this->Value(), 6u);
    EXPECT_EQ(this->Line().Text(), U"x << 1");
    EXPECT_EQ(this->Line().Result(),
        TypeParam::bits == 64 ? "= 0x000000000000000C (12)" : "= 0x0000000C (12)");
    // The form's undo takes back the first Enter, to 3, leaving nothing to undo. The line's redo
    // then replays it, giving 6.
    this->form.UndoValue();
    EXPECT_EQ(this->Value(), 3u);
    EXPECT_FALSE(this->form.CanUndo());
    this->Line().PressRedo();
    EXPECT_EQ(this->Value(), 6u);

    // x leaves 6 as it is, so Enter records no step. The earlier step is still the undo, and the
    // redo left by the undo survives.
    this->TypeInLine(U"x");
    this->Press(KeyCode::Enter);
    EXPECT_EQ(this->form.UndoDescription(), "Expression") << "a value unchanged is no step";
    EXPECT_EQ(this->form.RedoDescription(), "Expression") << "what was undone stays to redo";
}

TYPED_TEST(FormExpressionTest, EscapeClearsTheLineAndUpAndDownRecallWithTheDraft)
{
    // x ^ 3 is entered twice in a row, yet the recall below meets it only once before reaching x +
    // 1.
    for (const char32_t* text : { U"x + 1", U"x ^ 3", U"x ^ 3" }) {
        this->TypeInLine(text);
        this->Press(KeyCode::Enter);
    }
    // The unfinished draft is kept while recalling and returns after the newest entry. Up stops at
    // the oldest entry and Down stops at the draft.
    this->TypeInLine(U"x | ");
    const struct
    {
        KeyCode key;
        const char32_t* text;
    } presses[] = {
        { KeyCode::Up, U"x ^ 3" },
        { KeyCode::Up, U"x + 1" },
        { KeyCode::Up, U"x + 1" },
        { KeyCode::Down, U"x ^ 3" },
        { KeyCode::Down, U"x | " },
        { KeyCode::Down, U"x | " },
        { KeyCode::Up, U"x ^ 3" },
    };
    for (const auto& press : presses) {
        this->Press(press.key);
        EXPECT_EQ(this->Line().Text(), press.text);
    }
    // From 0, the three Enters give 1, then 1 ^ 3 = 2, then 2 ^ 3 = 1. The recalled x ^ 3
    // therefore shows 2, zero-padded to the layout's hex width.
    EXPECT_EQ(this->Line().Result(), "= 0x" + std::string(TypeParam::bits / 4 - 1, '0') + "2")
        << "x is 1";
    // An edit after a recall ends it, so Up goes to the newest entry again rather than to an older
    // one.
    this->Line().Type(U"1");
    this->Press(KeyCode::Up);
    EXPECT_EQ(this->Line().Text(), U"x ^ 3") << "an edit starts the recall from the newest";

    this->Press(KeyCode::Escape);
    EXPECT_EQ(this->Line().Text(), U"");
    EXPECT_EQ(this->Line().Result(), "");
    this->Press(KeyCode::Down);
    EXPECT_EQ(this->Line().Text(), U"") << "Escape ends the recall";

    // The line's KeyDown handler must set each of these keys to None, marking it handled.
    for (const KeyCode key : { KeyCode::Enter, KeyCode::Escape, KeyCode::Up, KeyCode::Down }) {
        KeyCode pressed = key;
        Raise(this->Line().KeyDown, pressed);
        EXPECT_EQ(pressed, KeyCode::None) << static_cast<int>(key);
    }
}

TYPED_TEST(FormExpressionTest, APasteLongerThanALineTakesIsRefusedWhole)
{
    // Pasting LongestExpression spaces onto one character would pass the limit by one, so the
    // paste is refused whole and the line says why. One space fewer fits exactly, and the line
    // still evaluates x.
    EXPECT_EQ(this->Line().MaxLength(), LongestExpression);
    this->TypeInLine(U"x");
    this->Line().PasteText(std::u32string(LongestExpression, U' '));
    EXPECT_EQ(this->Line().Text(), U"x");
    EXPECT_EQ(this->Line().Result(),
        "\u2014 nothing pasted: the expression would be longer than 32767 characters");
    EXPECT_EQ(this->Line().ResultLiteral(), "");
    this->Line().PasteText(std::u32string(LongestExpression - 1, U' '));
    EXPECT_EQ(this->Line().Text().size(), LongestExpression);
    EXPECT_EQ(this->Line().Result().substr(0, 4), "= 0x");
}

// A command of the wide window writes 64 bits, each raising a refresh; the line shows the
// value the whole command left.
TEST(FormExpression64Test, ACommandLeavesTheResultOfTheValueItMade)
{
    // The 64-bit window and form are built directly, without the fixture. Invert turns
    // 0x0123456789ABCDEF into 0xFEDCBA9876543210, and x ^ 1 of that ends in 11. The undo step
    // belongs to the button, not to the line.
    FakeFrmMain window { 64 };
    FrmMain64 form { window.controls() };
    window.Show();
    form.ShowGivenValue(0x0123'4567'89AB'CDEF, DisplayMode::Hex);
    window.Expression().TakeFocus();
    window.Expression().Type(U"x ^ 1");
    window.Button("cmdInvert").ClickWithMouse();
    EXPECT_EQ(window.Expression().Result(), "= 0xFEDCBA9876543211 (18364758544493064721)");
    EXPECT_EQ(form.UndoDescription(), "Invert");
}

} // namespace
} // namespace tallyvex::testing
