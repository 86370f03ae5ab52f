#include "command_line_value.h"

#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

struct ValueCase
{
    const char* name;
    std::u32string_view text;
    std::uint32_t pattern;
};

class CommandLineValueReads : public ::testing::TestWithParam<ValueCase>
{ };

TEST_P(CommandLineValueReads, TheBitsTheFormStandsFor)
{
    const CommandLineValue value = ReadCommandLineValue(GetParam().text);
    EXPECT_TRUE(value.ok()) << value.error;
    EXPECT_EQ(value.pattern, GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, CommandLineValueReads,
    ::testing::Values(ValueCase { "hex_prefix", U"0x41424344", 0x41424344 },
        ValueCase { "hex_prefix_upper_case_x_and_lower_digits", U"0Xdeadbeef", 0xDEADBEEF },
        ValueCase { "hex_prefix_with_separators", U"0xDEAD_BE'EF", 0xDEADBEEF },
        ValueCase { "hex_prefix_leading_zeros_beyond_eight_digits", U"0x00000000FF", 0xFF },
        ValueCase { "hex_prefix_largest", U"0xFFFFFFFF", 0xFFFFFFFF },
        ValueCase { "binary_prefix", U"0b101", 5 },
        ValueCase { "binary_prefix_with_separators", U"0B1000'0000_0000", 0x800 },
        ValueCase { "binary_prefix_32_ones", U"0b11111111111111111111111111111111", 0xFFFFFFFF },
        ValueCase { "decimal_zero", U"0", 0 },
        ValueCase { "decimal_with_leading_zeros", U"0042", 42 },
        ValueCase { "decimal_largest", U"4294967295", 0xFFFFFFFF },
        ValueCase { "decimal_minus_one_is_all_ones", U"-1", 0xFFFFFFFF },
        ValueCase { "decimal_lowest", U"-2147483648", 0x80000000 },
        ValueCase { "decimal_minus_zero", U"-0", 0 },
        ValueCase { "hex_word", U"DEADBEEF", 0xDEADBEEF },
        ValueCase { "hex_word_lower_case", U"ff", 0xFF },
        ValueCase { "hex_word_with_f_but_no_point_stays_hex", U"7F", 0x7F },
        ValueCase { "hex_word_with_e_but_no_exponent_digits", U"1E", 0x1E },
        ValueCase { "float_with_point", U"1.5", 0x3FC00000 },
        ValueCase { "float_nearest_single", U"0.1", 0x3DCCCCCD },
        ValueCase { "float_negative", U"-2.0", 0xC0000000 },
        ValueCase { "float_point_first", U".5", 0x3F000000 },
        ValueCase { "float_point_last", U"1.", 0x3F800000 },
        ValueCase { "float_exponent", U"1e3", 0x447A0000 },
        ValueCase { "float_exponent_upper_case_signed", U"25E-1", 0x40200000 },
        ValueCase { "float_suffix", U"2.0f", 0x40000000 },
        ValueCase { "float_suffix_after_exponent", U"1E0F", 0x3F800000 },
        ValueCase { "float_negative_zero", U"-0.0", 0x80000000 },
        ValueCase { "float_zero_with_huge_exponent", U"0e99", 0 },
        ValueCase { "float_largest_single", U"3.40282346638529E+38", 0x7F7FFFFF },
        ValueCase { "float_smallest_subnormal", U"1.40129846432482E-45", 1 },
        ValueCase { "float_inf", U"inf", 0x7F800000 },
        ValueCase { "float_minus_inf_upper_case", U"-INF", 0xFF800000 },
        ValueCase { "float_nan", U"NaN", 0x7FC00000 },
        ValueCase { "float_minus_nan", U"-nan", 0xFFC00000 },
        ValueCase { "characters_four", U"'ABCD'", 0x44434241 },
        ValueCase { "characters_one_leaves_the_rest_zero", U"'A'", 0x41 },
        ValueCase { "characters_of_the_upper_half", U"'\u20AC\u00FF'", 0xFF80 },
        ValueCase { "characters_control_picture_reads_as_its_code", U"'\u2401'", 1 },
        ValueCase { "characters_question_mark_itself", U"'?'", 0x3F },
        ValueCase { "characters_quote_inside", U"'''", 0x27 }),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase
{
    const char* name;
    std::u32string_view text;
    const char* error;
};

class CommandLineValueRefuses : public ::testing::TestWithParam<ErrorCase>
{ };

TEST_P(CommandLineValueRefuses, WithWhatIsWrong)
{
    const CommandLineValue value = ReadCommandLineValue(GetParam().text);
    EXPECT_EQ(value.error, GetParam().error);
    EXPECT_EQ(value.pattern, 0u);
}

constexpr const char* kNotAValue = "is not a VALUE";
constexpr const char* kOutOfRange = "is out of range";
constexpr const char* kBeyondFloat = "is beyond the range of a single-precision float";
constexpr const char* kOutsideTheSet = "holds a character outside the character set (Windows-1252)";

INSTANTIATE_TEST_SUITE_P(EveryError, CommandLineValueRefuses,
    ::testing::Values(ErrorCase { "empty", U"", "is empty" },
        ErrorCase { "hex_prefix_33_bits", U"0x1FFFFFFFF", "has more than 32 bits" },
        ErrorCase { "hex_prefix_without_digits", U"0x", "is not a hex number" },
        ErrorCase { "hex_prefix_bad_digit", U"0x12G4", "is not a hex number" },
        ErrorCase { "hex_prefix_separator_first", U"0x_FF", "is not a hex number" },
        ErrorCase { "hex_prefix_separator_last", U"0xFF_", "is not a hex number" },
        ErrorCase { "hex_prefix_two_separators", U"0xF__F", "is not a hex number" },
        ErrorCase { "hex_prefix_negative", U"-0x1", kNotAValue },
        ErrorCase { "binary_prefix_33_bits", U"0b100000000000000000000000000000000",
            "has more than 32 bits" },
        ErrorCase { "binary_prefix_digit_two", U"0b102", "is not a binary number" },
        ErrorCase { "binary_prefix_hex_digits", U"0BAD", "is not a binary number" },
        ErrorCase { "decimal_one_above_the_top", U"4294967296", kOutOfRange },
        ErrorCase { "decimal_one_below_the_bottom", U"-2147483649", kOutOfRange },
        ErrorCase { "decimal_beyond_64_bits", U"99999999999999999999999", kOutOfRange },
        ErrorCase { "decimal_with_separator", U"1'000", kNotAValue },
        ErrorCase { "decimal_with_plus", U"+5", kNotAValue },
        ErrorCase { "lone_minus", U"-", kNotAValue },
        ErrorCase { "hex_word_nine_digits", U"DEADBEEF0", "has more than 32 bits" },
        ErrorCase { "hex_word_negative", U"-FF", kNotAValue },
        ErrorCase { "float_above_the_largest_single", U"3.5e38", kBeyondFloat },
        ErrorCase { "float_below_the_smallest_single", U"1e-50", kBeyondFloat },
        ErrorCase { "float_negative_beyond", U"-1e39f", kBeyondFloat },
        ErrorCase { "float_two_points", U"1.2.3", kNotAValue },
        ErrorCase { "float_lone_point", U".", kNotAValue },
        ErrorCase { "float_exponent_without_digits", U"1.5e", kNotAValue },
        ErrorCase { "float_double_suffix", U"1.0ff", kNotAValue },
        ErrorCase { "float_infinity_spelled_out", U"infinity", kNotAValue },
        ErrorCase { "blank_around_a_number", U" 5", kNotAValue },
        ErrorCase { "word_of_letters", U"hello", kNotAValue },
        ErrorCase { "non_ascii_digits", U"\u0661\u0662", kNotAValue },
        ErrorCase { "characters_none", U"''", "holds no character between its single quotes" },
        ErrorCase { "characters_five", U"'ABCDE'",
            "holds more than four characters between its single quotes" },
        ErrorCase { "characters_outside_the_set", U"'A\u4E2D'", kOutsideTheSet },
        ErrorCase { "characters_zero", std::u32string_view(U"'\0'", 3), kOutsideTheSet },
        ErrorCase { "characters_unclosed", U"'AB", kNotAValue }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallyvex
