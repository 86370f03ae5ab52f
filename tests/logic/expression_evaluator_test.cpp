/*
 * Tests EvaluateExpression, which reads a C-like integer expression at a width of 32 or 64 bits,
 * with an optional variable x and a display mode, and returns a value or an error with its
 * position. The Evaluate helper picks Layout32 or Layout64 by width and widens a 32-bit result, so
 * every check compares 64-bit values. The tests cover precedence, edge values for each width and
 * signedness, float literals standing alone, independence from the locale, refusals with their
 * positions, short-circuit evaluation, and the limits on nesting and length. Edge rows use
 * placeholder names that WithEdges spells out for each width.
 */
#include "logic/c_locale.h"
#include "logic/expression/expression_evaluator.h"
#include "logic/value/value_layout.h"

#include <bit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallyvex {
namespace {

using testing::TurkishLocale;

// Widens each char to one char32_t and does no UTF-8 decoding, so a byte such as \xA7 stays a
// single character.
std::u32string Characters(std::string_view text)
{
    return { text.begin(), text.end() };
}

// Picks the layout by width: 64 runs Layout64 directly, and any other width runs Layout32 with x
// cut to its low 32 bits. A nullopt x stays nullopt, so the expression has no x and "x + 1" is
// refused as an unknown name.
ExpressionResult<std::uint64_t> Evaluate(std::string_view text, int width, DisplayMode mode,
    std::optional<std::uint64_t> x = std::nullopt)
{
    const std::u32string characters = Characters(text);
    if (width == Layout64::bits)
        return EvaluateExpression<Layout64>(characters, x, mode);
    const auto value = EvaluateExpression<Layout32>(
        characters, x ? std::optional(static_cast<std::uint32_t>(*x)) : std::nullopt, mode);
    // Copies the 32-bit result's value, error and position into the 64-bit result type. The value
    // is zero-extended, so 32-bit expectations are written as plain 32-bit numbers.
    return { value.value, value.error, value.position };
}

// The two widths each row is run at.
constexpr int kWidths[] = { Layout32::bits, Layout64::bits };

struct ValueCase
{
    std::string_view text;
    std::uint64_t expected;
};

// C's precedence and associativity, with x = 20; the same at both widths and in every mode.
TEST(ExpressionEvaluator, BindsAsC)
{
    // Traced: "1 << 2 + 1" is 1 << 3 = 8, since + binds tighter than <<. "0xF0 | 0x0F ^ 0xFF" is
    // 0xF0 | 0xF0 = 0xF0, since ^ binds tighter than |. "4 > 3 > 2" groups left to right as (1) >
    // 2 = 0. "1'000 + 0b1010_1010 + 0xF'F" is 1000 + 170 + 255 = 1425. "'A' | 'B' << 8" is 0x41 |
    // 0x4200. Every expected value is small and positive, so no width or mode changes it.
    const ValueCase cases[] = {
        { "1 + 2 * 3", 7 },
        { "(1 + 2) * 3", 9 },
        { "2 * (3 + 4) * 5", 70 },
        { "10 - 4 - 3", 3 },
        { "1 - 2 + 3", 2 },
        { "100 / 10 / 5", 2 },
        { "7 % 4 * 2", 6 },
        { "2 * 3 % 4", 2 },
        { "1 << 2 + 1", 8 },
        { "64 >> 1 >> 2", 8 },
        { "6 & 3 << 1", 6 },
        { "0xF0 | 0x0F ^ 0xFF", 0xF0 },
        { "1 | 2 ^ 3 & 6", 1 },
        { "3 ^ 5 | 8", 14 },
        { "!0 + !5", 1 },
        { "- -1", 1 },
        { "-~0", 1 },
        { "~-1", 0 },
        { "!~0 * 2", 0 },
        { "1 + 1 == 2", 1 },
        { "2 < 1 == 0", 1 },
        { "1 << 2 > 3", 1 },
        { "4 > 3 > 2", 0 },
        { "3 & 1 != 0", 1 },
        { "3 == 3 & 2", 0 },
        { "1 | 2 && 0", 0 },
        { "1 || 0 && 0", 1 },
        { "0 && 0 || 5", 1 },
        { "!5 || !!5", 1 },
        { "x >= 20 <= 1", 1 },
        { "0 ? 1 : 2 ? 3 : 4", 3 },
        { "1 ? 0 ? 5 : 6 : 7", 6 },
        { "x > 10 ? x - 10 : x + 10", 10 },
        { "0 || 2 ? 8 : 9", 8 },
        { "(1 ? 2 : 3) + 4", 6 },
        { "rol(1 ? 2 : 3, 1 < 2)", 4 },
        { "1==1&&2!=3||0<=-0", 1 },
        { "x * 2 + 1", 41 },
        { "x >> 2", 5 },
        { "rol(1, 4) | ctz(x)", 18 },
        { "popcount(x + 1) * 2", 6 },
        { " \t1\n+\r2 ", 3 },
        { "1'000 + 0b1010_1010 + 0xF'F", 1425 },
        { "'A' | 'B' << 8", 0x4241 },
        { "((((7))))", 7 },
    };
    // Every row at every width and mode. With x = 20, "rol(1, 4) | ctz(x)" is 16 | 2 = 18 and
    // "popcount(x + 1) * 2" is 3 * 2 = 6.
    for (const int width : kWidths) {
        for (const DisplayMode mode : AllDisplayModes) {
            for (const ValueCase& row : cases) {
                const auto result = Evaluate(row.text, width, mode, 20);
                EXPECT_TRUE(result.ok()) << row.text << ": " << result.error;
                EXPECT_EQ(result.value, row.expected) << row.text << " at " << width;
            }
        }
    }
}

// Which display modes a kEdges row applies to: all of them, those whose traits are unsigned, or
// those whose traits are signed.
enum class Modes { Every, Unsigned, Signed };

// An expression written with MIN (the most negative), SMAX (the largest signed), ONES (the
// largest unsigned) and W (the width), and what it gives at 32 and 64 bits.
struct EdgeCase
{
    std::string_view text;
    Modes modes;
    // The expected value at 32 bits, zero-extended; at64 is the value at 64 bits.
    std::uint64_t at32;
    std::uint64_t at64;
};

// The edge values of each width as 64-bit numbers; each kSmax is one below its kMin, so kSmax32 is
// 0x7FFFFFFF.
constexpr std::uint64_t kMin32 = 0x8000'0000;
constexpr std::uint64_t kMin64 = 0x8000'0000'0000'0000;
constexpr std::uint64_t kOnes32 = 0xFFFF'FFFF;
constexpr std::uint64_t kOnes64 = ~std::uint64_t { 0 };
constexpr std::uint64_t kSmax32 = kMin32 - 1;
constexpr std::uint64_t kSmax64 = kMin64 - 1;

// Traced rows: "-7 / 2" in unsigned mode is (2^32 - 7) / 2 = kSmax32 - 3, and in signed mode is -3
// = kOnes32 - 2. "MIN / -1" wraps to MIN in signed mode, but in unsigned mode it is MIN / ONES =
// 0. At 64 bits, "-2147483648" negates the literal 2147483648 across the whole width, giving
// 0xFFFFFFFF80000000. "sext(0xFFF005BC, 12)" keeps 0x5BC, whose bit 11 is clear, so it stays
// positive.
constexpr EdgeCase kEdges[] = {
    // Shifts by 0, width - 1, width and width + 1, and by a negative count.
    { "1 << 0", Modes::Every, 1, 1 },
    { "1 << (W - 1)", Modes::Every, kMin32, kMin64 },
    { "1 << W", Modes::Every, 0, 0 },
    { "ONES << (W + 1)", Modes::Every, 0, 0 },
    { "1 << -1", Modes::Signed, 0, 0 },
    { "MIN >> 0", Modes::Every, kMin32, kMin64 },
    { "MIN >> (W - 1)", Modes::Unsigned, 1, 1 },
    { "MIN >> (W - 1)", Modes::Signed, kOnes32, kOnes64 },
    { "MIN >> W", Modes::Unsigned, 0, 0 },
    { "MIN >> W", Modes::Signed, kOnes32, kOnes64 },
    { "MIN >> (W + 1)", Modes::Signed, kOnes32, kOnes64 },
    { "SMAX >> (W + 1)", Modes::Signed, 0, 0 },
    { "MIN >> -1", Modes::Signed, kOnes32, kOnes64 },
    { "ONES >> 1", Modes::Unsigned, kSmax32, kSmax64 },
    { "ONES >> 1", Modes::Signed, kOnes32, kOnes64 },
    // Division and remainder, with the most negative value over -1.
    { "MIN / -1", Modes::Unsigned, 0, 0 },
    { "MIN / -1", Modes::Signed, kMin32, kMin64 },
    { "MIN % -1", Modes::Unsigned, kMin32, kMin64 },
    { "MIN % -1", Modes::Signed, 0, 0 },
    { "-7 / 2", Modes::Unsigned, kSmax32 - 3, kSmax64 - 3 },
    { "-7 / 2", Modes::Signed, kOnes32 - 2, kOnes64 - 2 },
    { "-7 % 2", Modes::Unsigned, 1, 1 },
    { "-7 % 2", Modes::Signed, kOnes32, kOnes64 },
    { "7 % -2", Modes::Unsigned, 7, 7 },
    { "7 % -2", Modes::Signed, 1, 1 },
    { "1 / ONES", Modes::Unsigned, 0, 0 },
    { "1 / ONES", Modes::Signed, kOnes32, kOnes64 },
    { "ONES / 1", Modes::Every, kOnes32, kOnes64 },
    { "0 / 1", Modes::Every, 0, 0 },
    // Wrapping arithmetic, alike in every mode.
    { "ONES + 1", Modes::Every, 0, 0 },
    { "0 - 1", Modes::Every, kOnes32, kOnes64 },
    { "MIN - 1", Modes::Every, kSmax32, kSmax64 },
    { "SMAX + 1", Modes::Every, kMin32, kMin64 },
    { "MIN * -1", Modes::Every, kMin32, kMin64 },
    { "ONES * ONES", Modes::Every, 1, 1 },
    { "-MIN", Modes::Every, kMin32, kMin64 },
    { "~MIN", Modes::Every, kSmax32, kSmax64 },
    { "!MIN", Modes::Every, 0, 0 },
    { "!0", Modes::Every, 1, 1 },
    { "MIN | 1", Modes::Every, kMin32 + 1, kMin64 + 1 },
    { "ONES ^ MIN", Modes::Every, kSmax32, kSmax64 },
    { "ONES & MIN", Modes::Every, kMin32, kMin64 },
    // A literal takes the whole width; a minus sign negates it.
    { "4294967295", Modes::Every, kOnes32, kOnes32 },
    { "-2147483648", Modes::Every, kMin32, 0xFFFF'FFFF'8000'0000 },
    // The functions, with rotation counts modulo the width.
    { "rol(MIN, 1)", Modes::Every, 1, 1 },
    { "rol(1, 0)", Modes::Every, 1, 1 },
    { "rol(1, W)", Modes::Every, 1, 1 },
    { "rol(1, W + 1)", Modes::Every, 2, 2 },
    { "rol(1, -1)", Modes::Every, kMin32, kMin64 },
    { "ror(1, 1)", Modes::Every, kMin32, kMin64 },
    { "ror(1, W)", Modes::Every, 1, 1 },
    { "ror(MIN, W - 1)", Modes::Every, 1, 1 },
    { "bswap(0x11223344)", Modes::Every, 0x4433'2211, 0x4433'2211'0000'0000 },
    { "bswap(bswap(MIN | 0xAB))", Modes::Every, kMin32 | 0xAB, kMin64 | 0xAB },
    { "popcount(0)", Modes::Every, 0, 0 },
    { "popcount(ONES)", Modes::Every, 32, 64 },
    { "popcount(MIN)", Modes::Every, 1, 1 },
    { "clz(0)", Modes::Every, 32, 64 },
    { "clz(1)", Modes::Every, 31, 63 },
    { "clz(MIN)", Modes::Every, 0, 0 },
    { "ctz(0)", Modes::Every, 32, 64 },
    { "ctz(1)", Modes::Every, 0, 0 },
    { "ctz(MIN)", Modes::Every, 31, 63 },
    // Comparisons read two's complement numbers in signed mode only.
    { "MIN < 0", Modes::Unsigned, 0, 0 },
    { "MIN < 0", Modes::Signed, 1, 1 },
    { "ONES > SMAX", Modes::Unsigned, 1, 1 },
    { "ONES > SMAX", Modes::Signed, 0, 0 },
    { "MIN <= SMAX", Modes::Unsigned, 0, 0 },
    { "MIN <= SMAX", Modes::Signed, 1, 1 },
    { "-1 >= 1", Modes::Unsigned, 1, 1 },
    { "-1 >= 1", Modes::Signed, 0, 0 },
    { "MIN == -MIN", Modes::Every, 1, 1 },
    { "ONES != -1", Modes::Every, 0, 0 },
    { "MIN && MIN", Modes::Every, 1, 1 },
    { "MIN ? 2 : 3", Modes::Every, 2, 2 },
    // sar shifts arithmetically in every mode, with >>'s signed rules for large counts.
    { "sar(MIN, 1)", Modes::Every, kMin32 | kMin32 >> 1, kMin64 | kMin64 >> 1 },
    { "sar(MIN, 0)", Modes::Every, kMin32, kMin64 },
    { "sar(MIN, W - 1)", Modes::Every, kOnes32, kOnes64 },
    { "sar(MIN, W)", Modes::Every, kOnes32, kOnes64 },
    { "sar(MIN, -1)", Modes::Every, kOnes32, kOnes64 },
    { "sar(SMAX, W - 2)", Modes::Every, 1, 1 },
    { "sar(SMAX, W + 1)", Modes::Every, 0, 0 },
    // sext widens the low n bits, n from 1 to the width, in every mode.
    { "sext(0x80, 8)", Modes::Every, kOnes32 - 0x7F, kOnes64 - 0x7F },
    { "sext(0x17F, 8)", Modes::Every, 0x7F, 0x7F },
    { "sext(1, 1)", Modes::Every, kOnes32, kOnes64 },
    { "sext(2, 1)", Modes::Every, 0, 0 },
    { "sext(MIN, W)", Modes::Every, kMin32, kMin64 },
    { "sext(SMAX, W - 1)", Modes::Every, kOnes32, kOnes64 },
    { "sext(0xFFF005BC, 12)", Modes::Every, 0x5BC, 0x5BC },
    { "sext(0x800, 12)", Modes::Every, kOnes32 - 0x7FF, kOnes64 - 0x7FF },
};

// Replaces each placeholder with its value for the width, in hex, and W with the width in decimal;
// at 32 bits, "MIN >> (W - 1)" becomes "0x80000000 >> (32 - 1)".
std::string WithEdges(std::string_view text, int width)
{
    const bool wide = width == Layout64::bits;
    const std::pair<std::string_view, std::string> names[] = {
        { "SMAX", wide ? "0x7FFFFFFFFFFFFFFF" : "0x7FFFFFFF" },
        { "MIN", wide ? "0x8000000000000000" : "0x80000000" },
        { "ONES", wide ? "0xFFFFFFFFFFFFFFFF" : "0xFFFFFFFF" },
        { "W", std::to_string(width) },
    };
    std::string written(text);
    for (const auto& [name, spelled] : names) {
        // After each replacement the search resumes past the inserted text, so a spelled-out value
        // is never searched again for a name.
        for (std::size_t at = written.find(name); at != std::string::npos;
             at = written.find(name, at + spelled.size()))
            written.replace(at, name.size(), spelled);
    }
    return written;
}

// Every matches all modes; otherwise the mode's signedness must agree with the row's, so a mode
// whose traits are unsigned, Hex among them if so, runs the Unsigned rows.
bool IsIn(DisplayMode mode, Modes modes)
{
    return modes == Modes::Every || TraitsOf(mode).isSigned == (modes == Modes::Signed);
}

TEST(ExpressionEvaluator, OperatorsAtTheEdgesOfEachWidthAndMode)
{
    // Each row is rewritten for each width, because the placeholders are spelled differently, and
    // then run in each mode it applies to.
    for (const EdgeCase& row : kEdges) {
        for (const int width : kWidths) {
            const std::string text = WithEdges(row.text, width);
            for (const DisplayMode mode : AllDisplayModes) {
                if (!IsIn(mode, row.modes))
                    continue;
                const auto result = Evaluate(text, width, mode);
                EXPECT_TRUE(result.ok()) << text << ": " << result.error;
                EXPECT_EQ(result.value, width == Layout64::bits ? row.at64 : row.at32)
                    << text << " in " << TraitsOf(mode).name;
            }
        }
    }
}

// A float literal alone gives the float's bits, through parentheses and unary signs too.
TEST(ExpressionEvaluator, FloatLiteralAloneGivesItsBits)
{
    // The bits each literal must give at 32 and at 64 bits, taken from the C++ compiler's own
    // rounding of the same literal.
    struct FloatCase
    {
        std::string_view text;
        float single;
        double dbl;
    };
    // "1e-50" rounds to 0 as a single but not as a double, so each width must round to its own
    // format. "--1.5" applies two unary minuses, and "-(1e3)" negates through parentheses.
    const FloatCase cases[] = {
        { "1.5", 1.5F, 1.5 },
        { "-0.0", -0.0F, -0.0 },
        { "2.5f", 2.5F, 2.5 },
        { "-(1e3)", -1e3F, -1e3 },
        { " + .25 ", 0.25F, 0.25 },
        { "--1.5", 1.5F, 1.5 },
        { "inf", std::numeric_limits<float>::infinity(), std::numeric_limits<double>::infinity() },
        { "-INF", -std::numeric_limits<float>::infinity(),
            -std::numeric_limits<double>::infinity() },
        { "1e-50", 0.0F, 1e-50 },
    };
    for (const FloatCase& row : cases) {
        for (const DisplayMode mode : AllDisplayModes) {
            const auto single = Evaluate(row.text, Layout32::bits, mode);
            EXPECT_TRUE(single.ok()) << row.text << ": " << single.error;
            // bit_cast gives the IEEE bits of the C++ value, which are compared with the evaluated
            // pattern.
            EXPECT_EQ(single.value, std::bit_cast<std::uint32_t>(row.single)) << row.text;
            const auto dbl = Evaluate(row.text, Layout64::bits, mode);
            EXPECT_TRUE(dbl.ok()) << row.text << ": " << dbl.error;
            EXPECT_EQ(dbl.value, std::bit_cast<std::uint64_t>(row.dbl)) << row.text;
        }
    }
    // NaN is checked against the layout's quiet-NaN pattern and not through a float, because a NaN
    // never compares equal to itself as a float.
    EXPECT_EQ(Evaluate("nan", 32, DisplayMode::Hex).value, Binary32::quietNaN);
    // "-nan" must give the quiet NaN with the sign bit set.
    EXPECT_EQ(Evaluate("-nan", 64, DisplayMode::Hex).value, Binary64::quietNaN | Binary64::signBit);
}

// The toolkit sets the C library's locale from the user's; under a Turkish one an expression
// reads as anywhere: prefixes, exponents and float words in either ASCII case, names as C
// writes them.
TEST_F(TurkishLocale, ExpressionsReadAsAnywhere)
{
    // 0xAB | 0xCD00 = 0xCDAB, with the prefix in both cases.
    EXPECT_EQ(Evaluate("0XAB | 0xcd00", 32, DisplayMode::Hex).value, 0xCDABu);
    // popcount(0b1011) is 3, and with x = 1 the sum is 4.
    EXPECT_EQ(Evaluate("popcount(0B1011) + x", 32, DisplayMode::Hex, 1).value, 4u);
    EXPECT_EQ(Evaluate("1E3", 32, DisplayMode::Hex).value, std::bit_cast<std::uint32_t>(1e3F));
    EXPECT_EQ(Evaluate("-INF", 64, DisplayMode::Hex).value, Binary64::infinity | Binary64::signBit);
    EXPECT_EQ(Evaluate("NaN", 32, DisplayMode::Hex).value, Binary32::quietNaN);
    // Function names are matched as written, so the upper-case POPCOUNT is an unknown name.
    EXPECT_EQ(Evaluate("POPCOUNT(1)", 32, DisplayMode::Hex).error, "unknown name POPCOUNT");
}

// A refusal row: its error text and the index in the text where the error is placed.
struct ErrorCase
{
    std::string_view text;
    std::string_view reason;
    std::size_t position;
};

// Errors at 32 bits in unsigned mode, with x = 7 (and no x where the text says so).
TEST(ExpressionEvaluator, RefusesWithTheReasonAndItsPosition)
{
    // Positions are zero-based indexes. In "1 ? 2" the error sits at the ?, index 2. A division by
    // zero points at its operator, index 2 in "1 / 0"; in "0 ? 1 / 0 : 1 % 0" it is the % at 14,
    // the branch that is computed. With x = 7, "5 % (x - 7)" divides by zero, and "sext(1, x - 8)"
    // gets n = 2^32 - 1, outside 1 to 32.
    const ErrorCase cases[] = {
        { "", "missing operand", 0 },
        { "  ", "missing operand", 2 },
        { "1 +", "missing operand", 3 },
        { "* 2", "missing operand", 0 },
        { "1 &&& 2", "missing operand", 4 },
        { "1 <> 2", "missing operand", 3 },
        { "1 === 2", "missing operand", 4 },
        { "1 == ", "missing operand", 5 },
        { "1 ? : 2", "missing operand", 4 },
        { "1 ? 2", "? has no :", 2 },
        { "(1 ? 2)", "? has no :", 3 },
        { "1 ? 2 : 3 : 4", "unexpected character : (no ? before it)", 10 },
        { ": 1", "missing operand", 0 },
        { "2 ** 8", "no power operator; write 1 << n for powers of two", 2 },
        { "1 + 2**x", "no power operator; write 1 << n for powers of two", 5 },
        { "()", "missing operand", 1 },
        { "1 2", "missing operator", 2 },
        { "x(1)", "missing operator", 1 },
        { "(1 + 2", "( is never closed", 0 },
        { "1 + (2 * (3)", "( is never closed", 4 },
        { "1 + 2)", ") closes nothing", 5 },
        { "1 $ 2", "unexpected character $", 2 },
        { "1 = 2", "unexpected character =", 2 },
        { "1 =< 2", "unexpected character =", 2 },
        { "1 ! 2", "unexpected character !", 2 },
        { "1 + \xA7", "unexpected character", 4 },
        { "1 / 0", "division by zero", 2 },
        { "5 % (x - 7)", "division by zero", 2 },
        { "x & FF00", "unknown name FF00 (write 0xFF00)", 4 },
        { "x + foo", "unknown name foo", 4 },
        { "X", "unknown name X", 0 },
        { "0755", "has a leading zero, and octal is not read (write 755)", 0 },
        { "1 + 00", "has a leading zero, and octal is not read (write 0)", 4 },
        { "12AB", "not a decimal number (write 0x12AB)", 0 },
        { "1.2.3", "not a number", 0 },
        { "0x", "not a hex number", 0 },
        { "0x_1", "not a hex number", 0 },
        { "0b102", "not a binary number", 0 },
        { "4294967296", "literal out of range for 32 bits", 0 },
        { "1 | 0x1_0000_0000", "literal out of range for 32 bits", 4 },
        { "1e39", "float literal is beyond the range of a single-precision float", 0 },
        { "1.5 + 1", "float arithmetic is not supported", 4 },
        { "2 * (0.5)", "float arithmetic is not supported", 2 },
        { "~1.5", "float arithmetic is not supported", 0 },
        { "1 + rol(nan, 1)", "float arithmetic is not supported", 4 },
        { "1.5 == 1.5", "float arithmetic is not supported", 4 },
        { "1 ? 2.5 : 3", "float arithmetic is not supported", 2 },
        { "inf ? 2 : 3", "float arithmetic is not supported", 4 },
        { "sext(1, 0)", "sext takes n from 1 to 32 (sext(a, n))", 8 },
        { "sext(1,33)", "sext takes n from 1 to 32 (sext(a, n))", 7 },
        { "sext(1, x - 8)", "sext takes n from 1 to 32 (sext(a, n))", 8 },
        { "sar(1)", "sar takes two arguments (sar(a, n))", 0 },
        { "rol(1)", "rol takes two arguments (rol(a, n))", 0 },
        { "clz(1, 2)", "clz takes one argument (clz(a))", 0 },
        { "bswap + 1", "bswap needs its arguments (bswap(a))", 0 },
        { "ctz(1", "( is never closed", 3 },
        { "'ABCDE'", "quoted text holds more than four characters between its single quotes", 0 },
        { "'A' + 'B", "' is never closed", 6 },
        // An operand that && || or ?: leaves unevaluated is still read, and its text refused.
        { "0 && (1 +", "missing operand", 9 },
        { "0 && 1.5", "float arithmetic is not supported", 2 },
        { "1 || FF00", "unknown name FF00 (write 0xFF00)", 5 },
        { "1 ? 2 : 0x100000000", "literal out of range for 32 bits", 8 },
        { "0 ? 1 / 0 : 1 % 0", "division by zero", 14 },
        { "1 && (0 || 1 / 0)", "division by zero", 13 },
        { "x > 5 ? 1 / (x - 7) : 0", "division by zero", 10 },
    };
    // Each refusal must also leave the value at 0.
    for (const ErrorCase& row : cases) {
        const auto result = Evaluate(row.text, Layout32::bits, DisplayMode::Unsigned, 7);
        EXPECT_EQ(result.error, row.reason) << row.text;
        EXPECT_EQ(result.position, row.position) << row.text;
        EXPECT_EQ(result.value, 0U) << row.text;
    }
    // Without an x, the variable is an unknown name.
    EXPECT_EQ(Evaluate("x + 1", 32, DisplayMode::Hex).error, "unknown name x");
    // 2^64, one beyond the 64-bit range.
    EXPECT_EQ(Evaluate("18446744073709551616", 64, DisplayMode::Hex).error,
        "literal out of range for 64 bits");
}

// Joins the given number of copies of piece, to build deep and long texts.
std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// What && || and ?: leave unevaluated is read but never computed, so it cannot fail for its
// values; at 32 bits in unsigned mode, with x = 0.
TEST(ExpressionEvaluator, EvaluatesOnlyTheOperandsThatCWould)
{
    // With x = 0, "x != 0 && 100 / x > 1" stops at its false left side, so 100 / 0 is never
    // computed. "x ? sext(1, x) : 5" skips sext(1, 0), which the refusal test shows is an error
    // when it is computed.
    const ValueCase cases[] = {
        { "0 && 1 / 0", 0 },
        { "1 || 1 / 0", 1 },
        { "0 && 1 % 0 || 1", 1 },
        { "x != 0 && 100 / x > 1", 0 },
        { "x == 0 || 100 / x > 1", 1 },
        { "1 ? 2 : 1 / 0", 2 },
        { "0 ? 1 / 0 : 3", 3 },
        { "0 ? 1 : 0 ? 1 / 0 : 4", 4 },
        { "0 ? (1 ? 1 / 0 : 2) : 3", 3 },
        { "1 ? (0 ? 1 / 0 : 2) : 3", 2 },
        { "0 && (1 || 1 / 0)", 0 },
        { "1 || (0 && 1 / 0)", 1 },
        { "0 && sext(1, 0)", 0 },
        { "x ? sext(1, x) : 5", 5 },
    };
    for (const ValueCase& row : cases) {
        const auto result = Evaluate(row.text, Layout32::bits, DisplayMode::Unsigned, 0);
        EXPECT_TRUE(result.ok()) << row.text << ": " << result.error;
        EXPECT_EQ(result.value, row.expected) << row.text;
    }
}

// Nesting stops at its limit before going deeper, so no text exhausts the stack; a long text is
// refused whole, a long flat one computes.
TEST(ExpressionEvaluator, RefusesDeepNestingAndLongTextWithoutCrashing)
{
    // DeepestNesting parentheses around 1 must still be read, so the limit admits that depth
    // itself.
    const auto deepest = Evaluate(
        Repeated("(", DeepestNesting) + "1" + Repeated(")", DeepestNesting), 64, DisplayMode::Hex);
    EXPECT_TRUE(deepest.ok()) << deepest.error;
    EXPECT_EQ(deepest.value, 1U);

    const std::string tooDeep = "nests deeper than " + std::to_string(DeepestNesting);
    // Each opening adds one level; 3,000 of them pass the limit as long as DeepestNesting is below
    // 3,000.
    for (const std::string_view opening : { "(", "popcount(", "rol(1, ", "1 ? ", "0?1:" }) {
        const auto refused = Evaluate(Repeated(opening, 3'000), 32, DisplayMode::Signed);
        EXPECT_EQ(refused.error, tooDeep) << opening;
        // The error sits at the ( or ? of the first opening beyond the limit: index DeepestNesting
        // * 7 + 3 for "rol(1, " and DeepestNesting * 4 + 1 for "0?1:".
        EXPECT_EQ(refused.position, DeepestNesting * opening.size() + opening.find_first_of("(?"));
    }

    // 100,000 characters both nest too deep and run too long; the length error is the one
    // reported.
    EXPECT_EQ(Evaluate(Repeated("(", 100'000), 32, DisplayMode::Hex).error,
        "text longer than 32767 characters");

    // Each "-~" adds one, because -~v is v + 1 in two's complement, so 10,000 pairs give 5 +
    // 10,000. A unary chain this long does not hit the nesting limit.
    const auto unary = Evaluate(Repeated("-~", 10'000) + "5", 32, DisplayMode::Signed);
    EXPECT_EQ(unary.value, 10'005U);

    // LongestExpression / 2 copies of "1+" plus a final "1" make exactly LongestExpression
    // characters only when that length is odd, which the assertion checks.
    std::string longest = Repeated("1+", LongestExpression / 2) + "1";
    ASSERT_EQ(longest.size(), LongestExpression);
    // The sum counts the ones: LongestExpression / 2 + 1.
    EXPECT_EQ(Evaluate(longest, 32, DisplayMode::Unsigned).value, LongestExpression / 2 + 1);
    const auto tooLong = Evaluate(longest + " ", 32, DisplayMode::Unsigned);
    EXPECT_EQ(tooLong.error, "text longer than 32767 characters");
    // One trailing blank makes the text too long, and the error points at index LongestExpression,
    // the first character beyond the limit.
    EXPECT_EQ(tooLong.position, LongestExpression);
}

} // namespace
} // namespace tallyvex
