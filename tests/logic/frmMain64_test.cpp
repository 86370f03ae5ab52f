// The 64-bit window's procedures: the same rules as the 32-bit window's, over eight bytes, four
// words, the high and low 32 bits, the 64-bit value and the double.

#include "logic/fake_form_fixture.h"

#include <limits>

namespace tallyvex::testing {
namespace {

using Form64Test = FakeFormTestOf<Layout64>;

// Its top byte is DE, top word DEAD and high dword DEADBEEF; with bit 63 set it reads as a
// negative double and as a negative signed value.
constexpr std::uint64_t Mixed = 0xDEADBEEFCAFEBABE;
// Only bit 63 is set: this is the most negative signed value, and as a double it is -0.
constexpr std::uint64_t Lowest = 0x8000000000000000;
constexpr std::uint64_t AllOnes = std::numeric_limits<std::uint64_t>::max();

TEST_F(Form64Test, EveryViewShowsTheValueInEveryMode)
{
    for (const std::uint64_t value :
        { std::uint64_t { 0 }, std::uint64_t { 1 }, Mixed, Lowest, AllOnes,
            std::uint64_t { 0x7FFFFFFFFFFFFFFF }, std::uint64_t { 0x0000000000000001 } }) {
        // The mode is chosen before the value is set, so every view is filled in that mode and
        // then checked against the bits.
        for (const DisplayMode mode : AllDisplayModes) {
            ClickOption(mode);
            SetValue(value);
            ExpectViewsAgreeWithTheBits();
        }
    }
    // Field indexes count from the low end: byte 7, word 3 and dword 1 are the top ones, and dword
    // 0 is the low 32 bits.
    ClickOption(DisplayMode::Hex);
    SetValue(Mixed);
    EXPECT_EQ(TextOf("txtByte(7)"), "DE");
    EXPECT_EQ(TextOf("txtWord(3)"), "DEAD");
    EXPECT_EQ(TextOf("txtDword(1)"), "DEADBEEF");
    EXPECT_EQ(TextOf("txtDword(0)"), "CAFEBABE");
    EXPECT_EQ(TextOf("txtLong"), "DEADBEEFCAFEBABE");
    EXPECT_EQ(TextOf("txtFloat"), "-1.1885958788264018E+148");
    // Switching mode alone reformats the views: the high dword DEADBEEF read as signed is
    // -559038737.
    ClickOption(DisplayMode::Signed);
    EXPECT_EQ(TextOf("txtLong"), "-2401053089206453570");
    EXPECT_EQ(TextOf("txtDword(1)"), "-559038737");
}

// What typing a text into a field, then leaving it, makes of the value.
struct Edit
{
    // Becomes the suffix of the test's name, through the lambda given to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    DisplayMode mode;
    const char* field;
    const char* keys;
    // The whole 64-bit value expected after typing keys into field from zero and leaving it.
    std::uint64_t value;
};

class Edit64Test : public Form64Test, public ::testing::WithParamInterface<Edit>
{ };

TEST_P(Edit64Test, SetsTheBitsItsFieldHolds)
{
    const Edit& edit = GetParam();
    ClickOption(edit.mode);
    // Starting from zero, only the bits of the edited field can end up set, so value shows exactly
    // what that field wrote.
    SetValue(0);
    TypeOver(edit.field, edit.keys);
    LeaveFields();
    EXPECT_EQ(Value(), edit.value) << std::hex << Value();
    ExpectViewsAgreeWithTheBits();
}

// Overlong texts are cut at the field's length: the 17th hex digit is dropped. Out-of-range
// numbers are clamped to the mode's limit, and an unsigned field ignores the point, so "2.5" gives
// 25. In the ASCII field the first character lands in byte 0: 'A', 0x41, is the low byte.
const Edit EditCases[] = {
    { "hex_value_all_ones", DisplayMode::Hex, "txtLong", "FFFFFFFFFFFFFFFF", AllOnes },
    { "hex_value_stops_at_16_digits", DisplayMode::Hex, "txtLong", "12345678123456789",
        0x1234567812345678 },
    { "unsigned_value_largest", DisplayMode::Unsigned, "txtLong", "18446744073709551615", AllOnes },
    { "unsigned_value_clamped", DisplayMode::Unsigned, "txtLong", "99999999999999999999", AllOnes },
    { "signed_value_lowest", DisplayMode::Signed, "txtLong", "-9223372036854775808", Lowest },
    { "signed_value_minus_one", DisplayMode::Signed, "txtLong", "-1", AllOnes },
    { "signed_value_clamped", DisplayMode::Signed, "txtLong", "99999999999999999999",
        0x7FFFFFFFFFFFFFFF },
    { "unsigned_value_takes_no_point", DisplayMode::Unsigned, "txtLong", "2.5", 25 },
    { "high_dword_in_hex", DisplayMode::Hex, "txtDword(1)", "DEADBEEF", 0xDEADBEEF00000000 },
    { "low_dword_signed", DisplayMode::Signed, "txtDword(0)", "-1", 0x00000000FFFFFFFF },
    { "high_dword_stops_at_eight_digits", DisplayMode::Hex, "txtDword(1)", "123456789",
        0x1234567800000000 },
    { "top_byte", DisplayMode::Hex, "txtByte(7)", "FF", 0xFF00000000000000 },
    { "top_word_unsigned", DisplayMode::Unsigned, "txtWord(3)", "65535", 0xFFFF000000000000 },
    { "double", DisplayMode::Hex, "txtFloat", "1.5", 0x3FF8000000000000 },
    { "double_negative_zero", DisplayMode::Hex, "txtFloat", "-0", Lowest },
    { "eight_characters", DisplayMode::Hex, "txtAscii", "ABCDEFGH", 0x4847464544434241 },
};

INSTANTIATE_TEST_SUITE_P(Fields, Edit64Test, ::testing::ValuesIn(EditCases),
    [](const auto& info) { return std::string(info.param.name); });

struct Command64
{
    const char* name;
    const char* button;
    std::uint64_t before;
    std::uint64_t after;
};

class Command64Test : public Form64Test, public ::testing::WithParamInterface<Command64>
{ };

TEST_P(Command64Test, ChangesAllSixtyFourBits)
{
    const Command64& command = GetParam();
    // No option is clicked, so the command runs in the fixture's starting mode.
    SetValue(command.before);
    ClickButton(command.button);
    EXPECT_EQ(Value(), command.after) << std::hex << Value();
    ExpectViewsAgreeWithTheBits();
}

// Every byte differs, 01 at the top down to 08 at the bottom, so each swap case shows exactly
// where each byte went.
constexpr std::uint64_t Counting = 0x0102030405060708;

// cmdSwap(0) to (3) exchange byte pairs from the bottom, (4) and (5) exchange word pairs, (6) the
// halves and (7) reverses all eight bytes. cmdFloats gives all ones, minus infinity and plus
// infinity.
const Command64 Command64Cases[] = {
    { "set", "cmdSet", Counting, AllOnes },
    { "clear", "cmdClr", Counting, 0 },
    { "invert", "cmdInvert", 0x00000000FFFFFFFF, 0xFFFFFFFF00000000 },
    { "shift_left_loses_bit_63", "cmdLshift", 0x8000000000000001, 2 },
    { "shift_right_brings_in_zero", "cmdRshift", Lowest, 0x4000000000000000 },
    { "swap_bytes_1_and_0", "cmdSwap(0)", Counting, 0x0102030405060807 },
    { "swap_bytes_3_and_2", "cmdSwap(1)", Counting, 0x0102030406050708 },
    { "swap_bytes_5_and_4", "cmdSwap(2)", Counting, 0x0102040305060708 },
    { "swap_bytes_7_and_6", "cmdSwap(3)", Counting, 0x0201030405060708 },
    { "swap_words_1_and_0", "cmdSwap(4)", Counting, 0x0102030407080506 },
    { "swap_words_3_and_2", "cmdSwap(5)", Counting, 0x0304010205060708 },
    { "swap_halves", "cmdSwap(6)", Counting, 0x0506070801020304 },
    { "reverse_endian", "cmdSwap(7)", Counting, 0x0807060504030201 },
    { "reverse_endian_top_bits", "cmdSwap(7)", 0x8000000000000080, 0x8000000000000080 },
    { "nan", "cmdFloats(0)", Counting, AllOnes },
    { "minus_infinity", "cmdFloats(1)", Counting, 0xFFF0000000000000 },
    { "plus_infinity", "cmdFloats(2)", Counting, 0x7FF0000000000000 },
};

INSTANTIATE_TEST_SUITE_P(Buttons, Command64Test, ::testing::ValuesIn(Command64Cases),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty-five ones are typed into each field, and only the field's length is kept: 16 hex digits
// or 20 decimal digits for 64 bits. A dword holds 10 digits unsigned and 11 signed, enough for
// "-2147483648".
TEST_F(Form64Test, FieldsStopAtTheirLengthInEachMode)
{
    const struct
    {
        DisplayMode mode;
        const char* field;
        std::size_t length;
    } cases[] = {
        { DisplayMode::Hex, "txtLong", 16 },
        { DisplayMode::Unsigned, "txtLong", 20 },
        { DisplayMode::Signed, "txtLong", 20 },
        { DisplayMode::Hex, "txtDword(0)", 8 },
        { DisplayMode::Unsigned, "txtDword(1)", 10 },
        { DisplayMode::Signed, "txtDword(1)", 11 },
        { DisplayMode::Hex, "txtAscii", 8 },
    };
    for (const auto& c : cases) {
        ClickOption(c.mode);
        TypeOver(c.field, "1111111111111111111111111");
        EXPECT_EQ(Field(c.field).Shown().size(), c.length) << c.field;
        LeaveFields();
    }
}

// Enter on an untouched double field keeps bits that its text would not read back as.
TEST_F(Form64Test, EnterOnAnUntouchedDoubleFieldKeepsTheBits)
{
    // Its text loses these bits: -0 is shown as "0", and the two NaNs carry a payload. Reading
    // that text back would change the value, so Enter without an edit has to keep the bits.
    for (const std::uint64_t value :
        { Lowest, std::uint64_t { 0x7FF8000000000001 }, std::uint64_t { 0xFFF0000000000001 } }) {
        SetValue(value);
        ClickInto("txtFloat");
        Type("txtFloat", "\r");
        LeaveFields();
        EXPECT_EQ(Value(), value) << std::hex << value;
    }
}

TEST_F(Form64Test, EnterInADwordCommitsItInCanonicalForm)
{
    ClickOption(DisplayMode::Unsigned);
    SetValue(0);
    // One more than the largest dword: the field clamps it to 4294967295, rewrites its text, sets
    // only the high dword and keeps the focus.
    TypeOver("txtDword(1)", "4294967296");
    Type("txtDword(1)", "\r");
    EXPECT_EQ(TextOf("txtDword(1)"), "4294967295");
    EXPECT_EQ(Value(), 0xFFFFFFFF00000000);
    EXPECT_TRUE(Field("txtDword(1)").HasFocus());
}

TEST_F(Form64Test, EveryBitHasItsBoxAndNumber)
{
    for (int bit = 0; bit < 64; ++bit) {
        EXPECT_EQ(window.BitNumber(bit).Caption(), std::to_string(bit));
        EXPECT_TRUE(window.Bit(bit).ToolTipText().starts_with("Bit " + std::to_string(bit))) << bit;
    }
    // Bit 63 alone is the double -0, which the double field shows as "0".
    ClickBit(63);
    EXPECT_EQ(Value(), Lowest);
    EXPECT_EQ(TextOf("txtFloat"), "0");
}

TEST_F(Form64Test, DetailsDescribeTheDoubleAndEachDwordAsASingle)
{
    // The double nearest pi: biased exponent 1024 and a 52-bit fraction. Its high dword,
    // 0x400921FB, is also described as a single.
    SetValue(0x400921FB54442D18);
    LeaveFields();
    EXPECT_NE(DetailsOf("txtFloat").find("Exponent: 1024 − 1023 = 1"), std::string::npos)
        << DetailsOf("txtFloat");
    EXPECT_NE(DetailsOf("txtFloat")
                  .find("Exact value: 3.141592653589793115997963468544185161590576171875"),
        std::string::npos)
        << DetailsOf("txtFloat");
    // 0x400921FB is the single 2.1426990032196.
    EXPECT_TRUE(DetailsOf("txtDword(1)").ends_with("Single: 2.1426990032196\n"))
        << DetailsOf("txtDword(1)");
    EXPECT_TRUE(window.Bit(63).ToolTipText().starts_with("Bit 63"));
}

// Each field's literal, pasted back into it in the same mode, gives the same bits.
TEST_F(Form64Test, CopiedLiteralsPasteBack)
{
    // The lowest signed value is written as a subtraction, because 9223372036854775808 does not
    // fit a long long literal. -0.0 keeps the sign, and a NaN keeps its payload through
    // std::bit_cast, so each literal reads back to the same bits.
    const struct
    {
        DisplayMode mode;
        const char* field;
        std::uint64_t value;
        const char* literal;
    } cases[] = {
        { DisplayMode::Hex, "txtLong", Mixed, "0xDEADBEEFCAFEBABEull" },
        { DisplayMode::Signed, "txtLong", Lowest, "(-9223372036854775807LL - 1)" },
        { DisplayMode::Unsigned, "txtLong", AllOnes, "18446744073709551615ull" },
        { DisplayMode::Hex, "txtDword(1)", 0xDEADBEEF00000000, "0xDEADBEEF" },
        { DisplayMode::Hex, "txtFloat", 0x400921FB54442D18, "3.141592653589793" },
        { DisplayMode::Hex, "txtFloat", Lowest, "-0.0" },
        { DisplayMode::Hex, "txtFloat", 0x7FF8000000000001,
            "std::bit_cast<double>(0x7FF8000000000001ull)" },
    };
    for (const auto& c : cases) {
        ClickOption(c.mode);
        SetValue(c.value);
        LeaveFields();
        EXPECT_EQ(LiteralOf(c.field), c.literal);
        SetValue(0);
        PasteOver(c.field, c.literal);
        LeaveFields();
        EXPECT_EQ(Value(), c.value) << c.literal;
    }
}

TEST_F(Form64Test, CopyAllViewsGivesEveryViewOfTheWiderWindow)
{
    SetValue(Mixed);
    // Copies every view, each on its own line after its caption, whichever field it is started
    // from.
    const std::string views = AllViewsFrom("txtLong");
    for (const char* line :
        { "Display: Hex\n", "Byte 7: DE\n", "Word 0: BABE\n", "High 32 Bits: DEADBEEF\n",
            "64 Bit Value: DEADBEEFCAFEBABE\n", "64 Bit IEEE Double: -1.1885958788264018E+148\n" })
        EXPECT_NE(views.find(line), std::string::npos) << line << views;
}

} // namespace
} // namespace tallyvex::testing
