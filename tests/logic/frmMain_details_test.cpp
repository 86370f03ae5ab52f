/*
 * Checks the hover details, the copied C literals and the "Copy all views" text that the main form
 * gives for its fields, driving everything through the fake form fixture. Each test first sets the
 * value through SetValueAndLeave, so no field is left mid-edit when its text is read. DetailsOf,
 * LiteralOf and AllViewsFrom read what the form would show or copy for a named field. The
 * round-trip tests feed that text back through PasteOver over different bits and compare the bits
 * that result.
 */
#include "logic/details/float_details.h"
#include "logic/fake_form_fixture.h"

#include <sstream>
#include <vector>

namespace tallyvex::testing {
namespace {

class DetailsTest : public FakeFormTest
{
protected:
    // Leaving the fields after setting the value ends any edit. A following DetailsOf or LiteralOf
    // then describes the new bits, not a typed text, which matters because an edited field
    // describes what was typed.
    void SetValueAndLeave(std::uint32_t value)
    {
        SetValue(value);
        LeaveFields();
    }

    // std::getline drops each newline, so a trailing newline gives no empty last line and an empty
    // text gives no lines at all.
    static std::vector<std::string> LinesOf(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(DetailsTest, TheFloatsDetailsTellWhatTheCurrentBitsMean)
{
    // 0x4048F5C3 has 128 in its exponent field, so the details show 128 − 127 = 1. The exact value
    // and the C hex float are written from the same bits.
    SetValueAndLeave(0x4048F5C3);
    const std::string details = DetailsOf("txtFloat");
    EXPECT_NE(details.find("Exponent: 128 − 127 = 1"), std::string::npos) << details;
    EXPECT_NE(details.find("Exact value: 3.1400001049041748046875"), std::string::npos) << details;
    EXPECT_NE(details.find("Hex float (C form): 0x1.91EB86p+1"), std::string::npos) << details;

    // The value changes under the resting mouse: the next details are of the new bits.
    ClickBit(31);
    // Clicking bit 31 flips only the sign, giving 0xC048F5C3. The whole details text must then
    // equal what FloatDetails renders for those bits, so nothing is left over from the earlier
    // value.
    EXPECT_EQ(DetailsOf("txtFloat"), FloatDetails<Binary32>(0xC048F5C3));
}

TEST_F(DetailsTest, EveryFieldAndBitHasDetailsOfItsOwnPart)
{
    // 0x3C0041C2 puts C2 in byte 0, 41 in byte 1, 00 in byte 2 and 3C in byte 3. Each first line
    // below can be read off those bytes; for example, byte 1 is 0x41, which is 0100 0001.
    SetValueAndLeave(0x3C0041C2);
    const struct
    {
        const char* field;
        const char* firstLine;
    } cases[] = {
        { "txtByte(0)", "Binary: 1100 0010" },
        { "txtByte(1)", "Binary: 0100 0001" },
        { "txtWord(1)", "Half (binary16): 1" },
        { "txtWord(0)", "Half (binary16): 2.87890625" },
        { "txtLong", "Decimal unsigned: 1006649794" },
        { "txtAscii", "Codes, byte 0 first: 194 (0xC2) 65 (0x41) 0 (0x00) 60 (0x3C)" },
        { "txtFloat", "Class: normal" },
    };
    // Only the opening of each text is compared, so later lines may change without breaking this
    // check. On a failure the message prints the whole details.
    for (const auto& c : cases)
        EXPECT_TRUE(DetailsOf(c.field).starts_with(c.firstLine))
            << c.field << ": " << DetailsOf(c.field);
    // Bits 0, 23 and 31 are the lowest bit, the lowest exponent bit of a single and the sign. The
    // bit box and its number label must both carry a tooltip that opens with that bit's number.
    for (const int bit : { 0, 23, 31 }) {
        const std::string firstLine = "Bit " + std::to_string(bit);
        EXPECT_TRUE(window.Bit(bit).ToolTipText().starts_with(firstLine)) << bit;
        EXPECT_TRUE(window.BitNumber(bit).ToolTipText().starts_with(firstLine)) << bit;
    }
    // Byte 1 is 0x41, and its details end with that byte's character.
    EXPECT_TRUE(DetailsOf("txtByte(1)").ends_with("Character: A\n"));
    // The character of a control code is shown as the field shows it.
    SetValueAndLeave(0x01);
    // With value 1, byte 0 is the control code SOH. Its details show it as U+2401, the same way
    // the character field shows it, rather than as the raw byte.
    EXPECT_TRUE(DetailsOf("txtByte(0)").ends_with("Character: \u2401 (SOH, start of heading)\n"));
}

TEST_F(DetailsTest, TheFieldBeingEditedDescribesTheValueTyped)
{
    // Without leaving the field, the details come from the typed "-2", which is 0xC0000000. The
    // text keeps the typed form rather than being rewritten.
    TypeOver("txtFloat", "-2");
    EXPECT_EQ(DetailsOf("txtFloat"), FloatDetails<Binary32>(0xC0000000));
    EXPECT_EQ(TextOf("txtFloat"), "-2");
}

TEST_F(DetailsTest, CopyAsCLiteralGivesTheFieldsValueInItsMode)
{
    const struct
    {
        const char* name;
        DisplayMode mode;
        std::uint32_t value;
        const char* field;
        const char* literal;
    } cases[] = {
        { "hex byte", DisplayMode::Hex, 0x41424344, "txtByte(0)", "0x44" },
        { "hex word", DisplayMode::Hex, 0x41424344, "txtWord(0)", "0x4344" },
        { "hex 32-bit value", DisplayMode::Hex, 0x41424344, "txtLong", "0x41424344" },
        { "signed 32-bit value", DisplayMode::Signed, 0xDEADBEEF, "txtLong", "-559038737" },
        { "smallest 32-bit integer", DisplayMode::Signed, 0x80000000, "txtLong",
            "(-2147483647 - 1)" },
        { "unsigned high word", DisplayMode::Unsigned, 0xDEADBEEF, "txtWord(1)", "57005" },
        { "float", DisplayMode::Hex, 0x4048F5C3, "txtFloat", "3.14f" },
        { "negative zero", DisplayMode::Hex, 0x80000000, "txtFloat", "-0.0f" },
        { "NaN", DisplayMode::Hex, 0x7FC00000, "txtFloat", "std::bit_cast<float>(0x7FC00000u)" },
        { "characters", DisplayMode::Hex, 0x0A224241, "txtAscii", "\"AB\\\"\\n\"" },
        { "bit text", DisplayMode::Hex, 0x80000001, "txtBits",
            "0b10000000000000000000000000000001" },
    };
    // The mode is clicked before the value is set, so the value's refresh writes each field in
    // that mode. The smallest integer is copied as (-2147483647 - 1) because 2147483648 does not
    // fit an int in C, so the plain negative literal would not be an int. A NaN is copied as a
    // bit_cast so that its exact bits come back.
    for (const auto& c : cases) {
        ClickOption(c.mode);
        SetValueAndLeave(c.value);
        EXPECT_EQ(LiteralOf(c.field), c.literal) << c.name;
    }
}

// Copied and pasted into the same field in the same mode, a literal gives the same bits.
TEST_F(DetailsTest, CopiedLiteralsPasteBackAsTheSameBits)
{
    // The values mix zero, all ones, integer extremes, NaN and infinity patterns with and without
    // a sign, and byte patterns for the character field.
    const std::uint32_t values[]
        = { 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0, 0xDEADBEEF, 0x7FC00001, 0xFFC00001, 0x7F800001,
              0xFF800000, 0x00000001, 0x80000001, 0x3F3F3F3F, 0x0A09225C, 0xFF818D90 };
    // Each mask selects the bits that one field's literal stands for, so a paste is checked only
    // on its own part.
    const struct
    {
        const char* field;
        std::uint32_t bits; // the bits the field shows
    } fields[] = { { "txtByte(0)", 0x000000FF }, { "txtByte(1)", 0x0000FF00 },
        { "txtByte(2)", 0x00FF0000 }, { "txtByte(3)", 0xFF000000 }, { "txtWord(0)", 0x0000FFFF },
        { "txtWord(1)", 0xFFFF0000 }, { "txtLong", 0xFFFFFFFF }, { "txtFloat", 0xFFFFFFFF } };
    for (const DisplayMode mode : AllDisplayModes) {
        ClickOption(mode);
        for (const std::uint32_t value : values) {
            for (const auto& field : fields) {
                // The value is set afresh for each field because the paste below overwrites it.
                SetValueAndLeave(value);
                const std::string literal = LiteralOf(field.field);
                // Setting the complement first makes every masked bit differ from the expected
                // one, so a paste that changes nothing fails the check.
                SetValueAndLeave(~value);
                PasteOver(field.field, literal);
                LeaveFields();
                // For example, with 0xDEADBEEF and txtByte(1), both sides reduce to 0x0000BE00.
                EXPECT_EQ(Value() & field.bits, value & field.bits)
                    << field.field << " " << literal;
            }
            // The characters before the first zero byte.
            SetValueAndLeave(value);
            const std::string characters = TextOf("txtAscii");
            const std::string literal = LiteralOf("txtAscii");
            // The character field is compared by its text, not its bits. Starting from 0 keeps any
            // bytes past the copied characters at zero, as they were.
            SetValueAndLeave(0);
            PasteOver("txtAscii", literal);
            LeaveFields();
            EXPECT_EQ(TextOf("txtAscii"), characters) << literal;
        }
    }
}

// The hover's hex float and exact value, pasted into the field, give the bits they describe.
TEST_F(DetailsTest, TheHoversFiguresPasteBackAsTheSameBits)
{
    // Each value's details must hold exactly one hex-float line and one exact-value line. The text
    // after the label, pasted over other bits, must restore every bit, including the sign of
    // 0x80000000 and the smallest subnormal 0x00000001.
    for (const std::uint32_t value : { 0x40490FDBu, 0x00000001u, 0x80000000u, 0xFF7FFFFFu }) {
        SetValueAndLeave(value);
        const std::vector<std::string> lines = LinesOf(DetailsOf("txtFloat"));
        for (const std::string_view label : { "Hex float (C form): ", "Exact value: " }) {
            std::vector<std::string> found;
            for (const std::string& line : lines) {
                if (line.find(label) != std::string::npos)
                    found.push_back(line);
            }
            // The ASSERT stops at once if a label is missing or repeated, because found.front()
            // below needs exactly one match.
            ASSERT_EQ(found.size(), 1u) << label;
            // These bits differ from every tested value, so a paste that does not take shows up as
            // a mismatch.
            SetValueAndLeave(0x12345678);
            PasteOver("txtFloat", found.front().substr(found.front().find(label) + label.size()));
            LeaveFields();
            EXPECT_EQ(Value(), value) << found.front();
        }
    }
}

TEST_F(DetailsTest, CopyAllViewsGivesEveryViewLabelledAsInTheWindow)
{
    // 0x41424301 gives bytes 41, 42, 43 and 01. The views list the top byte first, but the Ascii
    // line starts with byte 0, so the control code 01 leads as U+2401, followed by CBA.
    SetValueAndLeave(0x41424301);
    EXPECT_EQ(AllViewsFrom("txtWord(1)"),
        "Display: Hex\n"
        "Bits: 0100.0001           0100.0010           0100.0011           0000.0001\n"
        "Byte 3: 41\nByte 2: 42\nByte 1: 43\nByte 0: 01\nHigh Word: 4142\nLow Word: 4301\n"
        "Ascii: \u2401CBA\n32 Bit Value: 41424301\n32 Bit IEEE Float: 12.1413583755493\n");

    // Changing the mode and then leaving refreshes every view in the new mode. The low word 0x4301
    // reads as 17153 in signed decimal.
    ClickOption(DisplayMode::Signed);
    LeaveFields();
    const std::string views = AllViewsFrom("txtFloat");
    EXPECT_TRUE(views.starts_with("Display: Decimal signed\n"));
    EXPECT_NE(views.find("\nLow Word: 17153\n"), std::string::npos);
}

} // namespace
} // namespace tallyvex::testing
