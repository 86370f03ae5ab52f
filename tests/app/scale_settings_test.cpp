// Which values of the scale variables the window can be drawn at, read as the toolkit reads
// them, and the line that says one is ignored.

#include "app/scale_settings.h"
#include "case_names.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

// One row of the scale table: the form says how the text is read (one factor, a list of per-screen
// factors, or a DPI), and the expected problem is compared with what ScaleProblem gives back.
struct ScaleCase
{
    // Becomes the case's test name through NamedAfterDescription, so rows need distinct
    // descriptions once their punctuation has turned to '_'.
    const char* name;
    ScaleForm form;
    // The value exactly as the variable holds it, leading and trailing blanks included, as in "
    // +1.5\t".
    const char* text;
    // The reason it is ignored, or empty where it is used.
    const char* problem;
};

// For a lone factor or DPI, the expected problem is this bare reason; a per-screen list instead
// quotes the refused entry before it, as the screens rows show.
constexpr const char* kNotAScale = "not a scale from 0.25 to 8";
constexpr const char* kNotADpi = "not a DPI from 24 to 768";

// Bounds are tried on both sides: 0.25 and 8 pass while 0.24 and 8.01 fail, and 24 and 768 pass as
// DPI. A DPI takes C-style prefixes, so "0x60" and "0140" both read as 96 and "01400" reads as 768
// and passes, while "027" reads as 23 and fails. Empty text, a trailing ';' and an empty factor
// after '=' all pass.
const ScaleCase ScaleCases[] = {
    { "factor: one", ScaleForm::Factor, "1", "" },
    { "factor: the smallest", ScaleForm::Factor, "0.25", "" },
    { "factor: the largest", ScaleForm::Factor, "8", "" },
    { "factor: a fraction with an exponent", ScaleForm::Factor, "15e-1", "" },
    { "factor: with a plus and spaces", ScaleForm::Factor, " +1.5\t", "" },
    { "factor: empty, which the toolkit ignores too", ScaleForm::Factor, "", "" },
    { "factor: spaces alone", ScaleForm::Factor, "  ", "" },
    { "factor: zero", ScaleForm::Factor, "0", kNotAScale },
    { "factor: negative", ScaleForm::Factor, "-1", kNotAScale },
    { "factor: just below the smallest", ScaleForm::Factor, "0.24", kNotAScale },
    { "factor: just above the largest", ScaleForm::Factor, "8.01", kNotAScale },
    { "factor: a hundred", ScaleForm::Factor, "100", kNotAScale },
    { "factor: nan", ScaleForm::Factor, "nan", kNotAScale },
    { "factor: infinity", ScaleForm::Factor, "inf", kNotAScale },
    { "factor: beyond a double", ScaleForm::Factor, "1e400", kNotAScale },
    { "factor: a decimal comma", ScaleForm::Factor, "1,5", kNotAScale },
    { "factor: a word", ScaleForm::Factor, "large", kNotAScale },
    { "factor: two signs", ScaleForm::Factor, "+-2", kNotAScale },
    { "factor: a number and more", ScaleForm::Factor, "2x", kNotAScale },
    { "screens: in order", ScaleForm::ScreenFactors, "1;2;1.5", "" },
    { "screens: by name", ScaleForm::ScreenFactors, "HDMI-1=2;eDP-1=1.25", "" },
    { "screens: a name with an equals sign", ScaleForm::ScreenFactors, "a=b=2", "" },
    { "screens: a trailing separator", ScaleForm::ScreenFactors, "2;", "" },
    { "screens: an empty factor", ScaleForm::ScreenFactors, "HDMI-1=", "" },
    { "screens: one of a hundred", ScaleForm::ScreenFactors, "1;100",
        "\"100\" is not a scale from 0.25 to 8" },
    { "screens: a name's nan", ScaleForm::ScreenFactors, "HDMI-1=2;DP-1=nan",
        "\"nan\" is not a scale from 0.25 to 8" },
    { "screens: a zero", ScaleForm::ScreenFactors, " 0 ", "\"0\" is not a scale from 0.25 to 8" },
    { "dpi: the base", ScaleForm::Dpi, "96", "" },
    { "dpi: the smallest", ScaleForm::Dpi, "24", "" },
    { "dpi: the largest", ScaleForm::Dpi, "768", "" },
    { "dpi: hex, as the toolkit reads it", ScaleForm::Dpi, "0x60", "" },
    { "dpi: octal, as the toolkit reads it", ScaleForm::Dpi, "0140", "" },
    { "dpi: with a plus and spaces", ScaleForm::Dpi, " +144 ", "" },
    { "dpi: ten thousand", ScaleForm::Dpi, "10000", kNotADpi },
    { "dpi: ten thousand in hex", ScaleForm::Dpi, "0x2710", kNotADpi },
    { "dpi: octal that would be too large in decimal", ScaleForm::Dpi, "01400", "" },
    { "dpi: octal that is too small", ScaleForm::Dpi, "027", kNotADpi },
    { "dpi: not octal", ScaleForm::Dpi, "099", kNotADpi },
    { "dpi: zero", ScaleForm::Dpi, "0", kNotADpi },
    { "dpi: negative", ScaleForm::Dpi, "-96", kNotADpi },
    { "dpi: a fraction", ScaleForm::Dpi, "96.5", kNotADpi },
    { "dpi: beyond any integer", ScaleForm::Dpi, "99999999999999999999", kNotADpi },
    { "dpi: hex without digits", ScaleForm::Dpi, "0x", kNotADpi },
};

class ScaleSetting : public ::testing::TestWithParam<ScaleCase>
{ };

TEST_P(ScaleSetting, IsUsedOnlyInTheUsableRange)
{
    const ScaleCase& c = GetParam();
    // ScaleProblem's result goes through value_or(""), so a value it accepts, for which no problem
    // comes back, matches a row whose problem is "".
    EXPECT_EQ(ScaleProblem(c.form, c.text).value_or(""), c.problem);
}

// Each case is named after its row; "factor: one" becomes "factor__one" because both the colon and
// the space turn into '_'.
INSTANTIATE_TEST_SUITE_P(
    Values, ScaleSetting, ::testing::ValuesIn(ScaleCases), testing::NamedAfterDescription());

TEST(IgnoredScaleLine, IsOneShortLineWhateverTheValue)
{
    // The line is "tallyvex: ignoring ", the variable, '=', the value, ": ", the reason and a
    // newline; a short printable value appears unchanged.
    EXPECT_EQ(IgnoredScaleLine("QT_SCALE_FACTOR", "nan", kNotAScale),
        "tallyvex: ignoring QT_SCALE_FACTOR=nan: not a scale from 0.25 to 8\n");
    // Cut within a character, and a line break inside.
    const std::string value = std::string(30, '9') + "\xC3\xA9\xC3\xA9" + "\n2";
    // Only the 30 nines are kept, and one ellipsis stands for everything after them, so neither
    // the two-byte characters nor the line break reach the line.
    EXPECT_EQ(IgnoredScaleLine("QT_SCALE_FACTOR", value, kNotAScale),
        "tallyvex: ignoring QT_SCALE_FACTOR=" + std::string(30, '9') + "\u2026: " + kNotAScale
            + "\n");
    // A short value is not cut; its line break and DEL byte each become U+FFFD, so the message
    // stays on one line.
    EXPECT_EQ(IgnoredScaleLine("QT_FONT_DPI", "9\n6\x7F", kNotADpi),
        "tallyvex: ignoring QT_FONT_DPI=9\uFFFD6\uFFFD: not a DPI from 24 to 768\n");
}

// Because "1" passes, the second entry is the one reported, and its 1000 sevens are quoted as only
// 31 followed by an ellipsis inside the quotes.
TEST(ScaleProblem, QuotesALongFactorShort)
{
    const std::string factors = "1;" + std::string(1000, '7');
    const std::string problem = ScaleProblem(ScaleForm::ScreenFactors, factors).value_or("");
    EXPECT_EQ(problem, '"' + std::string(31, '7') + "\u2026\" is " + kNotAScale);
}

} // namespace
} // namespace tallyvex
