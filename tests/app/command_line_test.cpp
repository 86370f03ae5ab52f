/*
 * Tests reading the command line and finding a window display. Read puts a program name before the
 * arguments and calls ReadCommandLine. Parameterised suites then check the accepted forms (action,
 * modes, width, JSON flag and each value's bit pattern) and the refused forms (one short line
 * naming the cause and pointing at --help). Further tests cover the help and version texts, and
 * HasAWindowDisplay against sets of environment values. Each case's name becomes its test name
 * through the lambda given to INSTANTIATE_TEST_SUITE_P, so within a suite the names must be unique
 * and made only of letters, digits and underscores.
 */
#include "app/command_line.h"
#include "app/window_display.h"
#include "logic/value/display_mode.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

using Action = CommandLine::Action;

// Takes the arguments by value so it can prepend the program's name in place of argv[0]; the cases
// list only what follows it.
CommandLine Read(QStringList arguments)
{
    arguments.prepend(QStringLiteral("tallyvex"));
    return ReadCommandLine(arguments);
}

// Gathers only the bit patterns, in order, so a case compares every value in one EXPECT_EQ; the
// values' widths are checked separately in the test.
std::vector<std::uint64_t> Patterns(const CommandLine& commandLine)
{
    std::vector<std::uint64_t> patterns;
    for (const GivenValue& value : commandLine.values)
        patterns.push_back(value.pattern);
    return patterns;
}

// One accepted command line. The fields after patterns have defaults, so most cases stop at
// patterns in aggregate initialisation and take no JSON and a width of 32; a case that needs width
// 64 must also spell out json.
struct Accepted
{
    const char* name;
    QStringList arguments;
    // Help and version win over values on the same line, as help_wins_over_values shows; --json or
    // -j alone already gives Action::Print.
    Action action;
    // Empty when no mode is asked for: the window then opens as designed, while printing without a
    // mode gets kAllModes.
    std::vector<DisplayMode> modes;
    std::vector<std::uint64_t> patterns;
    bool json = false;
    // Also the width expected of every value, not only of the command line.
    int width = 32;
};

class CommandLineAccepts : public ::testing::TestWithParam<Accepted>
{ };

TEST_P(CommandLineAccepts, WhatItAsksFor)
{
    const Accepted& expected = GetParam();
    const CommandLine commandLine = Read(expected.arguments);
    // The message is streamed on failure, which shows why a line expected to be accepted was
    // refused.
    EXPECT_EQ(commandLine.action, expected.action) << commandLine.message.toStdString();
    EXPECT_EQ(commandLine.modes, expected.modes);
    EXPECT_EQ(Patterns(commandLine), expected.patterns);
    EXPECT_EQ(commandLine.json, expected.json);
    EXPECT_EQ(commandLine.width, expected.width);
    // Every value must be read at the command line's width; none has a width of its own.
    for (const GivenValue& value : commandLine.values)
        EXPECT_EQ(value.width, expected.width) << value.text.toStdString();
}

// The modes reported when printing, by --print or --json, with no --mode, in this order.
const std::vector<DisplayMode> kAllModes { DisplayMode::Hex, DisplayMode::Unsigned,
    DisplayMode::Signed };

// Worked cases: 12345678 without a mode is decimal, 0x00BC614E, but hex in hex mode. -1 is
// 0xFFFFFFFF at 32 bits and 0xFFFFFFFFFFFFFFFF at 64. Characters pack first into the lowest byte,
// so 'A+B' is 0x422B41 and --chars -x is 0x782D. -7 / 2 is -3, 0xFFFFFFFD, in the signed mode, but
// 0xFFFFFFF9 / 2 = 0x7FFFFFFC elsewhere, and -1<0 is 1 only in the signed mode. 0x1e-5 is 30 - 5 =
// 0x19, while -1e-5 is a float. 7e-46 lies below half the smallest single subnormal and rounds to
// 0, and 7.1e-46 lies above it and rounds to 1.
INSTANTIATE_TEST_SUITE_P(Forms, CommandLineAccepts,
    ::testing::Values(
        Accepted { "nothing_opens_the_window_as_designed", {}, Action::OpenWindow, {}, {} },
        Accepted { "a_value", { "0x10" }, Action::OpenWindow, {}, { 0x10 } },
        Accepted { "a_mode_alone", { "--mode", "unsigned" }, Action::OpenWindow,
            { DisplayMode::Unsigned }, {} },
        Accepted { "a_negative_value_after_the_mode", { "--mode=signed", "-1" }, Action::OpenWindow,
            { DisplayMode::Signed }, { 0xFFFFFFFF } },
        Accepted { "a_negative_value_before_the_mode", { "-2147483648", "--mode", "unsigned" },
            Action::OpenWindow, { DisplayMode::Unsigned }, { 0x80000000 } },
        Accepted {
            "a_negative_float_with_exponent", { "-1e5" }, Action::OpenWindow, {}, { 0xC7C35000 } },
        Accepted { "a_value_with_plus", { "+1.5" }, Action::OpenWindow, {}, { 0x3FC00000 } },
        Accepted { "a_value_after_the_end_of_options", { "--", "-.5" }, Action::OpenWindow, {},
            { 0xBF000000 } },
        Accepted { "the_window_reads_digits_as_hex_in_hex_mode", { "--mode", "hex", "12345678" },
            Action::OpenWindow, { DisplayMode::Hex }, { 0x12345678 } },
        Accepted { "the_window_reads_digits_as_decimal_without_a_mode", { "12345678" },
            Action::OpenWindow, {}, { 0x00BC614E } },
        Accepted { "print_several_in_every_mode", { "--print", "1", "-inf", "'A'" }, Action::Print,
            kAllModes, { 1, 0xFF800000, 0x41 } },
        Accepted { "print_in_one_mode", { "--print", "--mode", "signed", "-NaN" }, Action::Print,
            { DisplayMode::Signed }, { 0xFFC00000 } },
        Accepted { "print_in_hex_mode_reads_bare_words_as_hex",
            { "--print", "--mode", "hex", "12345678", "00000010", "1E000000", "1E5F", "1e0f",
                "0BADCAFE" },
            Action::Print, { DisplayMode::Hex },
            { 0x12345678, 0x10, 0x1E000000, 0x1E5F, 0x1E0F, 0x0BADCAFE } },
        Accepted { "print_without_a_mode_reads_a_hex_word_with_a_letter",
            { "--print", "DEADBEEF", "0BADCAFE" }, Action::Print, kAllModes,
            { 0xDEADBEEF, 0x0BADCAFE } },
        Accepted { "print_a_float_too_small_as_the_nearest_single",
            { "--print", "1e-46", "7e-46", "7.1e-46", "-1e-50" }, Action::Print, kAllModes,
            { 0, 0, 1, 0x80000000 } },
        Accepted { "mode_name_in_any_case", { "--print", "--mode", "HEX", "10" }, Action::Print,
            { DisplayMode::Hex }, { 0x10 } },
        Accepted { "mode_name_capitalised", { "--mode=Signed" }, Action::OpenWindow,
            { DisplayMode::Signed }, {} },
        Accepted { "short_options", { "-p", "-m", "unsigned", "1" }, Action::Print,
            { DisplayMode::Unsigned }, { 1 } },
        Accepted { "short_options_together", { "-pj", "-mhex", "10" }, Action::Print,
            { DisplayMode::Hex }, { 0x10 }, true },
        Accepted { "short_json_prints", { "-j", "1" }, Action::Print, kAllModes, { 1 }, true },
        Accepted { "json_prints", { "--json", "DEADBEEF" }, Action::Print, kAllModes,
            { 0xDEADBEEF }, true },
        Accepted { "width_32_is_the_default", { "--print", "-w", "32", "-1" }, Action::Print,
            kAllModes, { 0xFFFFFFFF } },
        Accepted { "width_64_reads_64_bits",
            { "--print", "--width", "64", "0xDEADBEEFCAFEBABE", "-1", "-9223372036854775808",
                "18446744073709551615", "1.5", "4.9e-324", "-nan", "'ABCDEFGH'", "4294967296" },
            Action::Print, kAllModes,
            { 0xDEADBEEFCAFEBABE, 0xFFFFFFFFFFFFFFFF, 0x8000000000000000, 0xFFFFFFFFFFFFFFFF,
                0x3FF8000000000000, 1, 0xFFF8000000000000, 0x4847464544434241, 0x100000000 },
            false, 64 },
        Accepted { "width_64_in_hex_mode", { "-pw64", "-mhex", "FFFFFFFFFFFFFFFF", "1E5" },
            Action::Print, { DisplayMode::Hex }, { 0xFFFFFFFFFFFFFFFF, 0x1E5 }, false, 64 },
        Accepted { "width_64_opens_the_window_on_64_bits",
            { "--width", "64", "--mode", "signed", "-9223372036854775808" }, Action::OpenWindow,
            { DisplayMode::Signed }, { 0x8000000000000000 }, false, 64 },
        Accepted { "width_64_opens_the_window_as_designed", { "-w64" }, Action::OpenWindow, {}, {},
            false, 64 },
        Accepted { "an_expression", { "--print", "0xDEADBEEF & 0xFF00FF00" }, Action::Print,
            kAllModes, { 0xDE00BE00 } },
        Accepted { "an_expression_of_64_bits", { "--print", "--width", "64", "1 << 40" },
            Action::Print, kAllModes, { 0x10000000000 }, false, 64 },
        Accepted { "expressions_are_signed_in_the_signed_mode",
            { "-p", "-m", "signed", "-7 / 2", "-1 >> 40" }, Action::Print, { DisplayMode::Signed },
            { 0xFFFFFFFD, 0xFFFFFFFF } },
        Accepted { "expressions_are_unsigned_in_other_modes",
            { "-p", "-m", "hex", "-7 / 2", "rol(1,4)", "-~0" }, Action::Print, { DisplayMode::Hex },
            { 0x7FFFFFFC, 0x10, 1 } },
        Accepted { "words_stay_words_and_expressions_need_an_operator",
            { "-p", "-(1 << 4)", "'A' | 'B' << 8", "'A+B'", "-1e-5", "0x1e-5", "1'000 + 1" },
            Action::Print, kAllModes, { 0xFFFFFFF0, 0x4241, 0x422B41, 0xB727C5AC, 0x19, 1001 } },
        Accepted { "a_sign_before_hex_ending_in_e_leaves_an_expression",
            { "-p", "--", "-0x1E-1", "+0xE+1", "-0xFE-0b1", "-1E-1", "+1.5E+1" }, Action::Print,
            kAllModes, { 0xFFFFFFE1, 0xF, 0xFFFFFF01, 0xBDCCCCCD, 0x41700000 } },
        Accepted { "two_signs_after_the_end_of_options", { "-p", "--", "--1", "++1", "-+1" },
            Action::Print, kAllModes, { 1, 1, 0xFFFFFFFF } },
        Accepted { "a_leading_zero_is_decimal_alone", { "-p", "0755" }, Action::Print, kAllModes,
            { 755 } },
        Accepted { "float_reads_the_float_fields_text", { "-p", "--float", "2141", "-0", "NAN" },
            Action::Print, kAllModes, { 0x4505D000, 0x80000000, 0x7FC00000 } },
        Accepted { "float_reads_the_doubles_text_with_64_bits",
            { "-p", "-w", "64", "--float", "2141", "1E+15", "-1.5E-05" }, Action::Print, kAllModes,
            { 0x40A0BA0000000000, 0x430C6BF526340000, 0xBEEF75104D551D69 }, false, 64 },
        Accepted { "chars_reads_the_characters_text_quotes_and_all",
            { "-p", "--chars", "'a'", "", "1+1", "--", "-x" }, Action::Print, kAllModes,
            { 0x276127, 0, 0x312B31, 0x782D } },
        Accepted { "bits_reads_the_bit_text",
            { "-p", "--bits",
                " 0000.0000           0000.0000           0100.0010           0100.0001" },
            Action::Print, kAllModes, { 0x4241 } },
        Accepted { "comparisons_logic_and_conditionals_are_expressions",
            { "-p", "1==1", "1!=1", "2<3", "-1<0", "1?2:3", "1&&0", "0||1" }, Action::Print,
            kAllModes, { 1, 0, 1, 0, 2, 0, 1 } },
        Accepted { "comparisons_signed_in_the_signed_mode_sar_and_sext_in_any",
            { "-p", "-m", "signed", "-1<0", "sar(-8, 1)", "sext(0xFF, 8)" }, Action::Print,
            { DisplayMode::Signed }, { 1, 0xFFFFFFFC, 0xFFFFFFFF } },
        Accepted { "help_wins_over_values", { "--help", "bad" }, Action::ShowHelp, {}, {} },
        Accepted { "version", { "--version" }, Action::ShowVersion, {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// One refused command line and a part its message must contain, matched as a substring, so reason
// may be only the middle or end of the message.
struct Refused
{
    const char* name;
    QStringList arguments;
    const char* reason;
};

class CommandLineRefuses : public ::testing::TestWithParam<Refused>
{ };

// Every refusal ends with this pointer to the help, after its cause.
constexpr QStringView kSeeHelp = u"; see tallyvex --help\n";

// Runs for every suite of Refused cases: plain mistakes, expression errors, and words with two
// readings, such as 1E000000 (hex or a float) or 0B10 in hex mode (hex 0x0B10 or binary 0x2).
TEST_P(CommandLineRefuses, InOneShortLineThatSaysWhy)
{
    const CommandLine commandLine = Read(GetParam().arguments);
    EXPECT_EQ(commandLine.action, Action::Refuse);
    const QString message = commandLine.message;
    EXPECT_TRUE(message.startsWith(QStringLiteral("tallyvex: "))) << message.toStdString();
    // Because reason is a substring, a case may check only the part it is about, such as a
    // position counted from 1. In "0xFF & FF00", FF00 begins at character 8. 1000 opening brackets
    // fail at character 201, one past the nesting of 200, and 100000 of them fail at character
    // 32768, one past the longest text.
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
    // Exactly one line break, the final one: a line break or tab inside a value must show as
    // U+FFFD, as the cases with them expect.
    EXPECT_EQ(message.count(u'\n'), 1);
    EXPECT_TRUE(message.endsWith(kSeeHelp)) << message.toStdString();
    // The cause alone, without the tail, is at most 120 characters; long values and names are cut
    // to fifteen characters and an ellipsis to stay inside it.
    EXPECT_LE(message.size() - kSeeHelp.size(), 120) << message.toStdString();
    // A refused line yields no values, even when some of them were good.
    EXPECT_TRUE(commandLine.values.empty());
}

// A hundred thousand digits, far beyond any width, to show that values and option names are
// shortened in the message.
const QString kLongValue(100000, u'7');

// Worked cases: "--" followed by kLongValue shows as "--" and thirteen sevens, fifteen characters,
// then an ellipsis. -DEADBEEFG is read as short options, so only the first, -D, is named. Mode
// names ignore case, yet the long s and the dotless i are not taken as s and i. -0xDEADBEEF is
// shown at the command line's width: 0x21524111 at 32 bits and 0xFFFFFFFF21524111 at 64. At 64
// bits the two readings of -12345678 in hex mode are too long for the line, so the message stops
// at "; see".
INSTANTIATE_TEST_SUITE_P(Mistakes, CommandLineRefuses,
    ::testing::Values(
        Refused { "unknown_option", { "--frobnicate" }, "option \"--frobnicate\" is unknown" },
        Refused {
            "unknown_short_options_name_the_first", { "-DEADBEEFG" }, "option \"-D\" is unknown" },
        Refused { "long_unknown_option_is_shortened", { "--" + kLongValue },
            "option \"--7777777777777\u2026\" is unknown" },
        Refused { "unknown_mode", { "--mode", "octal", "1" },
            "MODE \"octal\" is unknown; the mode is hex, unsigned or signed" },
        Refused { "long_unknown_mode_is_shortened", { "--mode", kLongValue },
            "MODE \"777777777777777\u2026\" is unknown" },
        Refused { "mode_without_its_name", { "--mode" }, "missing value after '--mode'" },
        Refused { "value_out_of_range", { "4294967296" }, "VALUE \"4294967296\" is out of range" },
        Refused { "long_value_is_shortened", { kLongValue },
            "VALUE \"777777777777777\u2026\" is out of range" },
        Refused { "long_word_of_letters_is_shortened", { QString(100000, u'x') },
            "VALUE \"xxxxxxxxxxxxxxx\u2026\" is not a VALUE" },
        Refused { "value_of_33_bits", { "0x1FFFFFFFF" }, "has more than 32 bits" },
        Refused { "one_bad_value_among_good_ones", { "--print", "1", "-1e99", "3" },
            "VALUE \"-1e99\" is beyond the range of a single-precision float" },
        Refused { "value_with_a_line_break_stays_on_one_line", { "1\n2" },
            "VALUE \"1\uFFFD2\" is not a VALUE" },
        Refused { "mode_with_a_tab", { "--mode", "hex\t" }, "MODE \"hex\uFFFD\" is unknown" },
        Refused { "mode_name_with_a_long_s", { "--mode", "\u017Figned" },
            "MODE \"\u017Figned\" is unknown" },
        Refused { "mode_name_with_a_dotless_i", { "--mode", "s\u0131gned" },
            "MODE \"s\u0131gned\" is unknown" },
        Refused { "characters_outside_the_set", { "'\u4E2D'" }, "outside the character set" },
        Refused { "two_values_for_the_window", { "1", "2" }, "the window opens on one VALUE" },
        Refused { "print_without_a_value", { "--print" }, "--print needs a VALUE" },
        Refused { "unknown_width", { "--print", "--width", "16", "1" },
            "WIDTH \"16\" is unknown; the width is 32 or 64" },
        Refused { "unknown_width_for_the_window", { "--width", "128" },
            "WIDTH \"128\" is unknown; the width is 32 or 64" },
        Refused { "value_of_65_bits", { "-p", "-w", "64", "0x1FFFFFFFFFFFFFFFF" },
            "has more than 64 bits" },
        Refused { "value_out_of_range_of_64_bits", { "-p", "-w", "64", "18446744073709551616" },
            "VALUE \"184467440737095\u2026\" is out of range" },
        Refused { "below_the_most_negative_64_bits", { "-p", "-w", "64", "-9223372036854775809" },
            "is out of range" },
        Refused { "nine_characters_in_64_bits", { "-p", "-w", "64", "'ABCDEFGHI'" },
            "holds more than eight characters" },
        Refused { "negative_hex_with_64_bits", { "-p", "-w", "64", "-DEADBEEF" },
            "VALUE \"-DEADBEEF\" has a sign, but hex takes none: -0xDEADBEEF is "
            "0xFFFFFFFF21524111" },
        Refused { "two_readings_of_64_bits_too_long_for_the_line",
            { "-p", "-w", "64", "-m", "hex", "-12345678" },
            "VALUE \"-12345678\" has a sign, but hex takes none; see" },
        Refused { "beyond_the_largest_double", { "-p", "-w", "64", "-1e309" },
            "VALUE \"-1e309\" is beyond the range of a double-precision float" },
        Refused { "a_value_of_two_minus_signs_without_the_end_of_options", { "--1" },
            "option \"--1\" is unknown; a VALUE starting with -- needs -- before it" },
        Refused { "a_long_option_of_one_letter", { "--x" }, "option \"--x\" is unknown; see" },
        Refused { "a_stray_quote_names_chars", { "-p", "'a" },
            "VALUE \"'a\" has a ' that neither joins digits nor is closed; give --chars" },
        Refused { "a_stray_quote_in_an_expression", { "-p", "a' + 1" }, "give --chars" },
        Refused { "a_stray_quote_in_a_long_value_keeps_the_line_short",
            { "-p", "abcdefghijklmnopqrstuvwxyz'" }, "give --chars" },
        Refused { "float_text_the_field_reads_as_zero_by_failure", { "-p", "--float", "2141x" },
            "VALUE \"2141x\" is no single that the float field reads" },
        Refused { "float_text_beyond_the_double", { "-p", "-w", "64", "--float", "1E+309" },
            "is no double that the float field reads" },
        Refused { "float_is_no_expression", { "-p", "--float", "1 + 1" },
            "is no single that the float field reads" },
        Refused { "chars_beyond_the_width", { "-p", "--chars", "ABCDE" },
            "VALUE \"ABCDE\" holds more than four characters" },
        Refused { "bits_short_of_the_width", { "-p", "--bits", "0b101" },
            "holds a character other than 0, 1, a point and a blank" },
        Refused { "two_views", { "-p", "--float", "--chars", "1" },
            "--float and --chars name different views of a VALUE: give one" }),
    [](const auto& info) { return std::string(info.param.name); });

// An expression's error says where it is, counting from 1.
INSTANTIATE_TEST_SUITE_P(Expressions, CommandLineRefuses,
    ::testing::Values(
        Refused { "unknown_name", { "--print", "0xFF & FF00" },
            "VALUE \"0xFF & FF00\" at character 8: unknown name FF00 (write 0xFF00)" },
        Refused { "division_by_zero", { "1 / (2 - 2)" },
            "VALUE \"1 / (2 - 2)\" at character 3: division by zero" },
        Refused { "no_current_value", { "-p", "x + 1" }, "at character 1: unknown name x" },
        Refused { "float_arithmetic", { "-p", "-w", "64", "1.5 * 2" },
            "at character 5: float arithmetic is not supported" },
        Refused { "leading_zero", { "-p", "0755 & 7" },
            "at character 1: has a leading zero, and octal is not read (write 755)" },
        Refused { "power", { "-p", "2**8" },
            "VALUE \"2**8\" at character 2: no power operator; write 1 << n for powers of two" },
        Refused { "colon_without_question_mark", { "-p", "1:2" },
            "at character 2: unexpected character : (no ? before it)" },
        Refused {
            "deep_nesting", { QString(1000, u'(') }, "at character 201: nests deeper than 200" },
        Refused { "long_expression", { QString(100000, u'(') },
            "VALUE \"(((((((((((((((\u2026\" at character 32768: text longer than 32767 "
            "characters" }),
    [](const auto& info) { return std::string(info.param.name); });

// Words that could be read as two numbers are refused, naming both.
INSTANTIATE_TEST_SUITE_P(TwoReadings, CommandLineRefuses,
    ::testing::Values(
        Refused { "hex_or_float", { "--print", "1E000000" },
            "VALUE \"1E000000\" is hex or a float: write 0x1E000000 or --mode hex for the "
            "hex, 1.0E000000 for the float" },
        Refused { "hex_or_float_with_suffix", { "--print", "1E5F" },
            "write 0x1E5F or --mode hex for the hex, 1.0E5F for the float" },
        Refused { "hex_or_float_beyond_the_float_range", { "--print", "3E800000" },
            "write 0x3E800000 or --mode hex for the hex, 3.0E800000 for the float" },
        Refused { "hex_or_float_in_a_decimal_mode", { "--mode", "unsigned", "1E5" },
            "VALUE \"1E5\" is hex or a float" },
        Refused { "hex_or_float_of_ten_characters", { "--print", "12345678E9" },
            "write 0x12345678E9 or --mode hex for the hex, 12345678.0E9 for the float" },
        Refused { "hex_or_binary_in_hex_mode", { "--print", "--mode", "hex", "0B10" },
            "VALUE \"0B10\" is hex or binary: write 0x0B10 for the hex, 0x2 for the "
            "binary" },
        Refused { "negative_hex_gets_the_value_readers_message", { "-DEADBEEF" },
            "VALUE \"-DEADBEEF\" has a sign, but hex takes none: -0xDEADBEEF is "
            "0x21524111" },
        Refused { "negative_hex_after_print", { "--print", "-deadbeef" },
            "VALUE \"-deadbeef\" has a sign, but hex takes none" },
        Refused { "negative_digits_in_hex_mode", { "-m", "hex", "-12345678" },
            "VALUE \"-12345678\" has a sign, but hex takes none: -0x12345678 is "
            "0xEDCBA988, -12345678 is 0xFF439EB2" },
        Refused { "negative_zero_padded_digits_in_hex_mode", { "-m", "hex", "-0012345678" },
            "-0x0012345678 is 0xEDCBA988, -0012345678 is 0xFF439EB2" }),
    [](const auto& info) { return std::string(info.param.name); });

// A float below the smallest single rounds to zero or the nearest subnormal and is never refused
// as out of range; 1e-99999 has an exponent far past any float's, and 0.1e-45 is 1e-46 written
// another way.
TEST(CommandLine, NeverCallsAFloatTooSmallBeyondTheRange)
{
    for (const char* tiny : { "1e-46", "7e-46", "-1e-50", "1e-99999", "0.1e-45" }) {
        const CommandLine commandLine = Read({ "--print", tiny });
        EXPECT_EQ(commandLine.action, Action::Print) << commandLine.message.toStdString();
    }
}

// The help must name the usage, every option and the examples of how a value is read.
TEST(CommandLine, HelpNamesTheProgramEveryOptionAndHowAValueIsRead)
{
    const QString help = Read({ "--help" }).message;
    for (const char* part : { "Usage: tallyvex [--mode MODE] [--width WIDTH] [VALUE]",
             "-p, --print", "-j, --json", "-m, --mode <MODE>", "-w, --width <WIDTH>",
             "-v, --version", "0x1F, 0b1010", "'ABCD'", "DEADBEEF", "12345678", "showing 00BC614E",
             "write 0x1E5", "1.0E5", "0x0B10", "1e-50 is 0", "--width 64", "18446744073709551615",
             "--float", "--chars", "--bits", "0755", "tallyvex -- --1", "Exit status" })
        EXPECT_TRUE(help.contains(QLatin1StringView(part))) << part << "\n" << help.toStdString();
    // Each line must be at most 80 characters; the help's trailing line break leaves an empty last
    // piece, which passes.
    for (const QString& line : help.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

// The help's expressions appear in single quotes, so each stays one argument with its blanks and
// operators.
TEST(CommandLine, HelpShowsAnExpression)
{
    const QString help = Read({ "--help" }).message;
    for (const char* part : { "'0xDEADBEEF & 0xFF00FF00'", "'1 << 40'", "--mode signed" })
        EXPECT_TRUE(help.contains(QLatin1StringView(part))) << part;
}

TEST(CommandLine, VersionIsTheProgramsNameAndVersion)
{
    // TALLYVEX_VERSION is joined to the literals at compile time, so it must expand to a string
    // literal; the message ends in a line break like the others.
    EXPECT_EQ(Read({ "--version" }).message, QStringLiteral("tallyvex " TALLYVEX_VERSION "\n"));
}

// Each value's text is kept exactly as typed, sign and underscore included, beside the pattern
// read from it.
TEST(CommandLine, KeepsEachValueAsGiven)
{
    const CommandLine given = Read({ "--print", "-1", "0xdead_beef", "+1" });
    ASSERT_EQ(given.values.size(), 3u);
    EXPECT_EQ(given.values[0].text, QStringLiteral("-1"));
    EXPECT_EQ(given.values[1].text, QStringLiteral("0xdead_beef"));
    EXPECT_EQ(given.values[2].text, QStringLiteral("+1"));
}

// One environment: the X11 display, the Wayland display and the platform list, passed with the
// runtime folder in the order HasAWindowDisplay's argument takes them.
struct DisplayCase
{
    const char* name;
    const char* display;
    const char* waylandDisplay;
    const char* platform;
    // Whether a window can open. In the platform list, several platforms joined by ';' are
    // alternatives, and one that can open is enough.
    bool hasOne;
    // XDG_RUNTIME_DIR, where a Wayland socket named without a path is.
    const char* runtimeFolder = "/run/user/1000";
};

class WindowDisplay : public ::testing::TestWithParam<DisplayCase>
{ };

TEST_P(WindowDisplay, IsFoundByTheEnvironment)
{
    const DisplayCase& given = GetParam();
    EXPECT_EQ(HasAWindowDisplay(
                  { QString::fromUtf8(given.display), QString::fromUtf8(given.waylandDisplay),
                      QString::fromUtf8(given.platform), QString::fromUtf8(given.runtimeFolder) }),
        given.hasOne);
}

// Worked cases: an X11 platform needs an X11 display and a Wayland platform a Wayland display, and
// the other kind does not stand in for it. offscreen, minimal and vnc need no server, and vnc with
// options after ':' is still vnc. In xcb;linuxfb the frame buffer is enough without a server. A
// Wayland socket named without a slash is looked for in the runtime folder and is not found
// without one, while a socket given as an absolute path needs no runtime folder.
INSTANTIATE_TEST_SUITE_P(Environments, WindowDisplay,
    ::testing::Values(DisplayCase { "nothing", "", "", "", false },
        DisplayCase { "x11", ":0", "", "", true },
        DisplayCase { "wayland", "", "wayland-0", "", true },
        DisplayCase { "x11_asked_for_without_a_server", "", "", "xcb", false },
        DisplayCase { "wayland_asked_for_without_a_server", "", "", "wayland-egl", false },
        DisplayCase { "either_server_without_one", "", "", "wayland;xcb", false },
        DisplayCase { "offscreen", "", "", "offscreen", true },
        DisplayCase { "minimal", "", "", "minimal", true },
        DisplayCase { "vnc_with_options", "", "", "vnc:size=800x600", true },
        DisplayCase { "a_server_or_the_frame_buffer", "", "", "xcb;linuxfb", true },
        DisplayCase { "x11_asked_for_with_a_server", ":1", "", "xcb", true },
        DisplayCase { "x11_asked_for_with_only_wayland", "", "wayland-0", "xcb", false },
        DisplayCase { "wayland_asked_for_with_only_x11", ":0", "", "wayland", false },
        DisplayCase { "wayland_asked_for_with_its_server", "", "wayland-0", "wayland", true },
        DisplayCase { "either_server_with_x11", ":0", "", "wayland;xcb", true },
        DisplayCase { "wayland_socket_without_a_runtime_folder", "", "wayland-0", "", false, "" },
        DisplayCase {
            "wayland_socket_at_a_path_without_a_runtime_folder", "", "/tmp/w-0", "", true, "" },
        DisplayCase { "x11_with_a_wayland_socket_without_a_runtime_folder", ":0", "wayland-0",
            "wayland;xcb", true, "" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallyvex
