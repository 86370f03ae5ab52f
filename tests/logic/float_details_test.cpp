/*
 * Checks the multi-line details written for a float pattern: class, sign, exponent and fraction
 * fields, exact decimal value, C hex-float form, neighbours and one ulp. The checks cover binary32
 * and binary64, the exact-decimal helper on its own, 16-bit words read as half and bfloat16, bytes
 * read as the two OCP 8-bit formats, and small formats with no infinities. Most tests are driven
 * by tables of patterns and expected texts, and the TurkishLocale fixture reruns the same tables.
 * Sweeps over every biased exponent read each exact value back with std::from_chars and count its
 * digits.
 */
#include "logic/c_locale.h"
#include "logic/details/exact_decimal.h"
#include "logic/details/float_details.h"
#include "logic/value/float_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace tallyvex {
namespace {

using testing::TurkishLocale;

// A pattern of a float format, stored in `Bits`, and the text expected of it.
template <typename Bits> struct PatternText
{
    // The case's description, streamed into the failure message so a failing row can be found.
    const char* name;
    Bits bits;
    const char* text;
};
using Details = PatternText<std::uint32_t>;
using DoubleDetails = PatternText<std::uint64_t>;

// One value of every class, every line of its details.
const Details FloatCases[] = {
    { "zero", 0x00000000,
        "Class: zero\nSign: 0 (positive)\nExponent: 0\nFraction: 0x000000\nExact value: 0\n"
        "Hex float (C form): 0x0p+0\n"
        "Next below: -1.40129846432482E-45; next above: 1.40129846432482E-45\n"
        "One ulp: 1.40129846432482E-45 (2^-149)\n" },
    { "negative zero", 0x80000000,
        "Class: zero\nSign: 1 (negative)\nExponent: 0\nFraction: 0x000000\nExact value: -0\n"
        "Hex float (C form): -0x0p+0\n"
        "Next below: -1.40129846432482E-45; next above: 1.40129846432482E-45\n"
        "One ulp: 1.40129846432482E-45 (2^-149)\n" },
    { "smallest subnormal", 0x00000001,
        "Class: subnormal\nSign: 0 (positive)\nExponent: 0, read as 1 − 127 = −126\n"
        "Fraction: 0x000001\nExact value: 1.4012984643248170709237295832899161312802619418765157"
        "7175706828388979108268586060148663818836212158203125E-45\n"
        "Hex float (C form): 0x0.000002p-126\nNext below: 0; next above: 2.80259692864963E-45\n"
        "One ulp: 1.40129846432482E-45 (2^-149)\n" },
    { "largest subnormal", 0x007FFFFF,
        "Class: subnormal\nSign: 0 (positive)\nExponent: 0, read as 1 − 127 = −126\n"
        "Fraction: 0x7FFFFF\nExact value: 1.17549421069244107548702944484928734882705242874589333"
        "3857174530571588870475618904265502351336181163787841796875E-38\n"
        "Hex float (C form): 0x0.FFFFFEp-126\n"
        "Next below: 1.17549407056259E-38; next above: 1.17549435082229E-38\n"
        "One ulp: 1.40129846432482E-45 (2^-149)\n" },
    { "smallest negative subnormal: its neighbour above is negative zero", 0x80000001,
        "Class: subnormal\nSign: 1 (negative)\nExponent: 0, read as 1 − 127 = −126\n"
        "Fraction: 0x000001\nExact value: -1.401298464324817070923729583289916131280261941876515"
        "77175706828388979108268586060148663818836212158203125E-45\n"
        "Hex float (C form): -0x0.000002p-126\n"
        "Next below: -2.80259692864963E-45; next above: -0\n"
        "One ulp: 1.40129846432482E-45 (2^-149)\n" },
    { "one", 0x3F800000,
        "Class: normal\nSign: 0 (positive)\nExponent: 127 − 127 = 0\nFraction: 0x000000\n"
        "Exact value: 1\nHex float (C form): 0x1p+0\n"
        "Next below: 0.999999940395355; next above: 1.00000011920929\n"
        "One ulp: 1.19209289550781E-07 (2^-23)\n" },
    { "3.14", 0x4048F5C3,
        "Class: normal\nSign: 0 (positive)\nExponent: 128 − 127 = 1\nFraction: 0x48F5C3\n"
        "Exact value: 3.1400001049041748046875\nHex float (C form): 0x1.91EB86p+1\n"
        "Next below: 3.1399998664856; next above: 3.14000034332275\n"
        "One ulp: 2.38418579101562E-07 (2^-22)\n" },
    { "negative pi", 0xC0490FDB,
        "Class: normal\nSign: 1 (negative)\nExponent: 128 − 127 = 1\nFraction: 0x490FDB\n"
        "Exact value: -3.1415927410125732421875\nHex float (C form): -0x1.921FB6p+1\n"
        "Next below: -3.14159297943115; next above: -3.14159250259399\n"
        "One ulp: 2.38418579101562E-07 (2^-22)\n" },
    { "largest finite", 0x7F7FFFFF,
        "Class: normal\nSign: 0 (positive)\nExponent: 254 − 127 = 127\nFraction: 0x7FFFFF\n"
        "Exact value: 3.4028234663852885981170418348451692544E+38\n"
        "Hex float (C form): 0x1.FFFFFEp+127\nNext below: 3.40282326356119E+38; next above: INF\n"
        "One ulp: 2.02824096036517E+31 (2^104)\n" },
    { "plus infinity", 0x7F800000,
        "Class: infinity\nSign: 0 (positive)\nExponent: 255 (all ones)\nFraction: 0x000000\n"
        "Next below: 3.40282346638529E+38\n" },
    { "minus infinity", 0xFF800000,
        "Class: infinity\nSign: 1 (negative)\nExponent: 255 (all ones)\nFraction: 0x000000\n"
        "Next above: -3.40282346638529E+38\n" },
    { "quiet NaN with a payload", 0x7FC12345,
        "Class: quiet NaN\nSign: 0 (positive)\nExponent: 255 (all ones)\nFraction: 0x412345\n"
        "Payload: 0x012345, quiet bit 1 (quiet)\n" },
    { "signalling NaN with a payload", 0xFF800001,
        "Class: signalling NaN\nSign: 1 (negative)\nExponent: 255 (all ones)\n"
        "Fraction: 0x000001\nPayload: 0x000001, quiet bit 0 (signalling)\n" },
};

TEST(FloatDetails, TellEveryClassItsFieldsExactValueAndNeighbours)
{
    // One ulp is 2 to the exponent minus the 23 fraction bits: for 3.14 the exponent is 1, giving
    // 2^-22. Zero and the subnormals share 2^(−126 − 23) = 2^-149. Infinities and NaNs stop after
    // their fraction or payload line and have no exact value. In the expected texts the exponent
    // line uses the Unicode minus sign (−), while the E notation and the 2^ powers use an ASCII
    // hyphen.
    for (const Details& c : FloatCases)
        EXPECT_EQ(FloatDetails<Binary32>(c.bits), c.text) << c.name;
}

// The double's details: the same lines, with its 11-bit exponent, 52-bit fraction, every digit
// of its value and its neighbours as the double's field writes them.
const DoubleDetails DoubleCases[] = {
    { "one", 0x3FF0000000000000,
        "Class: normal\nSign: 0 (positive)\nExponent: 1023 − 1023 = 0\n"
        "Fraction: 0x0000000000000\nExact value: 1\nHex float (C form): 0x1p+0\n"
        "Next below: 0.9999999999999999; next above: 1.0000000000000002\n"
        "One ulp: 2.220446049250313E-16 (2^-52)\n" },
    { "minus two", 0xC000000000000000,
        "Class: normal\nSign: 1 (negative)\nExponent: 1024 − 1023 = 1\n"
        "Fraction: 0x0000000000000\nExact value: -2\nHex float (C form): -0x1p+1\n"
        "Next below: -2.0000000000000004; next above: -1.9999999999999998\n"
        "One ulp: 4.440892098500626E-16 (2^-51)\n" },
    { "0.1, every digit", 0x3FB999999999999A,
        "Class: normal\nSign: 0 (positive)\nExponent: 1019 − 1023 = −4\n"
        "Fraction: 0x999999999999A\n"
        "Exact value: 0.1000000000000000055511151231257827021181583404541015625\n"
        "Hex float (C form): 0x1.999999999999Ap-4\n"
        "Next below: 0.09999999999999999; next above: 0.10000000000000002\n"
        "One ulp: 1.3877787807814457E-17 (2^-56)\n" },
    { "largest finite", 0x7FEFFFFFFFFFFFFF,
        "Class: normal\nSign: 0 (positive)\nExponent: 2046 − 1023 = 1023\n"
        "Fraction: 0xFFFFFFFFFFFFF\n"
        "Exact value: 1.7976931348623157081452742373170435679807056752584499659891747680315726078"
        "0028538760589558632766878171540458953514382464234321326889464182768467546703537516986049"
        "9105765512820762454900903893289440758685084551339423045832369032229481658085593321233482"
        "74797826204144723168738177180919299881250404026184124858368E+308\n"
        "Hex float (C form): 0x1.FFFFFFFFFFFFFp+1023\n"
        "Next below: 1.7976931348623155E+308; next above: INF\n"
        "One ulp: 1.99584030953472E+292 (2^971)\n" },
    { "smallest normal", 0x0010000000000000,
        "Class: normal\nSign: 0 (positive)\nExponent: 1 − 1023 = −1022\n"
        "Fraction: 0x0000000000000\n"
        "Exact value: 2.2250738585072013830902327173324040642192159804623318305533274168872044348"
        "1391819585428315901251102056406733973103581100515243416155346010885601238537771882113077"
        "7993532002330479610147442583636071921565046942503734208375250806650616658158948720491179"
        "9685916396485006359087701183048747997808877537499494515804516050509153998565824708186451"
        "1353793580499211598108576605199243335211435239014879569960959128889160299264151106346631"
        "3393663477586513029371762047325631781485664350872122828637642044846811407613911477062801"
        "6898532441100241614474216185671661505401542850847167529019031613227788967297073731233340"
        "8698898317506783884692609277397797285865965494109136909540613646756870239867831529068098"
        "4617210924625396728515625E-308\nHex float (C form): 0x1p-1022\n"
        "Next below: 2.225073858507201E-308; next above: 2.225073858507202E-308\n"
        "One ulp: 5E-324 (2^-1074)\n" },
    { "smallest subnormal", 0x0000000000000001,
        "Class: subnormal\nSign: 0 (positive)\nExponent: 0, read as 1 − 1023 = −1022\n"
        "Fraction: 0x0000000000001\n"
        "Exact value: 4.9406564584124654417656879286822137236505980261432476442558568250067550727"
        "0208751865299836361635992379796564695445717730926656710355939796398774796010781878126300"
        "7131903114045278458171678489821036887186360569987307230500063874091535649843873124733972"
        "7316961514003171538539807412623856559117102665855668676818703956031062493194527159149245"
        "5329305456544401127480129709999541931989409080416563324524757147869014726780159355238611"
        "5501348035264934720193790268107107491703332226844753335720832431936092382893458368060106"
        "0115061698097530783422773183292479049825247307763759272478746560847782037344696995336470"
        "1797267771758512566055119913150489110145103786273816725095583738973359899366480994116420"
        "5702637090279242767544565229087538682506419718265533447265625E-324\n"
        "Hex float (C form): 0x0.0000000000001p-1022\nNext below: 0; next above: 1E-323\n"
        "One ulp: 5E-324 (2^-1074)\n" },
    { "negative zero", 0x8000000000000000,
        "Class: zero\nSign: 1 (negative)\nExponent: 0\nFraction: 0x0000000000000\n"
        "Exact value: -0\nHex float (C form): -0x0p+0\nNext below: -5E-324; next above: 5E-324\n"
        "One ulp: 5E-324 (2^-1074)\n" },
    { "plus infinity", 0x7FF0000000000000,
        "Class: infinity\nSign: 0 (positive)\nExponent: 2047 (all ones)\n"
        "Fraction: 0x0000000000000\nNext below: 1.7976931348623157E+308\n" },
    { "minus infinity", 0xFFF0000000000000,
        "Class: infinity\nSign: 1 (negative)\nExponent: 2047 (all ones)\n"
        "Fraction: 0x0000000000000\nNext above: -1.7976931348623157E+308\n" },
    { "quiet NaN with a payload", 0x7FF8000000012345,
        "Class: quiet NaN\nSign: 0 (positive)\nExponent: 2047 (all ones)\n"
        "Fraction: 0x8000000012345\nPayload: 0x0000000012345, quiet bit 1 (quiet)\n" },
    { "signalling NaN with a payload", 0xFFF0000000000001,
        "Class: signalling NaN\nSign: 1 (negative)\nExponent: 2047 (all ones)\n"
        "Fraction: 0x0000000000001\nPayload: 0x0000000000001, quiet bit 0 (signalling)\n" },
};

TEST(FloatDetails, TellEveryClassOfTheDoubleItsFieldsExactValueAndNeighbours)
{
    // For the double the ulp is 2 to the exponent minus 52: one gives 2^-52, the largest finite
    // 2^(1023 − 52) = 2^971, and the subnormals 2^(−1022 − 52) = 2^-1074. Neighbours use the
    // double's shortest digits, not the single's fifteen.
    for (const DoubleDetails& c : DoubleCases)
        EXPECT_EQ(FloatDetails<Binary64>(c.bits), c.text) << c.name;
}

// The toolkit sets the C library's locale from the user's; a Turkish one changes no letter.
TEST_F(TurkishLocale, FloatDetailsAreTheSame)
{
    // The tables hold INF, NAN, E exponents and hex digits, so any change in letter case under
    // this locale would fail a row.
    for (const Details& c : FloatCases)
        EXPECT_EQ(FloatDetails<Binary32>(c.bits), c.text) << c.name;
    for (const DoubleDetails& c : DoubleCases)
        EXPECT_EQ(FloatDetails<Binary64>(c.bits), c.text) << c.name;
}

TEST(FloatDetails, ExactValueUsesThePlainFormFromExponentMinus4To14)
{
    // Each row's name gives the decimal exponent that picks the form: 0x39000000 is 2^-13 =
    // 1.22…E-04, exponent −4, so it is written plain. 0x58800000 is 2^50, about 1.1E+15, exponent
    // 15, so it takes the E form.
    const Details cases[] = {
        { "exponent -4, plain", 0x39000000, "0.0001220703125" },
        { "exponent -5, mantissa and exponent", 0x38D1B717,
            "9.99999974737875163555145263671875E-05" },
        { "exponent 14, plain", 0x58635FA9, "999999986991104" },
        { "exponent 15, mantissa and exponent", 0x58800000, "1.125899906842624E+15" },
        { "0.1, every digit", 0x3DCCCCCD, "0.100000001490116119384765625" },
        { "a negative integer", 0xC2F60000, "-123" },
    };
    for (const Details& c : cases)
        EXPECT_EQ(ExactDecimal<Binary32>(std::bit_cast<float>(c.bits)), c.text) << c.name;
    // A NaN has no exact value, so its text is empty.
    EXPECT_EQ(ExactDecimal<Binary32>(std::bit_cast<float>(0x7FC00000u)), "");
}

// Read back by a correctly rounding reader, the text gives the very double the single widens
// to; a text cut short could still do so, so it must also end in a non-zero digit (every
// value below 1 ends in 5) and the smallest subnormal must have all its 105 digits.
TEST(FloatDetails, ExactValueReadsBackAsTheSingleAtEveryExponent)
{
    // Biased exponents 0 to 254 cover the subnormal field and every normal one; 255 would be an
    // infinity or a NaN.
    for (std::uint32_t biased = 0; biased < 255; ++biased) {
        // Each fraction is non-zero, so no value is zero, and 0x000001 makes the significand odd,
        // so its lowest bit carries the most digits.
        for (const std::uint32_t fraction : { 0x000001u, 0x400000u, 0x7FFFFFu, 0x123457u }) {
            // Shifting by 23 puts the biased exponent just above the 23 fraction bits, with the
            // sign bit left clear.
            const auto value = std::bit_cast<float>(biased << 23 | fraction);
            const std::string text = ExactDecimal<Binary32>(value);
            double read = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
            ASSERT_EQ(error, std::errc()) << text;
            ASSERT_EQ(end, text.data() + text.size()) << text;
            // Every single widens to a double exactly, so a correctly rounding read of the exact
            // text must give that double.
            EXPECT_EQ(read, static_cast<double>(value)) << text;
            // The mantissa ends at the E, or at the end of the text when the plain form has no E.
            const std::size_t mantissaEnd = std::min(text.find('E'), text.size());
            if (value < 1) {
                EXPECT_EQ(text[mantissaEnd - 1], '5') << text;
            }
        }
    }
    // 2^-149: 149 digits after the point, 105 of them significant.
    const std::string smallest = ExactDecimal<Binary32>(std::bit_cast<float>(1u));
    // One digit before the point, 104 after and E-45: 2 + 104 + 4 characters.
    EXPECT_EQ(smallest.size(), std::string("1.").size() + 104 + std::string("E-45").size());
}

TEST(FloatDetails, ExactValueOfADoubleUsesThePlainFormFromExponentMinus4To14)
{
    const DoubleDetails cases[] = {
        { "0.0001: exponent -4, plain, every digit", 0x3F1A36E2EB1C432D,
            "0.000100000000000000004792173602385929598312941379845142364501953125" },
        { "exponent -5, mantissa and exponent", 0x3F10000000000000, "6.103515625E-05" },
        { "exponent 14, plain", 0x42D6BCC41E900000, "100000000000000" },
        { "exponent 15, mantissa and exponent", 0x430C6BF526340000, "1E+15" },
        { "exponent 15 with a fraction digit", 0x432FFFFFFFFFFFFF, "4.5035996273704955E+15" },
        { "2^53", 0x4340000000000000, "9.007199254740992E+15" },
        { "a negative integer", 0xC05EC00000000000, "-123" },
    };
    for (const DoubleDetails& c : cases)
        EXPECT_EQ(ExactDecimal<Binary64>(std::bit_cast<double>(c.bits)), c.text) << c.name;
    // Binary64::quietNaN and Binary64::infinity are bit patterns, bit_cast here to doubles; both
    // non-finite values write an empty text.
    EXPECT_EQ(ExactDecimal<Binary64>(std::bit_cast<double>(Binary64::quietNaN)), "");
    EXPECT_EQ(ExactDecimal<Binary64>(std::bit_cast<double>(Binary64::infinity)), "");
}

// How many digits a decimal text has after the point of the number it writes: 2.5E-03 has 4.
int DigitsAfterThePoint(const std::string& text)
{
    const std::size_t exponentAt = std::min(text.find('E'), text.size());
    const std::size_t point = text.find('.');
    // With no point before the exponent, or none at all, no digits are written after it.
    const int written = point < exponentAt ? static_cast<int>(exponentAt - point - 1) : 0;
    int exponent = 0;
    if (exponentAt < text.size()) {
        const char* first = text.data() + exponentAt + 1;
        // std::from_chars for an int takes a leading minus but not a plus, so the plus is stepped
        // over.
        std::from_chars(first + (*first == '+' ? 1 : 0), text.data() + text.size(), exponent);
    }
    // A positive exponent can move every written digit before the point: 1.5E+15 gives 1 − 15 < 0,
    // and the result is clamped to 0.
    return std::max(written - exponent, 0);
}

// An odd significand times 2^-k has exactly k digits after the point, the last one a 5, and
// a whole number none; the text must also read back as the double itself. Across every
// exponent this asks for all 751 significant digits of the smallest subnormal and all 309
// integer digits of the largest double.
TEST(FloatDetails, ExactValueOfADoubleHasEveryDigitAtEveryExponent)
{
    // Biased exponents 0 to 2046 cover every double exponent except 2047, the field of infinities
    // and NaNs.
    for (std::uint64_t biased = 0; biased < 2047; ++biased) {
        for (const std::uint64_t fraction :
            { 0x0000000000001ull, 0xFFFFFFFFFFFFFull, 0x123456789ABCDull, 0x8000000000001ull }) {
            const auto value = std::bit_cast<double>(biased << 52 | fraction);
            const std::string text = ExactDecimal<Binary64>(value);
            double read = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
            ASSERT_EQ(error, std::errc()) << text;
            ASSERT_EQ(end, text.data() + text.size()) << text;
            EXPECT_EQ(read, value) << text;
            // The expected count is the negative of the returned power, or 0 once that power is
            // non-negative. An odd significand times 2^power has exactly −power digits after the
            // point when power is below zero.
            const int power = LastFractionBitPower<Binary64>(biased);
            EXPECT_EQ(DigitsAfterThePoint(text), std::max(-power, 0)) << text;
        }
    }
    const std::string smallest = ExactDecimal<Binary64>(std::bit_cast<double>(std::uint64_t { 1 }));
    // 2^-1074 has 751 significant digits: one before the point, 750 after, then E-324.
    EXPECT_EQ(smallest.size(), std::string("4.").size() + 750 + std::string("E-324").size());
    const std::string largest = ExactDecimal<Binary64>(std::numeric_limits<double>::max());
    // The largest double is a 309-digit integer: one digit before the point, 308 after, then
    // E+308.
    EXPECT_EQ(largest.size(), std::string("1.").size() + 308 + std::string("E+308").size());
}

TEST(FloatDetails, WordsReadAsHalfAndAsBfloat16)
{
    const struct
    {
        const char* name;
        std::uint16_t word;
        const char* text;
    } cases[] = {
        { "one as a half", 0x3C00, "Half (binary16): 1\nbfloat16: 0.0078125\n" },
        { "one as a bfloat16", 0x3F80, "Half (binary16): 1.875\nbfloat16: 1\n" },
        { "half infinity", 0x7C00,
            "Half (binary16): INF\nbfloat16: 2.658455991569831745807614120560689152E+36\n" },
        { "half minus infinity", 0xFC00,
            "Half (binary16): -INF\nbfloat16: -2.658455991569831745807614120560689152E+36\n" },
        { "smallest half subnormal", 0x0001,
            "Half (binary16): 5.9604644775390625E-08, subnormal\n"
            "bfloat16: 9.18354961579912115600575419704879435795832466228193376178712270530013483"
            "949005603790283203125E-41, subnormal\n" },
        { "negative half NaN", 0xFE00,
            "Half (binary16): -NAN\nbfloat16: -4.2535295865117307932921825928971026432E+37\n" },
        { "half NaN, bfloat16 number", 0x7E00,
            "Half (binary16): NAN\nbfloat16: 4.2535295865117307932921825928971026432E+37\n" },
        { "bfloat16 infinity, half NaN", 0x7F80, "Half (binary16): NAN\nbfloat16: INF\n" },
        { "largest half", 0x7BFF,
            "Half (binary16): 65504\nbfloat16: 2.64807139785276209055055312790224896E+36\n" },
        { "zero", 0x0000, "Half (binary16): 0\nbfloat16: 0\n" },
    };
    // The same 16 bits are read both ways. 0x3C00 as a half has exponent 15 − 15 = 0, giving 1; as
    // a bfloat16 its 8-bit exponent field is 120, giving 2^(120 − 127) = 0.0078125. With eight
    // exponent bits, bfloat16 reads a half's infinity or NaN pattern as a large finite number.
    // Finite bfloat16 values are written in full, and subnormals are marked.
    for (const auto& c : cases)
        EXPECT_EQ(WordFloatDetails(c.word), c.text) << c.name;
}

TEST(FloatDetails, BytesReadAsTheTwoOcp8BitFloats)
{
    const struct
    {
        const char* name;
        std::uint8_t byte;
        const char* e4m3;
        const char* e5m2;
    } cases[] = {
        { "E4M3's one NaN, E5M2's NaN", 0x7F, "NAN", "NAN" },
        { "both NaNs negative", 0xFF, "-NAN", "-NAN" },
        { "E4M3's largest, 448", 0x7E, "448", "NAN" },
        { "E5M2's infinity is an E4M3 number", 0x7C, "384", "INF" },
        { "E5M2's minus infinity", 0xFC, "-384", "-INF" },
        { "E4M3's all-ones exponent holds numbers", 0x78, "256", "32768" },
        { "smallest subnormals", 0x01, "0.001953125, subnormal", "1.52587890625E-05, subnormal" },
        { "largest E4M3 subnormal, an E5M2 normal", 0x07, "0.013671875, subnormal",
            "0.0001068115234375" },
        { "smallest E4M3 normal", 0x08, "0.015625", "0.0001220703125" },
        { "negative zero", 0x80, "-0", "-0" },
    };
    // E4M3 has four exponent bits with bias 7; only its all-ones exponent with all-ones fraction
    // is a NaN. E5M2 has five exponent bits with bias 15 and keeps infinities and NaNs. Example:
    // 0x7C is 0 1111 100 in E4M3, 2^8 × 1.5 = 384, but 0 11111 00 in E5M2, infinity. E4M3's
    // smallest subnormal is 2^(1 − 7) × 1/8 = 2^-9.
    for (const auto& c : cases)
        EXPECT_EQ(ByteFloatDetails(c.byte),
            "fp8 E4M3 (OCP): " + std::string(c.e4m3) + "\nfp8 E5M2 (OCP): " + c.e5m2 + "\n")
            << c.name;
}

// Formats without infinities end at their largest finite value, which has no next above, and
// E4M3's one NaN has no payload or quiet bit.
TEST(FloatDetails, ReadTheSpecialValueRuleOfTheFormat)
{
    // In E4M3, 0x7E is 0 1111 110, 2^(15 − 7) × 1.75 = 448. 0x7F is the NaN, so 448 is the largest
    // value and has no next-above line.
    EXPECT_EQ(FloatDetails(kFp8E4M3, 0x7E),
        "Class: normal\nSign: 0 (positive)\nExponent: 15 − 7 = 8\nFraction: 0x6\n"
        "Exact value: 448\nHex float (C form): 0x1.Cp+8\nNext below: 420\nOne ulp: 32 (2^5)\n");
    // E4M3's NaN class is plain NaN, with no payload or quiet-bit line after the fraction.
    EXPECT_EQ(FloatDetails(kFp8E4M3, 0xFF),
        "Class: NaN\nSign: 1 (negative)\nExponent: 15 (all ones)\nFraction: 0x7\n");
    // In E2M3, 0x1F is 0 11 111, 2^(3 − 1) × 1.875 = 7.5; the all-ones exponent holds numbers, so
    // 7.5 is the largest and has no next above.
    EXPECT_EQ(FloatDetails(kFp6E2M3, 0x1F),
        "Class: normal\nSign: 0 (positive)\nExponent: 3 − 1 = 2\nFraction: 0x7\n"
        "Exact value: 7.5\nHex float (C form): 0x1.Ep+2\nNext below: 7\n"
        "One ulp: 0.5 (2^-1)\n");
    // The sign of a 6-bit pattern is bit 5, 0x20, so 0x21 is a negative subnormal: fraction 1 of 8
    // at exponent 0, giving −0.125. Its neighbour above is negative zero.
    EXPECT_EQ(FloatDetails(kFp6E2M3, 0x21),
        "Class: subnormal\nSign: 1 (negative)\nExponent: 0, read as 1 − 1 = 0\n"
        "Fraction: 0x1\nExact value: -0.125\nHex float (C form): -0x0.2p+0\n"
        "Next below: -0.2; next above: -0\nOne ulp: 0.1 (2^-3)\n");
}

} // namespace
} // namespace tallyvex
