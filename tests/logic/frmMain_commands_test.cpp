/*
 * Tests the 32-bit window's buttons through the fake form fixture. Each parameterized case sets a
 * value, clicks one button and checks the resulting bits in every display mode, then checks that
 * all views agree with those bits. The other tests use RefreshCount to check that each changed bit
 * costs exactly one refresh of the bit text. They also check which control holds the focus after
 * each kind of button, and that a half-typed field is committed before a command runs.
 */
#include "logic/fake_form_fixture.h"

#include <bit>

namespace tallyvex::testing {
namespace {

struct Command
{
    const char* name;
    const char* button;
    std::uint32_t before;
    std::uint32_t after;
};

class CommandTest : public FakeFormTest, public ::testing::WithParamInterface<Command>
{ };

// The before and after values do not depend on the mode: commands work on the bits, not on the
// text shown.
TEST_P(CommandTest, ChangesTheBitsInEveryMode)
{
    const Command& command = GetParam();
    for (const DisplayMode mode : AllDisplayModes) {
        ClickOption(mode);
        SetValue(command.before);
        ClickButton(command.button);
        EXPECT_EQ(Value(), command.after) << TraitsOf(mode).caption;
        ExpectViewsAgreeWithTheBits();
    }
}

// On 32 bits, cmdSwap(0) and (1) exchange byte pairs, (2) exchanges the words and (3) reverses all
// four bytes. The top-bit cases check that a byte's high bit moves with the byte and is not spread
// into the bytes around it.
const Command CommandCases[] = {
    { "set", "cmdSet", 0x12345678, 0xFFFFFFFF },
    { "clear", "cmdClr", 0x12345678, 0 },
    { "clear_zero", "cmdClr", 0, 0 },
    { "invert_zero", "cmdInvert", 0, 0xFFFFFFFF },
    { "invert", "cmdInvert", 0x0F0F00FF, 0xF0F0FF00 },
    { "shift_right_loses_bit_0", "cmdRshift", 0x00000001, 0 },
    { "shift_right_brings_in_zero", "cmdRshift", 0x80000000, 0x40000000 },
    { "shift_left_loses_bit_31", "cmdLshift", 0x80000000, 0 },
    { "shift_left_brings_in_zero", "cmdLshift", 0x00000001, 0x00000002 },
    { "swap_bytes_1_and_0", "cmdSwap(0)", 0x11223344, 0x11224433 },
    { "swap_bytes_3_and_2", "cmdSwap(1)", 0x11223344, 0x22113344 },
    { "swap_words", "cmdSwap(2)", 0x11223344, 0x33441122 },
    { "reverse_endian", "cmdSwap(3)", 0x11223344, 0x44332211 },
    // The top bit of a byte moves with it.
    { "swap_bytes_1_and_0_top_bit", "cmdSwap(0)", 0x00000080, 0x00008000 },
    { "swap_bytes_3_and_2_top_bit", "cmdSwap(1)", 0x80000000, 0x00800000 },
    { "swap_words_top_bits", "cmdSwap(2)", 0x80000080, 0x00808000 },
    { "reverse_endian_top_bits", "cmdSwap(3)", 0x80008000, 0x00800080 },
    { "nan", "cmdFloats(0)", 0x12345678, 0xFFFFFFFF },
    { "minus_infinity", "cmdFloats(1)", 0x12345678, 0xFF800000 },
    { "plus_infinity", "cmdFloats(2)", 0x12345678, 0x7F800000 },
};

INSTANTIATE_TEST_SUITE_P(Buttons, CommandTest, ::testing::ValuesIn(CommandCases),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the refreshes of one step: the bit text is blanked first, so that every refresh, even
// one after which no bit has changed, rewrites it. Starts with no field holding the focus.
class RefreshCount
{
public:
    explicit RefreshCount(FakeTextBox& bitText)
        : bitText_(bitText)
    {
        // Blanking counts as a change, so the baseline is read only after it, and the first
        // refresh always rewrites the text.
        bitText_.SetText("");
        before_ = bitText_.Changes();
    }
    int operator()() const { return bitText_.Changes() - before_; }

private:
    FakeTextBox& bitText_;
    int before_ = 0;
};

TEST_P(CommandTest, RefreshesOncePerChangedBit)
{
    const Command& command = GetParam();
    SetValue(command.before);
    // RefreshCount expects that no field holds the focus.
    LeaveFields();
    const RefreshCount refreshes(Field("txtBits"));
    ClickButton(command.button);
    // One refresh per changed bit: an invert of 0x12345678 changes all 32 bits and gives 32
    // refreshes.
    EXPECT_EQ(refreshes(), std::popcount(command.before ^ command.after));
}

TEST_F(FakeFormTest, AKeyIntoAByteFieldRefreshesOncePerChangedBit)
{
    SetValue(0x0F);
    ClickInto("txtByte(0)");
    // With everything selected, the next key replaces the whole text.
    Field("txtByte(0)").SelectAll();
    const RefreshCount refreshes(Field("txtBits"));
    Type("txtByte(0)", "F"); // 0F again: no bit changes
    EXPECT_EQ(refreshes(), 0);
    Type("txtByte(0)", "0"); // F0: all eight bits change
    EXPECT_EQ(refreshes(), 8);
    EXPECT_EQ(Value(), 0xF0u);
}

TEST_F(FakeFormTest, FloatButtonsShowTheSpecialValuesAndGiveTheFocusToTheBitText)
{
    const std::pair<const char*, const char*> cases[] = {
        { "cmdFloats(0)", "-NAN" },
        { "cmdFloats(1)", "-INF" },
        { "cmdFloats(2)", "INF" },
    };
    for (const auto& [button, shown] : cases) {
        ClickButton(button);
        // The NaN button sets all 32 bits, sign included, so it shows as -NAN.
        EXPECT_EQ(TextOf("txtFloat"), shown);
        EXPECT_TRUE(Field("txtBits").HasFocus()) << button;
    }
}

TEST_F(FakeFormTest, SwapButtonsGiveTheFocusToTheBitTextAndOthersKeepIt)
{
    for (const char* button : { "cmdSwap(0)", "cmdSwap(1)", "cmdSwap(2)", "cmdSwap(3)" }) {
        ClickButton(button);
        EXPECT_TRUE(Field("txtBits").HasFocus()) << button;
    }
    for (const char* button : { "cmdSet", "cmdClr", "cmdInvert", "cmdLshift", "cmdRshift" }) {
        ClickButton(button);
        EXPECT_TRUE(window.Button(button).HasFocus()) << button;
    }
}

TEST_F(FakeFormTest, EveryChangedBitRefreshesAndAnUnchangedValueRefreshesNothing)
{
    ClickButton("cmdInvert");
    // From zero, an invert changes each bit once, so each bit box is clicked exactly once.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(window.Bit(i).Clicks(), 1) << i;

    // A text written past the bits stays until the next refresh; clearing zero makes none.
    ClickButton("cmdClr");
    Field("txtBits").SetText("");
    ClickButton("cmdClr");
    EXPECT_EQ(TextOf("txtBits"), "");
    ClickButton("cmdSet");
    EXPECT_NE(TextOf("txtBits"), "");
}

TEST_F(FakeFormTest, AFieldBeingEditedIsLeftBeforeTheCommandRuns)
{
    TypeOver("txtByte(0)", "7");
    // The typed 7 is committed before cmdSet, which then overwrites every bit, so the byte shows
    // FF.
    ClickButton("cmdSet");
    EXPECT_EQ(Field("txtByte(0)").Tag(), "0");
    EXPECT_EQ(TextOf("txtByte(0)"), "FF");
    EXPECT_EQ(TextOf("txtLong"), "FFFFFFFF");
}

} // namespace
} // namespace tallyvex::testing
