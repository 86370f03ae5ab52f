// The named formats' ends and special values, the neighbours' rules at zero and at the largest
// finite value, and the readers' edges: ties at the top, underflow, absurd exponents and texts
// that are not numbers.

#include "logic/value/float_format.h"
#include "logic/value/float_pattern.h"
#include "logic/value/float_reading.h"
#include "logic/value/float_text.h"

#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

// Table-driven checks of the named formats and a few made-up ones. Each row struct pairs a format
// with a pattern or a text and the results expected for it. One parameterised test runs over each
// table, and each instantiation names its cases after the row's name field. The tables cover the
// three writers, classification, the up and down neighbours, and the decimal and hex readers. Read
// decides which reader gets a text, and a last test feeds both readers texts of up to a million
// digits.
struct TextRow
{
    const char* name;
    FloatFormat format;
    std::uint64_t pattern;
    const char* shortest;
    const char* exact;
    // The exact and hex texts that are expected; rows for infinity and NaN leave exact empty.
    const char* hex;
};

class FloatTexts : public testing::TestWithParam<TextRow>
{ };

// A single row checks all three writers, so each row states every text of its pattern.
TEST_P(FloatTexts, WritesEachText)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(ShortestText(row.format, row.pattern), row.shortest);
    EXPECT_EQ(ExactDecimalText(row.format, row.pattern), row.exact);
    EXPECT_EQ(HexFloatText(row.format, row.pattern), row.hex);
}

// Hex writes a subnormal as 0x0.<fraction>p<smallest normal exponent>, with the fraction field
// shifted left to fill whole hex digits. For example, binary16's 10-bit field 1 becomes 0x004 at
// p-14, and E4M3's 3-bit field 1 becomes 0x2 at p-6. The TensorFloat-32 pattern 0x1FC01 is one
// (0x1FC00) plus a step of 2^-10, which gives 1.0009765625.
const TextRow kTextRows[] = {
    { "binary16_one", kBinary16, 0x3C00, "1e+00", "1", "0x1p+0" },
    { "binary16_a_third", kBinary16, 0x3555, "3.333e-01", "0.333251953125", "0x1.554p-2" },
    { "binary16_smallest_subnormal", kBinary16, 0x0001, "6e-08", "5.9604644775390625E-08",
        "0x0.004p-14" },
    { "binary16_largest", kBinary16, 0x7BFF, "6.55e+04", "65504", "0x1.ffcp+15" },
    { "binary16_negative_zero", kBinary16, 0x8000, "-0e+00", "-0", "-0x0p+0" },
    { "binary16_negative_infinity", kBinary16, 0xFC00, "-inf", "", "-inf" },
    { "bfloat16_largest", kBfloat16, 0x7F7F, "3.39e+38",
        "3.3895313892515354759047080037148786688E+38", "0x1.fep+127" },
    { "tf32_one_and_an_ulp", kTensorFloat32, 0x1FC01, "1.001e+00", "1.0009765625", "0x1.004p+0" },
    // OCP 8-bit: E4M3's largest is 448 and its all-ones pattern NaN; ties at 432 and 464 both
    // go to 448, so the nearer of 440 and 450 is the shortest. E5M2's tie at 61440 goes beyond
    // 57344, but 60000 is below it.
    { "fp8_e4m3_largest", kFp8E4M3, 0x7E, "4.5e+02", "448", "0x1.cp+8" },
    { "fp8_e4m3_nan", kFp8E4M3, 0x7F, "nan", "", "nan" },
    { "fp8_e4m3_negative_nan", kFp8E4M3, 0xFF, "-nan", "", "-nan" },
    { "fp8_e4m3_smallest_subnormal", kFp8E4M3, 0x01, "2e-03", "0.001953125", "0x0.2p-6" },
    { "fp8_e5m2_largest", kFp8E5M2, 0x7B, "6e+04", "57344", "0x1.cp+15" },
    { "fp8_e5m2_infinity", kFp8E5M2, 0x7C, "inf", "", "inf" },
    { "fp8_e5m2_smallest_subnormal", kFp8E5M2, 0x01, "2e-05", "1.52587890625E-05", "0x0.4p-14" },
    // OCP 6-bit: every pattern is a number. 30 is the tie above 28 and goes beyond it.
    { "fp6_e3m2_largest", kFp6E3M2, 0x1F, "2.8e+01", "28", "0x1.cp+4" },
    { "fp6_e3m2_negative_largest", kFp6E3M2, 0x3F, "-2.8e+01", "-28", "-0x1.cp+4" },
    { "fp6_e3m2_smallest_subnormal", kFp6E3M2, 0x01, "6e-02", "0.0625", "0x0.4p-2" },
    { "fp6_e2m3_largest", kFp6E2M3, 0x1F, "7.5e+00", "7.5", "0x1.ep+2" },
    { "fp6_e2m3_smallest_subnormal", kFp6E2M3, 0x01, "1e-01", "0.125", "0x0.2p+0" },
    { "binary64_smallest_subnormal", kBinary64, 1, "5e-324",
        "4.940656458412465441765687928682213723650598026143247644255856825006755072702087518652998"
        "363616359923797965646954457177309266567103559397963987747960107818781263007131903114045"
        "278458171678489821036887186360569987307230500063874091535649843873124733972731696151400"
        "317153853980741262385655911710266585566867681870395603106249319452715914924553293054565"
        "444011274801297099995419319894090804165633245247571478690147267801593552386115501348035"
        "264934720193790268107107491703332226844753335720832431936092382893458368060106011506169"
        "809753078342277318329247904982524730776375927247874656084778203734469699533647017972677"
        "717585125660551199131504891101451037862738167250955837389733598993664809941164205702637"
        "090279242767544565229087538682506419718265533447265625E-324",
        "0x0.0000000000001p-1022" },
};

INSTANTIATE_TEST_SUITE_P(NamedFormats, FloatTexts, testing::ValuesIn(kTextRows),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloatFormats, OcpLargestValuesAndSpecialPatterns)
{
    // E4M3 stops one below its all-ones NaN pattern, E5M2 stops below its all-ones exponent field,
    // and both 6-bit formats reach their all-ones magnitude 0x1F.
    EXPECT_EQ(kFp8E4M3.LargestFinite(), 0x7Eu);
    EXPECT_EQ(kFp8E5M2.LargestFinite(), 0x7Bu);
    EXPECT_EQ(kFp6E3M2.LargestFinite(), 0x1Fu);
    EXPECT_EQ(kFp6E2M3.LargestFinite(), 0x1Fu);
    EXPECT_EQ(kTensorFloat32.LargestFinite(), 0x3FBFFu);
    for (const FloatFormat& format : { kBinary16, kBfloat16, kTensorFloat32, kFp8E4M3, kFp8E5M2,
             kFp6E3M2, kFp6E2M3, kBinary32, kBinary64 })
        EXPECT_TRUE(format.IsValid());
    // 1 + 5 + 11 bits make 17, more than the 16 given.
    EXPECT_FALSE((FloatFormat { 16, 5, 11, SpecialValues::Ieee }.IsValid()));
    // 65 bits do not fit the 64-bit pattern.
    EXPECT_FALSE((FloatFormat { 65, 11, 53, SpecialValues::Ieee }.IsValid()));
    EXPECT_FALSE((FloatFormat { 1, 0, 0, SpecialValues::FiniteOnly }.IsValid()));
}

struct ClassRow
{
    const char* name;
    FloatFormat format;
    std::uint64_t pattern;
    FloatClass kind;
    bool negative;
};

class FloatClasses : public testing::TestWithParam<ClassRow>
{ };

TEST_P(FloatClasses, FollowTheFormatsRule)
{
    const ClassRow& row = GetParam();
    const FloatKind kind = Classify(row.format, row.pattern);
    EXPECT_EQ(kind.kind, row.kind);
    EXPECT_EQ(kind.negative, row.negative);
}

// The sign is the top bit of the format's width, not of the 64-bit word: 0xFC01 is a negative
// binary16 NaN and 0xFF a negative E4M3 NaN. The bits_above_the_width row shows that 0x100 in an
// 8-bit format classifies as positive zero. E4M3's exponent field of all ones (0x78) is still a
// normal number.
const ClassRow kClassRows[] = {
    { "binary16_infinity", kBinary16, 0x7C00, FloatClass::Infinity, false },
    { "binary16_quiet_nan", kBinary16, 0x7E00, FloatClass::NaN, false },
    { "binary16_signalling_nan", kBinary16, 0xFC01, FloatClass::NaN, true },
    { "binary16_subnormal", kBinary16, 0x03FF, FloatClass::Subnormal, false },
    { "binary16_smallest_normal", kBinary16, 0x0400, FloatClass::Normal, false },
    { "binary16_negative_zero", kBinary16, 0x8000, FloatClass::Zero, true },
    { "tf32_negative_infinity", kTensorFloat32, 0x7FC00, FloatClass::Infinity, true },
    { "fp8_e4m3_all_ones_exponent_is_a_number", kFp8E4M3, 0x78, FloatClass::Normal, false },
    { "fp8_e4m3_nan", kFp8E4M3, 0x7F, FloatClass::NaN, false },
    { "fp8_e4m3_negative_nan", kFp8E4M3, 0xFF, FloatClass::NaN, true },
    { "fp8_e5m2_infinity", kFp8E5M2, 0x7C, FloatClass::Infinity, false },
    { "fp8_e5m2_nan", kFp8E5M2, 0xFD, FloatClass::NaN, true },
    { "fp6_e3m2_all_ones_is_a_number", kFp6E3M2, 0x3F, FloatClass::Normal, true },
    { "fp6_e2m3_subnormal", kFp6E2M3, 0x07, FloatClass::Subnormal, false },
    { "bits_above_the_width_ignored", kFp8E4M3, 0x100, FloatClass::Zero, false },
    { "binary64_nan", kBinary64, 0xFFF8000000000000, FloatClass::NaN, true },
};

INSTANTIATE_TEST_SUITE_P(NamedFormats, FloatClasses, testing::ValuesIn(kClassRows),
    [](const auto& info) { return std::string(info.param.name); });

struct NeighbourRow
{
    const char* name;
    FloatFormat format;
    std::uint64_t pattern;
    std::uint64_t up;
    std::uint64_t down;
};

class FloatNeighbours : public testing::TestWithParam<NeighbourRow>
{ };

TEST_P(FloatNeighbours, StepAsTheFormatAllows)
{
    const NeighbourRow& row = GetParam();
    EXPECT_EQ(NextUp(row.format, row.pattern), row.up);
    EXPECT_EQ(NextDown(row.format, row.pattern), row.down);
}

// Both zeros step up to the smallest positive subnormal and down to the smallest negative one.
// Stepping up from -0x0001 gives negative zero, 0x8000. Formats without infinity stay at their
// largest value in its own direction, and E5M2 steps from 0x7B to its infinity 0x7C. A NaN comes
// back unchanged. Infinity stays put going outward and steps to the largest finite value going
// inward.
const NeighbourRow kNeighbourRows[] = {
    { "binary16_zero", kBinary16, 0x0000, 0x0001, 0x8001 },
    { "binary16_negative_zero", kBinary16, 0x8000, 0x0001, 0x8001 },
    { "binary16_negative_smallest_to_negative_zero", kBinary16, 0x8001, 0x8000, 0x8002 },
    { "binary16_subnormal_to_normal", kBinary16, 0x03FF, 0x0400, 0x03FE },
    { "binary16_largest_to_infinity", kBinary16, 0x7BFF, 0x7C00, 0x7BFE },
    { "binary16_infinity_stays", kBinary16, 0x7C00, 0x7C00, 0x7BFF },
    { "binary16_negative_infinity", kBinary16, 0xFC00, 0xFBFF, 0xFC00 },
    { "binary16_nan_stays", kBinary16, 0x7E01, 0x7E01, 0x7E01 },
    { "fp8_e4m3_largest_saturates", kFp8E4M3, 0x7E, 0x7E, 0x7D },
    { "fp8_e4m3_negative_largest_saturates", kFp8E4M3, 0xFE, 0xFD, 0xFE },
    { "fp8_e4m3_nan_stays", kFp8E4M3, 0x7F, 0x7F, 0x7F },
    { "fp8_e5m2_largest_to_infinity", kFp8E5M2, 0x7B, 0x7C, 0x7A },
    { "fp6_e3m2_largest_saturates", kFp6E3M2, 0x1F, 0x1F, 0x1E },
    { "fp6_e2m3_negative_largest_saturates", kFp6E2M3, 0x3F, 0x3E, 0x3F },
    { "binary64_largest_to_infinity", kBinary64, 0x7FEFFFFFFFFFFFFF, 0x7FF0000000000000,
        0x7FEFFFFFFFFFFFFE },
};

INSTANTIATE_TEST_SUITE_P(NamedFormats, FloatNeighbours, testing::ValuesIn(kNeighbourRows),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloatValues, DecodeAndUlpFromTheFields)
{
    // Decode returns the sign, an integer significand and a power of two, and returns nothing for
    // a NaN.
    const std::optional<ExactValue> largest = Decode(kFp6E2M3, 0x1F);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->significand, 15u); // 7.5 = 15 * 2^-1
    EXPECT_EQ(largest->exponent, -1);
    // Binary16 subnormal 0x8003 is -3 × 2^-24: the fraction field becomes the significand, with no
    // hidden bit.
    const std::optional<ExactValue> subnormal = Decode(kBinary16, 0x8003);
    ASSERT_TRUE(subnormal);
    EXPECT_TRUE(subnormal->negative);
    EXPECT_EQ(subnormal->significand, 3u);
    EXPECT_EQ(subnormal->exponent, -24);
    EXPECT_FALSE(Decode(kFp8E4M3, 0x7F));
    // 1.0 has 10 fraction bits below it, so its step is 2^-10. Every binary16 subnormal steps by
    // 2^-24.
    EXPECT_EQ(UlpExponent(kBinary16, 0x3C00), -10);
    EXPECT_EQ(UlpExponent(kBinary16, 0x0001), -24);
    EXPECT_EQ(UlpExponent(kFp8E4M3, 0x7E), 5); // 448 to the next 480 of NaN's place
    // Infinity has no step, so the result is empty.
    EXPECT_FALSE(UlpExponent(kFp8E5M2, 0x7C));
}

struct ReadingRow
{
    const char* name;
    FloatFormat format;
    const char* text;
    ReadStatus status;
    std::uint64_t pattern;
};

// Any "0x" or "0X" anywhere sends the text to the hex reader, so "-0x.Cp-3" is read as hex. A text
// without either goes to the decimal reader.
FloatReading Read(const ReadingRow& row)
{
    const std::string_view text = row.text;
    const bool hex = text.find("0x") != text.npos || text.find("0X") != text.npos;
    return hex ? ReadHexFloat(row.format, text) : ReadDecimalFloat(row.format, text);
}

class FloatReadings : public testing::TestWithParam<ReadingRow>
{ };

TEST_P(FloatReadings, RoundHalfToEvenAndReportWhatIsBeyond)
{
    const ReadingRow& row = GetParam();
    const FloatReading reading = Read(row);
    EXPECT_EQ(reading.status, row.status);
    EXPECT_EQ(reading.pattern, row.pattern);
}

// Short aliases keep each reading row on one line.
constexpr ReadStatus kValid = ReadStatus::Valid;
constexpr ReadStatus kBeyond = ReadStatus::BeyondLargestFinite;
constexpr ReadStatus kInvalid = ReadStatus::Invalid;

// Rows past the largest value expect the largest finite pattern with the text's sign, and invalid
// rows expect pattern 0. Ties at the top follow the largest value's parity: E4M3's 0x7E is even,
// so 464 comes down to it, while the odd 0x7B, 0x1F and 0x7BFF send their ties beyond. 0.1875 lies
// halfway between E2M3's 0.125 (0x01) and 0.25 (0x02) and goes to the even 0x02. In "0x1e5" the e
// is a hex digit: 485 = 1.89453125 × 2^8, which gives exponent field 23 (0x5C00) plus fraction 916
// (0x394), so 0x5F94.
const ReadingRow kReadingRows[] = {
    { "e4m3_largest", kFp8E4M3, "448", kValid, 0x7E },
    { "e4m3_tie_above_largest_goes_down", kFp8E4M3, "464", kValid, 0x7E },
    { "e4m3_just_above_the_tie_is_beyond", kFp8E4M3, "464.000000000000000001", kBeyond, 0x7E },
    { "e4m3_far_beyond_negative", kFp8E4M3, "-1e9", kBeyond, 0xFE },
    { "e5m2_tie_above_largest_is_beyond", kFp8E5M2, "61440", kBeyond, 0x7B },
    { "e5m2_just_below_the_tie", kFp8E5M2, "61439.999", kValid, 0x7B },
    { "e3m2_tie_above_largest_is_beyond", kFp6E3M2, "30", kBeyond, 0x1F },
    { "e3m2_below_the_tie", kFp6E3M2, "29.999", kValid, 0x1F },
    { "e2m3_tie_above_largest_is_beyond", kFp6E2M3, "-7.75", kBeyond, 0x3F },
    { "e2m3_tie_between_subnormals_to_even", kFp6E2M3, "0.1875", kValid, 0x02 },
    { "binary16_tie_above_largest_is_beyond", kBinary16, "65520", kBeyond, 0x7BFF },
    { "binary16_below_the_tie", kBinary16, "65519.99", kValid, 0x7BFF },
    { "binary16_half_the_smallest_ties_to_zero", kBinary16, "2.98023223876953125e-8", kValid,
        0x0000 },
    { "binary16_above_half_the_smallest", kBinary16, "2.98023223876953125000001e-8", kValid,
        0x0001 },
    { "binary16_underflow_keeps_the_sign", kBinary16, "-1e-30", kValid, 0x8000 },
    { "binary16_huge_exponent", kBinary16, "1e999999999999999999", kBeyond, 0x7BFF },
    { "binary16_tiny_exponent", kBinary16, "-1e-999999999999999999", kValid, 0x8000 },
    { "binary16_zero_with_huge_exponent", kBinary16, "0e999999999", kValid, 0x0000 },
    { "binary16_point_first", kBinary16, ".5", kValid, 0x3800 },
    { "binary16_point_last", kBinary16, "7.", kValid, 0x4700 },
    { "binary16_plus_and_capital_e", kBinary16, "+1E0", kValid, 0x3C00 },
    { "binary16_negative_zero", kBinary16, "-0", kValid, 0x8000 },
    { "binary16_hex", kBinary16, "0x1.8p+1", kValid, 0x4200 },
    { "binary16_hex_capitals_no_exponent", kBinary16, "0X1F", kValid, 0x4FC0 },
    { "binary16_hex_point_first", kBinary16, "-0x.Cp-3", kValid, 0xAE00 },
    { "binary16_hex_tie_above_largest", kBinary16, "0x1.ffep+15", kBeyond, 0x7BFF },
    { "binary16_hex_below_the_tie", kBinary16, "0x1.ffdfffp+15", kValid, 0x7BFF },
    { "binary16_hex_half_the_smallest", kBinary16, "0x.8p-24", kValid, 0x0000 },
    { "binary16_hex_above_half_the_smallest", kBinary16, "0x.80000001p-24", kValid, 0x0001 },
    { "binary16_hex_huge_exponent", kBinary16, "0x1p99999999999", kBeyond, 0x7BFF },
    { "tf32_rounds_a_single_text", kTensorFloat32, "1.00048828125", kValid, 0x1FC00 },
    { "bfloat16_largest_single_is_beyond", kBfloat16, "3.4028235e38", kBeyond, 0x7F7F },
    { "binary64_smallest_subnormal", kBinary64, "4.9406564584124654e-324", kValid, 1 },
    { "binary64_below_half_the_smallest", kBinary64, "2.4703282292062327e-324", kValid, 0 },
    { "empty", kBinary16, "", kInvalid, 0 },
    { "sign_alone", kBinary16, "-", kInvalid, 0 },
    { "point_alone", kBinary16, ".", kInvalid, 0 },
    { "exponent_without_digits", kBinary16, "1e", kInvalid, 0 },
    { "exponent_sign_alone", kBinary16, "1e+", kInvalid, 0 },
    { "two_points", kBinary16, "1.2.3", kInvalid, 0 },
    { "leading_blank", kBinary16, " 1", kInvalid, 0 },
    { "trailing_blank", kBinary16, "1 ", kInvalid, 0 },
    { "two_signs", kBinary16, "+-1", kInvalid, 0 },
    { "fraction_in_exponent", kBinary16, "1e5.0", kInvalid, 0 },
    { "infinity_is_not_read", kBinary16, "inf", kInvalid, 0 },
    { "exponent_without_mantissa", kBinary16, "e5", kInvalid, 0 },
    { "hex_prefix_alone", kBinary16, "0x", kInvalid, 0 },
    { "hex_exponent_without_digits", kBinary16, "0x1p", kInvalid, 0 },
    { "hex_decimal_exponent_letter", kBinary16, "0x1e5", kValid, 0x5F94 },
    { "hex_without_mantissa", kBinary16, "0xp1", kInvalid, 0 },
};

INSTANTIATE_TEST_SUITE_P(NamedFormats, FloatReadings, testing::ValuesIn(kReadingRows),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloatReadingsOfLongTexts, ReadEveryDigit)
{
    // A thousand zeros then a digit that decides the rounding; and a one with ten thousand
    // zeros scaled back to one.
    const std::string tie = "2.98023223876953125" + std::string(1000, '0') + "1e-8";
    // Half the smallest subnormal followed by a trailing 1 is just above the tie, so it rounds up
    // to 0x0001.
    EXPECT_EQ(ReadDecimalFloat(kBinary16, tie).pattern, 0x0001u);
    const std::string one = "1" + std::string(10000, '0') + "e-10000";
    EXPECT_EQ(ReadDecimalFloat(kBinary16, one).pattern, 0x3C00u);
    // A million digits: the last one, far past any that a midpoint needs, decides a tie.
    const std::string longTie = "0x1.ffe" + std::string(1'000'000, '0');
    // With only zeros after "0x1.ffe", the text is exactly 65520. That is the tie above the odd
    // 0x7BFF, so it reads as beyond.
    EXPECT_EQ(ReadHexFloat(kBinary16, longTie + "p+15").status, ReadStatus::BeyondLargestFinite);
    EXPECT_EQ(ReadHexFloat(kBinary16, longTie + "p+15").pattern, 0x7BFFu);
    const std::string belowTie = "0x1.ffd" + std::string(1'000'000, 'f') + "p+15";
    // A million f's after "0x1.ffd" stay below the tie, so the result is the largest finite value.
    EXPECT_EQ(ReadHexFloat(kBinary16, belowTie).pattern, 0x7BFFu);
    const std::string aboveHalf = "0.0000000298023223876953125" + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(ReadDecimalFloat(kBinary16, aboveHalf).pattern, 0x0001u);
    const std::string wholeDigits = "65519" + std::string(1'000'000, '9') + "e-1000000";
    // 65519.999… stays below the 65520 tie however many nines follow.
    EXPECT_EQ(ReadDecimalFloat(kBinary16, wholeDigits).pattern, 0x7BFFu);
    // Each reader rejects the other's notation: the decimal reader refuses the "0x" prefix, and
    // the hex reader requires it.
    EXPECT_EQ(ReadDecimalFloat(kBinary16, "0x1.8p+1").status, ReadStatus::Invalid);
    EXPECT_EQ(ReadHexFloat(kBinary16, "10").status, ReadStatus::Invalid);
}

} // namespace
} // namespace tallyvex
