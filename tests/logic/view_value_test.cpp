/*
 * Checks ReadViewValue, which reads the text of one view back into a bit pattern for the 32-bit or
 * 64-bit layout. The view is the float, the quoted characters or the bits, and the result is the
 * pattern or an error saying what is wrong. One parameterized suite reads each accepted text at
 * both widths, and another reads each refused text at 32 bits. Two plain tests cover the width of
 * the bit text and the double's error wording.
 */
#include "logic/reading/view_value.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tallyvex {
namespace {

// One accepted text, with the view it is written in and the patterns it must read as.
struct ViewCase
{
    const char* name;
    WrittenView view;
    std::u32string_view text;
    std::uint64_t pattern32;
    std::optional<std::uint64_t> pattern64; // nothing where the text has too few bits
};

class ViewValueReads : public ::testing::TestWithParam<ViewCase>
{ };

TEST_P(ViewValueReads, AsTheViewMeansIt)
{
    const ViewCase& given = GetParam();
    const auto single = ReadViewValue<Binary32>(given.text, given.view);
    // The error is streamed so that a failure shows why the text was refused.
    EXPECT_TRUE(single.ok()) << single.error;
    EXPECT_EQ(single.pattern, given.pattern32);
    // Bit texts of 32 digits stop here, since at 64 bits the bit text must hold 64.
    if (!given.pattern64)
        return;
    const auto wide = ReadViewValue<Binary64>(given.text, given.view);
    EXPECT_TRUE(wide.ok()) << wide.error;
    EXPECT_EQ(wide.pattern, *given.pattern64);
}

// What a VALUE of its own would read as another number: a whole number as an integer, a text
// with quotes as the quoted characters.
INSTANTIATE_TEST_SUITE_P(Views, ViewValueReads,
    ::testing::Values(ViewCase { "float_whole_number", WrittenView::Float, U"2141", 0x4505D000,
                          0x40A0BA0000000000 },
        ViewCase { "float_e_form", WrittenView::Float, U"1E+15", 0x58635FA9, 0x430C6BF526340000 },
        ViewCase { "float_blanks_around_as_the_field_ignores_them", WrittenView::Float, U" -1.5 ",
            0xBFC00000, 0xBFF8000000000000 },
        ViewCase { "float_zero", WrittenView::Float, U"0", 0, 0 },
        ViewCase { "float_zero_written_long", WrittenView::Float, U"00.000E+99", 0, 0 },
        ViewCase {
            "float_negative_zero", WrittenView::Float, U"-0", 0x80000000, 0x8000000000000000 },
        ViewCase { "float_infinity", WrittenView::Float, U"-INF", 0xFF800000, 0xFFF0000000000000 },
        ViewCase { "float_nan", WrittenView::Float, U"-NAN", 0xFFC00000, 0xFFF8000000000000 },
        ViewCase { "float_smallest_subnormal_as_the_single_writes_it", WrittenView::Float,
            U"1.40129846432482E-45", 1, 0x36A0000000000009 },
        ViewCase { "characters_with_quotes", WrittenView::Characters, U"'a'", 0x276127, 0x276127 },
        ViewCase { "characters_none", WrittenView::Characters, U"", 0, 0 },
        ViewCase {
            "characters_control_picture", WrittenView::Characters, U"\u2401 ", 0x2001, 0x2001 },
        ViewCase { "bits_as_printed", WrittenView::Bits,
            U" 0000.0000           0000.0000           0100.0010           0100.0001", 0x4241,
            std::nullopt },
        ViewCase { "bits_without_marks", WrittenView::Bits, U"10000000000000000000000000000001",
            0x80000001, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

// The bit text holds every bit of its width, and no fewer.
TEST(ViewValue, ReadsTheBitTextOfEachWidth)
{
    // A 64-digit text of 1, 62 zeros and 1, which sets only the top and bottom bits.
    const std::u32string wide = U"1" + std::u32string(62, U'0') + U"1";
    EXPECT_EQ(ReadViewValue<Binary64>(wide, WrittenView::Bits).pattern, 0x8000000000000001u);
    // Any digit count other than the layout's width is refused, naming both counts.
    EXPECT_EQ(ReadViewValue<Binary32>(wide, WrittenView::Bits).error,
        "holds 64 bits where the bit text holds 32");
    EXPECT_EQ(ReadViewValue<Binary64>(U"0101", WrittenView::Bits).error,
        "holds 4 bits where the bit text holds 64");
}

// One refused text, read at 32 bits, and the exact error it must give.
struct RefusedCase
{
    const char* name;
    WrittenView view;
    std::u32string_view text;
    const char* error;
};

class ViewValueRefuses : public ::testing::TestWithParam<RefusedCase>
{ };

TEST_P(ViewValueRefuses, WithWhatIsWrong)
{
    // Refusals run only at 32 bits, where the float error names the single.
    const auto value = ReadViewValue<Binary32>(GetParam().text, GetParam().view);
    EXPECT_EQ(value.error, GetParam().error);
    // A refused text leaves the pattern at 0.
    EXPECT_EQ(value.pattern, 0u);
}

// Shared by every float refusal at 32 bits; at 64 bits the word single becomes double, as
// NamesTheDoubleAtSixtyFourBits checks.
constexpr const char* kNoSingle
    = "is no single that the float field reads: a number within its range, INF or NAN";

// The float field reads each of these texts as 0, for want of a number or of range.
INSTANTIATE_TEST_SUITE_P(Refusals, ViewValueRefuses,
    ::testing::Values(RefusedCase { "float_empty", WrittenView::Float, U"", kNoSingle },
        RefusedCase { "float_blanks", WrittenView::Float, U"  ", kNoSingle },
        RefusedCase { "float_word", WrittenView::Float, U"abc", kNoSingle },
        RefusedCase { "float_number_and_more", WrittenView::Float, U"1.5x", kNoSingle },
        RefusedCase { "float_hex_literal", WrittenView::Float, U"0x10", kNoSingle },
        RefusedCase { "float_beyond_the_largest", WrittenView::Float, U"1E+39", kNoSingle },
        RefusedCase { "float_below_the_smallest", WrittenView::Float, U"1E-50", kNoSingle },
        RefusedCase { "float_zeros_and_no_digit_after_e", WrittenView::Float, U"0E", kNoSingle },
        RefusedCase { "float_two_points", WrittenView::Float, U"0.0.0", kNoSingle },
        RefusedCase { "float_point_alone", WrittenView::Float, U".", kNoSingle },
        RefusedCase { "float_other_than_ascii", WrittenView::Float, U"\uFF11", kNoSingle },
        RefusedCase { "characters_too_many", WrittenView::Characters, U"ABCDE",
            "holds more than four characters" },
        RefusedCase { "characters_outside_the_set", WrittenView::Characters, U"\u4E2D",
            "holds a character outside the character set (Windows-1252)" },
        RefusedCase { "bits_other_character", WrittenView::Bits,
            U"0000.0000 0000.0000 0000.0000 0000.000x",
            "holds a character other than 0, 1, a point and a blank" },
        RefusedCase {
            "bits_too_few", WrittenView::Bits, U"", "holds 0 bits where the bit text holds 32" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewValue, NamesTheDoubleAtSixtyFourBits)
{
    // 1E+309 is above the largest double, so it is refused at 64 bits just as 1E+39 is at 32.
    EXPECT_EQ(ReadViewValue<Binary64>(U"1E+309", WrittenView::Float).error,
        "is no double that the float field reads: a number within its range, INF or NAN");
}

} // namespace
} // namespace tallyvex
