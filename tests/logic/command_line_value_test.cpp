/*
 * Checks ReadCommandLineValue<Binary32>, which turns one command-line word into a 32-bit pattern
 * or an error text, and the helpers IsExponentSign, HasStrayQuote and ReadCharacterText. Each
 * reading suite pairs a text with its expected bits. One suite runs every row with no mode and
 * again with the unsigned and signed modes; another runs its rows under --mode hex. Refusals are
 * matched by their exact message and must leave the pattern at zero. The last test repeats some
 * readings under a Turkish C locale, to show that case folding does not follow the user's locale.
 */
#include "logic/c_locale.h"
#include "logic/reading/command_line_value.h"

#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

using testing::TurkishLocale;

// The mode argument as it is when the user gives no --mode option; kHexMode stands for --mode hex.
constexpr std::optional<DisplayMode> kNoMode;
constexpr std::optional<DisplayMode> kHexMode = DisplayMode::Hex;

// One reading row. Its name becomes the test's parameter name through the lambda given to
// INSTANTIATE_TEST_SUITE_P, so googletest needs it to hold only letters, digits and underscores.
struct ValueCase
{
    const char* name;
    std::u32string_view text;
    // The expected 32-bit pattern; for a float it is the IEEE single's bits, so 1.5 gives
    // 0x3FC00000.
    std::uint32_t pattern;
};

// Checks that the reading succeeded, printing its error text if not, and that its bits match. The
// pattern is compared even after a failure, so a wrongly refused row reports both faults.
void ExpectReads(const ValueCase& expected, std::optional<DisplayMode> mode)
{
    const auto value = ReadCommandLineValue<Binary32>(expected.text, mode);
    EXPECT_TRUE(value.ok()) << value.error;
    EXPECT_EQ(value.pattern, expected.pattern);
}

// Without --mode; every decimal mode reads words the same way.
class CommandLineValueReads : public ::testing::TestWithParam<ValueCase>
{ };

TEST_P(CommandLineValueReads, TheBitsTheFormStandsFor)
{
    // Hex is left out here because under it a bare word of digits is read as hex: "12345678" reads
    // as 0x00BC614E in these modes but as 0x12345678 in the hex-mode suite.
    for (const std::optional<DisplayMode> mode :
        { kNoMode, std::optional(DisplayMode::Unsigned), std::optional(DisplayMode::Signed) }) {
        // The three passes share one row, so this names the mode in any failure message.
        SCOPED_TRACE(mode ? TraitsOf(*mode).name : "no mode");
        ExpectReads(GetParam(), mode);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, CommandLineValueReads,
    ::testing::Values(ValueCase { "hex_prefix", U"0x41424344", 0x41424344 },
        ValueCase { "hex_prefix_upper_case_x_and_lower_digits", U"0Xdeadbeef", 0xDEADBEEF },
        ValueCase { "hex_prefix_with_separators", U"0xDEAD_BE'EF", 0xDEADBEEF },
        ValueCase { "hex_prefix_leading_zeros_beyond_eight_digits", U"0x00000000FF", 0xFF },
        ValueCase { "hex_prefix_largest", U"0xFFFFFFFF", 0xFFFFFFFF },
        ValueCase { "binary_prefix", U"0b101", 5 },
        ValueCase { "binary_prefix_upper_case", U"0B10", 2 },
        ValueCase { "binary_prefix_with_separators", U"0B1000'0000_0000", 0x800 },
        ValueCase { "binary_prefix_32_ones", U"0b11111111111111111111111111111111", 0xFFFFFFFF },
        ValueCase { "decimal_zero", U"0", 0 },
        ValueCase { "decimal_with_leading_zeros", U"0042", 42 },
        ValueCase { "decimal_of_eight_digits", U"12345678", 0x00BC614E },
        ValueCase { "decimal_zero_padded", U"00000010", 10 },
        ValueCase { "decimal_largest", U"4294967295", 0xFFFFFFFF },
        ValueCase { "decimal_minus_one_is_all_ones", U"-1", 0xFFFFFFFF },
        ValueCase { "decimal_lowest", U"-2147483648", 0x80000000 },
        ValueCase { "decimal_minus_zero", U"-0", 0 }, ValueCase { "decimal_with_plus", U"+1", 1 },
        ValueCase { "decimal_largest_with_plus", U"+4294967295", 0xFFFFFFFF },
        ValueCase { "hex_word", U"DEADBEEF", 0xDEADBEEF },
        ValueCase { "hex_word_lower_case", U"ff", 0xFF },
        ValueCase { "hex_word_after_a_zero_and_b", U"0BADCAFE", 0x0BADCAFE },
        ValueCase { "hex_word_zero_b_alone_as_the_byte_field_writes_it", U"0B", 0x0B },
        ValueCase { "hex_word_zero_b_and_a_digit_other_than_binary", U"0B12", 0x0B12 },
        ValueCase { "hex_word_with_f_but_no_point_stays_hex", U"7F", 0x7F },
        ValueCase { "hex_word_with_e_but_no_exponent_digits", U"1E", 0x1E },
        ValueCase { "hex_word_with_e_but_no_digits_before_it", U"E5", 0xE5 },
        ValueCase { "float_with_point", U"1.5", 0x3FC00000 },
        ValueCase { "float_with_plus", U"+1.5", 0x3FC00000 },
        ValueCase { "float_nearest_single", U"0.1", 0x3DCCCCCD },
        ValueCase { "float_negative", U"-2.0", 0xC0000000 },
        ValueCase { "float_point_first", U".5", 0x3F000000 },
        ValueCase { "float_point_last", U"1.", 0x3F800000 },
        ValueCase { "float_sign_after_the_exponent_letter", U"1e-3", 0x3A83126F },
        ValueCase { "float_plus_after_the_exponent_letter", U"1e+3", 0x447A0000 },
        ValueCase { "float_exponent_upper_case_signed", U"25E-1", 0x40200000 },
        ValueCase { "float_exponent_after_a_leading_minus", U"-1e5", 0xC7C35000 },
        ValueCase { "float_exponent_after_a_leading_plus", U"+1E5", 0x47C35000 },
        ValueCase { "float_signed_exponent_after_a_leading_minus", U"-1E-1", 0xBDCCCCCD },
        ValueCase { "float_point_exponent_and_suffix", U"1.0e5f", 0x47C35000 },
        ValueCase { "float_suffix", U"2.0f", 0x40000000 },
        ValueCase { "float_suffix_after_exponent_and_point", U"1.E0F", 0x3F800000 },
        ValueCase { "float_negative_zero", U"-0.0", 0x80000000 },
        ValueCase { "float_zero_with_huge_exponent", U"0.0e99", 0 },
        ValueCase { "float_largest_single", U"3.40282346638529E+38", 0x7F7FFFFF },
        ValueCase { "float_smallest_subnormal", U"1.40129846432482E-45", 1 },
        ValueCase { "float_inf", U"inf", 0x7F800000 },
        ValueCase { "float_plus_inf", U"+inf", 0x7F800000 },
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

// A float too small for a single reads as the nearest one, as a C compiler reads the literal:
// 0 below half the smallest subnormal (7.00649e-46), with its sign, and the subnormal above.
INSTANTIATE_TEST_SUITE_P(Underflow, CommandLineValueReads,
    ::testing::Values(ValueCase { "far_below_half_the_smallest", U"1e-46", 0 },
        ValueCase { "just_below_half_the_smallest", U"7e-46", 0 },
        ValueCase { "just_above_half_the_smallest", U"7.1e-46", 1 },
        ValueCase { "negative_keeps_its_sign", U"-1e-50", 0x80000000 },
        ValueCase { "exactly_half_the_smallest_rounds_to_even",
            U"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743"
            U"319094181060791015625e-46",
            0 },
        ValueCase { "a_hair_above_half_the_smallest",
            U"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743"
            U"3190941810607910156250000000001e-46",
            1 },
        ValueCase { "exponent_beyond_64_bits", U"1.0e-99999999999999999999999", 0 },
        ValueCase {
            "many_zeros_after_the_point", U"0.0000000000000000000000000000000000000000000001", 0 },
        ValueCase { "with_suffix", U"1e-50f", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// --mode hex: a bare word of hex digits is hex, whatever else it might be.
class CommandLineValueInHexMode : public ::testing::TestWithParam<ValueCase>
{ };

// Runs each row only under --mode hex.
TEST_P(CommandLineValueInHexMode, ReadsBareDigitsAsHex)
{
    ExpectReads(GetParam(), kHexMode);
}

// Digits that fit hex become hex, so "00000010" is 0x10. Forms hex cannot take keep their own
// reading: "0b1_0" has a separator and stays binary (2), "1.5" has a point, and "'AB'" is
// characters (0x4241). A lone signed digit such as "-1" is accepted because it means the same in
// either base; "-10" is refused in the SignedHex suite.
INSTANTIATE_TEST_SUITE_P(Words, CommandLineValueInHexMode,
    ::testing::Values(ValueCase { "decimal_digits", U"12345678", 0x12345678 },
        ValueCase { "zero_padded", U"00000010", 0x10 },
        ValueCase { "digits_e_digits", U"1E000000", 0x1E000000 },
        ValueCase { "digits_e_digits_f", U"1E5F", 0x1E5F },
        ValueCase { "lower_case_digits_e_digits_f", U"1e0f", 0x1E0F },
        ValueCase { "zero_b_and_hex_letters", U"0BADCAFE", 0x0BADCAFE },
        ValueCase { "zero_padded_beyond_eight_digits", U"0000000012", 0x12 },
        ValueCase { "hex_prefix", U"0x10", 0x10 },
        ValueCase { "binary_with_separators_is_no_hex_word", U"0b1_0", 2 },
        ValueCase { "one_negative_digit_is_the_same_in_both_bases", U"-1", 0xFFFFFFFF },
        ValueCase { "one_digit_with_plus", U"+7", 7 },
        ValueCase { "float_with_point", U"1.5", 0x3FC00000 },
        ValueCase { "float_with_exponent_sign", U"1e-3", 0x3A83126F },
        ValueCase { "float_with_leading_sign", U"-1e5", 0xC7C35000 },
        ValueCase { "float_point_exponent_and_suffix", U"1.0e5f", 0x47C35000 },
        ValueCase { "float_inf", U"inf", 0x7F800000 }, ValueCase { "characters", U"'AB'", 0x4241 }),
    [](const auto& info) { return std::string(info.param.name); });

// One refusal row: the text, the mode it is read under, and the exact error text expected.
struct ErrorCase
{
    const char* name;
    std::u32string_view text;
    std::optional<DisplayMode> mode;
    // Compared with the result's error as text, so any change to a message's wording must be made
    // here too.
    const char* error;
};

// Shared by the EveryError, TwoReadings and SignedHex suites below.
class CommandLineValueRefuses : public ::testing::TestWithParam<ErrorCase>
{ };

// A refusal must leave the pattern at 0. Traced: "1E5" could be hex 0x1E5 or the float 1.0E5, so
// it is refused with both spellings; "1E00000000000" is too long to spell out, so its message says
// what to change instead. Under --mode hex, "-10" names both meanings: 0xFFFFFFF0 for hex and
// 0xFFFFFFF6 for decimal.
TEST_P(CommandLineValueRefuses, WithWhatIsWrong)
{
    const auto value = ReadCommandLineValue<Binary32>(GetParam().text, GetParam().mode);
    EXPECT_EQ(value.error, GetParam().error);
    EXPECT_EQ(value.pattern, 0u);
}

// Messages shared by several rows below.
constexpr const char* kNotAValue = "is not a VALUE";
constexpr const char* kOutOfRange = "is out of range";
constexpr const char* kBeyondFloat = "is beyond the range of a single-precision float";
constexpr const char* kOutsideTheSet = "holds a character outside the character set (Windows-1252)";

// Range edges traced: "0x1FFFFFFFF" needs 33 bits, while "4294967296" (2^32) and "-2147483649"
// (one below -2^31) fall outside the decimal range. Separators are accepted in prefixed hex and
// binary, but not in decimal ("1'000"), and not first, last or doubled. The "characters_zero" row
// gives its length of 3 because a u32string_view built from a bare pointer would stop at the
// embedded null and hold only the opening quote.
INSTANTIATE_TEST_SUITE_P(EveryError, CommandLineValueRefuses,
    ::testing::Values(ErrorCase { "empty", U"", kNoMode, "is empty" },
        ErrorCase { "hex_prefix_33_bits", U"0x1FFFFFFFF", kNoMode, "has more than 32 bits" },
        ErrorCase { "hex_prefix_without_digits", U"0x", kNoMode, "is not a hex number" },
        ErrorCase { "hex_prefix_bad_digit", U"0x12G4", kNoMode, "is not a hex number" },
        ErrorCase { "hex_prefix_separator_first", U"0x_FF", kNoMode, "is not a hex number" },
        ErrorCase { "hex_prefix_separator_last", U"0xFF_", kNoMode, "is not a hex number" },
        ErrorCase { "hex_prefix_two_separators", U"0xF__F", kNoMode, "is not a hex number" },
        ErrorCase { "binary_prefix_33_bits", U"0b100000000000000000000000000000000", kNoMode,
            "has more than 32 bits" },
        ErrorCase { "binary_prefix_bad_digit_after_a_separator", U"0b1_02", kNoMode,
            "is not a binary number" },
        ErrorCase { "decimal_one_above_the_top", U"4294967296", kNoMode, kOutOfRange },
        ErrorCase { "decimal_one_below_the_bottom", U"-2147483649", kNoMode, kOutOfRange },
        ErrorCase { "decimal_beyond_64_bits", U"99999999999999999999999", kNoMode, kOutOfRange },
        ErrorCase { "decimal_with_separator", U"1'000", kNoMode, kNotAValue },
        ErrorCase { "two_signs", U"+-5", kNoMode, kNotAValue },
        ErrorCase { "lone_minus", U"-", kNoMode, kNotAValue },
        ErrorCase { "lone_plus", U"+", kNoMode, kNotAValue },
        ErrorCase { "hex_word_nine_digits", U"DEADBEEF0", kNoMode, "has more than 32 bits" },
        ErrorCase { "float_above_the_largest_single", U"3.5e38", kNoMode, kBeyondFloat },
        ErrorCase { "float_negative_beyond", U"-1e39f", kNoMode, kBeyondFloat },
        ErrorCase { "float_beyond_with_many_digits_after_the_point", U"123456789.123e31", kNoMode,
            kBeyondFloat },
        ErrorCase { "float_beyond_with_exponent_beyond_64_bits", U"1.5e99999999999999999999",
            kNoMode, kBeyondFloat },
        ErrorCase { "float_two_points", U"1.2.3", kNoMode, kNotAValue },
        ErrorCase { "float_lone_point", U".", kNoMode, kNotAValue },
        ErrorCase { "float_exponent_without_digits", U"1.5e", kNoMode, kNotAValue },
        ErrorCase { "float_double_suffix", U"1.0ff", kNoMode, kNotAValue },
        ErrorCase { "float_infinity_spelled_out", U"infinity", kNoMode, kNotAValue },
        ErrorCase { "blank_around_a_number", U" 5", kNoMode, kNotAValue },
        ErrorCase { "word_of_letters", U"hello", kNoMode, kNotAValue },
        ErrorCase { "non_ascii_digits", U"\u0661\u0662", kNoMode, kNotAValue },
        ErrorCase {
            "characters_none", U"''", kNoMode, "holds no character between its single quotes" },
        ErrorCase { "characters_five", U"'ABCDE'", kNoMode,
            "holds more than four characters between its single quotes" },
        ErrorCase { "characters_outside_the_set", U"'A\u4E2D'", kNoMode, kOutsideTheSet },
        ErrorCase { "characters_zero", std::u32string_view(U"'\0'", 3), kNoMode, kOutsideTheSet },
        ErrorCase { "characters_unclosed", U"'AB", kNoMode, StrayQuoteError.data() },
        ErrorCase { "characters_text_ending_in_a_quote", U"AB'", kNoMode, StrayQuoteError.data() },
        ErrorCase {
            "quote_after_a_separator_joined_pair", U"0x1'2'", kNoMode, StrayQuoteError.data() },
        ErrorCase { "hex_mode_beyond_32_bits", U"123456789", kHexMode, "has more than 32 bits" }),
    [](const auto& info) { return std::string(info.param.name); });

// A word with two readings is refused, naming both and how to write each.
INSTANTIATE_TEST_SUITE_P(TwoReadings, CommandLineValueRefuses,
    ::testing::Values(
        ErrorCase { "hex_or_float", U"1E5", kNoMode,
            "is hex or a float: write 0x1E5 or --mode hex for the hex, 1.0E5 for the float" },
        ErrorCase { "hex_or_float_of_eight_digits", U"1E000000", kNoMode,
            "is hex or a float: write 0x1E000000 or --mode hex for the hex, 1.0E000000 for "
            "the float" },
        ErrorCase { "hex_or_float_beyond_the_float_range", U"3E800000", kNoMode,
            "is hex or a float: write 0x3E800000 or --mode hex for the hex, 3.0E800000 for "
            "the float" },
        ErrorCase { "hex_or_float_with_suffix", U"1E5F", kNoMode,
            "is hex or a float: write 0x1E5F or --mode hex for the hex, 1.0E5F for the "
            "float" },
        ErrorCase { "hex_or_float_in_lower_case", U"1e3", DisplayMode::Unsigned,
            "is hex or a float: write 0x1e3 or --mode hex for the hex, 1.0e3 for the float" },
        ErrorCase { "hex_or_float_in_signed_mode", U"2E1", DisplayMode::Signed,
            "is hex or a float: write 0x2E1 or --mode hex for the hex, 2.0E1 for the float" },
        ErrorCase { "hex_or_float_too_long_to_spell_out", U"1E00000000000", kNoMode,
            "is hex or a float: write 0x before it or --mode hex for the hex, a point "
            "before its E for the float" },
        ErrorCase { "hex_or_binary_in_hex_mode", U"0B10", kHexMode,
            "is hex or binary: write 0x0B10 for the hex, 0x2 for the binary" },
        ErrorCase { "hex_or_binary_lower_case_in_hex_mode", U"0b1010", kHexMode,
            "is hex or binary: write 0x0b1010 for the hex, 0xA for the binary" },
        ErrorCase { "hex_or_binary_too_long_to_spell_out", U"0b1111000011110000", kHexMode,
            "is hex or binary: write 0x before it for the hex, _ between its binary digits for "
            "the binary" }),
    [](const auto& info) { return std::string(info.param.name); });

// Hex takes no sign; the refusal gives the bits a person may have meant.
INSTANTIATE_TEST_SUITE_P(SignedHex, CommandLineValueRefuses,
    ::testing::Values(ErrorCase { "hex_word", U"-DEADBEEF", kNoMode,
                          "has a sign, but hex takes none: -0xDEADBEEF is 0x21524111" },
        ErrorCase { "hex_word_with_plus", U"+FF", kNoMode,
            "has a sign, but hex takes none: +0xFF is 0xFF" },
        ErrorCase {
            "hex_prefix", U"-0x1", kNoMode, "has a sign, but hex takes none: -0x1 is 0xFFFFFFFF" },
        ErrorCase { "binary_prefix", U"-0b101", kNoMode,
            "has a sign, but binary takes none: -0b101 is 0xFFFFFFFB" },
        ErrorCase { "decimal_digits_in_hex_mode", U"-10", kHexMode,
            "has a sign, but hex takes none: -0x10 is 0xFFFFFFF0, -10 is 0xFFFFFFF6" },
        ErrorCase { "decimal_digits_with_plus_in_hex_mode", U"+10", kHexMode,
            "has a sign, but hex takes none: +0x10 is 0x10, +10 is 0xA" },
        ErrorCase { "beyond_32_bits", U"-DEADBEEF0", kNoMode, "has a sign, but hex takes none" },
        ErrorCase { "decimal_digits_beyond_32_bits_as_hex_in_hex_mode", U"-2147483648", kHexMode,
            "has a sign, but hex takes none: -2147483648 is 0x80000000" },
        ErrorCase { "beyond_32_bits_either_way_in_hex_mode", U"-4294967296", kHexMode,
            "has a sign, but hex takes none" },
        ErrorCase {
            "hex_prefix_without_digits", U"-0x", kNoMode, "has a sign, but hex takes none" }),
    [](const auto& info) { return std::string(info.param.name); });

// One row for IsExponentSign: at is the index of the character asked about, and exponentSign is
// the expected answer.
struct SignCase
{
    const char* name;
    std::u32string_view text;
    std::size_t at;
    bool exponentSign;
};

class ExponentSign : public ::testing::TestWithParam<SignCase>
{ };

// A sign after an E belongs to a float's exponent only where decimal digits lead up to the E;
// after a hex literal ending in E it is an operator, with or without a leading sign.
TEST_P(ExponentSign, OnlyAfterADecimalMantissa)
{
    // Traced: in "1e-5", index 2 is the '-' after the decimal mantissa "1e", so the answer is
    // true. In "0x1E-1", index 4 follows a hex literal, so it is false. In "1e", index 5 lies past
    // the end and gives false rather than reading beyond the text.
    EXPECT_EQ(IsExponentSign(GetParam().text, GetParam().at), GetParam().exponentSign);
}

// "1e-" is true although no exponent digit follows yet, so the answer rests on what comes before
// the sign. "-E-1" and ".E-1" are false because no decimal digit precedes the E.
INSTANTIATE_TEST_SUITE_P(Signs, ExponentSign,
    ::testing::Values(SignCase { "float", U"1e-5", 2, true },
        SignCase { "float_after_a_leading_minus", U"-1E-1", 3, true },
        SignCase { "float_after_a_leading_plus", U"+1E+1", 3, true },
        SignCase { "float_with_point", U"-1.5E+3", 5, true },
        SignCase { "float_point_first", U".5e-3", 3, true },
        SignCase { "float_point_last", U"-1.E-1", 4, true },
        SignCase { "float_without_exponent_digits_yet", U"1e-", 2, true },
        SignCase { "hex_literal_ending_in_e", U"0x1E-1", 4, false },
        SignCase { "minus_before_hex_literal_ending_in_e", U"-0x1E-1", 5, false },
        SignCase { "plus_before_hex_literal_ending_in_e", U"+0xE+1", 4, false },
        SignCase { "minus_before_hex_literal_then_binary", U"-0xFE-0b1", 5, false },
        SignCase { "lower_case_hex_e", U"-0x1e-1", 5, false },
        SignCase { "hex_word_ending_in_e", U"1FE-1", 3, false },
        SignCase { "e_without_digits_before_it", U"-E-1", 2, false },
        SignCase { "point_alone_before_e", U".E-1", 2, false },
        SignCase { "leading_sign_itself", U"-1e5", 0, false },
        SignCase { "not_after_an_e", U"-1-1", 2, false },
        SignCase { "not_a_sign", U"1e5", 1, false },
        SignCase { "beyond_the_text", U"1e", 5, false }),
    [](const auto& info) { return std::string(info.param.name); });

// One row for HasStrayQuote: the text, and whether it holds a quote that is neither a digit
// separator nor part of a closed quoted run.
struct QuoteCase
{
    const char* name;
    std::u32string_view text;
    bool stray;
};

class StrayQuote : public ::testing::TestWithParam<QuoteCase>
{ };

TEST_P(StrayQuote, IsNeitherASeparatorNorAClosedQuote)
{
    // Some texts are whole expressions, so the check has to follow the quotes of several operands.
    EXPECT_EQ(HasStrayQuote(GetParam().text), GetParam().stray);
}

// Traced: in "1'000" the quote sits between digits and is a separator. In "'''" the middle quote
// is the quoted character. In "'A' | 'B" the first pair closes, but the last quote opens a run
// that never closes, so it is stray. "a'" and "1 '" show that a quote after a letter or a blank is
// no separator.
INSTANTIATE_TEST_SUITE_P(Quotes, StrayQuote,
    ::testing::Values(QuoteCase { "none", U"0x10", false },
        QuoteCase { "separator_between_digits", U"1'000", false },
        QuoteCase { "separators_between_hex_digits", U"0xDE'AD'BE'EF", false },
        QuoteCase { "quoted_characters", U"'AB'", false },
        QuoteCase { "quoted_quote", U"'''", false },
        QuoteCase { "quotes_of_an_expression", U"'A' | 'B' << 8", false },
        QuoteCase { "separator_in_an_expression", U"1'000 + 'x'", false },
        QuoteCase { "characters_text_of_a_quote_and_a_letter", U"'a", true },
        QuoteCase { "characters_text_of_a_letter_and_a_quote", U"a'", true },
        QuoteCase { "lone_quote", U"'", true },
        QuoteCase { "unclosed_after_a_closed_one", U"'A' | 'B", true },
        QuoteCase { "quote_before_a_blank", U"a' b", true },
        QuoteCase { "quote_after_a_blank", U"1 '", true }),
    [](const auto& info) { return std::string(info.param.name); });

// The character field's text: no quotes around it, and nothing for the empty text.
TEST(CharacterText, IsReadAsTheFieldReadsIt)
{
    // The empty text gives pattern 0. The field's text has no surrounding quotes, so any quote
    // inside it counts as a character.
    EXPECT_EQ(ReadCharacterText<Binary32>(U"").pattern, 0u);
    // "'a'" is three characters, 0x27 0x61 0x27, with the first in the low byte: 0x276127.
    EXPECT_EQ(ReadCharacterText<Binary32>(U"'a'").pattern, 0x276127u);
    // A 64-bit field takes eight characters, so the two quotes and ABCDEF give 0x2746454443424127.
    EXPECT_EQ(ReadCharacterText<Binary64>(U"'ABCDEF'").pattern, 0x2746454443424127u);
    // Five characters are more than a 32-bit pattern holds; unlike the command-line message, this
    // one has no "between its single quotes".
    EXPECT_EQ(ReadCharacterText<Binary32>(U"ABCDE").error, "holds more than four characters");
    // U+4E2D has no byte in Windows-1252, so the field refuses it with the same message the
    // command line uses.
    EXPECT_EQ(ReadCharacterText<Binary32>(U"\u4E2D").error, kOutsideTheSet);
}

// The toolkit sets the C library's locale from the user's; under a Turkish one the words read
// as anywhere, in either ASCII case, and a dotless i is no i.
TEST_F(TurkishLocale, CommandLineWordsAreReadInEitherAsciiCase)
{
    // Words containing i or I, and prefixes, exponents and suffixes in upper or mixed case, must
    // give the same bits here as in the C locale.
    const ValueCase cases[] = {
        { "infinity", U"INF", 0x7F800000 },
        { "minus infinity", U"-Inf", 0xFF800000 },
        { "NaN", U"NaN", 0x7FC00000 },
        { "hex prefix", U"0XABCDEF", 0xABCDEF },
        { "binary prefix", U"0B101", 5 },
        { "exponent and suffix", U"1.E0F", 0x3F800000 },
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectReads(c, kNoMode);
    }
    EXPECT_FALSE(ReadCommandLineValue<Binary32>(U"\u0131nf", kNoMode).ok());
}

} // namespace
} // namespace tallyvex
