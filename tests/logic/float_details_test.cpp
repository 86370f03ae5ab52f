#include "logic/details/exact_decimal.h"
#include "logic/details/float_details.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

struct Details
{
    const char* name;
    std::uint32_t bits;
    const char* text;
};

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
    for (const Details& c : FloatCases)
        EXPECT_EQ(FloatDetails(c.bits), c.text) << c.name;
}

TEST(FloatDetails, ExactValueUsesThePlainFormFromExponentMinus4To14)
{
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
        EXPECT_EQ(ExactDecimal(std::bit_cast<float>(c.bits)), c.text) << c.name;
    EXPECT_EQ(ExactDecimal(std::bit_cast<float>(0x7FC00000u)), "");
}

// Read back by a correctly rounding reader, the text gives the very double the single widens
// to; a text cut short could still do so, so it must also end in a non-zero digit (every
// value below 1 ends in 5) and the smallest subnormal must have all its 105 digits.
TEST(FloatDetails, ExactValueReadsBackAsTheSingleAtEveryExponent)
{
    for (std::uint32_t biased = 0; biased < 255; ++biased) {
        for (const std::uint32_t fraction : { 0x000001u, 0x400000u, 0x7FFFFFu, 0x123457u }) {
            const auto value = std::bit_cast<float>(biased << 23 | fraction);
            const std::string text = ExactDecimal(value);
            double read = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
            ASSERT_EQ(error, std::errc()) << text;
            ASSERT_EQ(end, text.data() + text.size()) << text;
            EXPECT_EQ(read, static_cast<double>(value)) << text;
            const std::size_t mantissaEnd = std::min(text.find('E'), text.size());
            if (value < 1) {
                EXPECT_EQ(text[mantissaEnd - 1], '5') << text;
            }
        }
    }
    // 2^-149: 149 digits after the point, 105 of them significant.
    const std::string smallest = ExactDecimal(std::bit_cast<float>(1u));
    EXPECT_EQ(smallest.size(), std::string("1.").size() + 104 + std::string("E-45").size());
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
    for (const auto& c : cases)
        EXPECT_EQ(WordFloatDetails(c.word), c.text) << c.name;
}

} // namespace
} // namespace tallyvex
