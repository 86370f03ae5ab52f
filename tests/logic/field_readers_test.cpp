/*
 * Table-driven tests of the field readers. StringToByte, StringToWord and StringTotLong turn a
 * field's text into a number for a display mode, clamping to the range, rounding halves to even,
 * and reading zero for empty, malformed or over-long texts. LongPattern and the width-generic
 * ValueReading are checked to agree with StringTotLong's ten-thousandths, and to carry 64 bits.
 * StringToFloat is checked bit for bit as a single and as a double, and FilterKey against the keys
 * each mode admits, also under a Turkish C locale.
 */
#include "logic/c_locale.h"
#include "logic/reading/field_readers.h"
#include "logic/sample_patterns.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace tallyvex {
namespace {

using testing::TurkishLocale;

// StringTotLong answers in ten-thousandths, so its expected values are the number times this: "1"
// reads 10000.
constexpr std::int64_t kTenThousand = 10000;

enum class Field { Byte, Word, Long };

// Widens all three readers' results to 64 bits so that one table can hold rows for every field.
std::int64_t Read(Field field, DisplayMode mode, std::string_view text)
{
    switch (field) {
    case Field::Byte:
        return StringToByte(mode, text);
    case Field::Word:
        return StringToWord(mode, text);
    case Field::Long:
        return StringTotLong(mode, text);
    }
    // Reached only for a value outside the enum, since every case returns.
    return 0;
}

struct ReadCase
{
    // Streamed on failure so that the failing row can be told apart from the others.
    const char* name;
    Field field;
    DisplayMode mode;
    std::string_view text;
    // For Field::Long this is a count of ten-thousandths; for the others, the plain integer.
    std::int64_t expected;
};

// Texts that hold a number; StringTotLong answers in ten-thousandths.
constexpr std::array kReadsNumber {
    ReadCase { "hex byte, upper-case FF", Field::Byte, DisplayMode::Hex, "FF", 255 },
    ReadCase { "hex byte, lower-case ff", Field::Byte, DisplayMode::Hex, "ff", 255 },
    ReadCase { "hex byte, one digit", Field::Byte, DisplayMode::Hex, "a", 10 },
    ReadCase { "unsigned byte, plain", Field::Byte, DisplayMode::Unsigned, "200", 200 },
    ReadCase { "unsigned byte, above 255 clamps", Field::Byte, DisplayMode::Unsigned, "300", 255 },
    ReadCase { "unsigned byte, pasted negative has no lower bound", Field::Byte,
        DisplayMode::Unsigned, "-5", -5 },
    ReadCase { "signed byte, below -128 clamps", Field::Byte, DisplayMode::Signed, "-200", -128 },
    ReadCase { "signed byte, above 127 clamps", Field::Byte, DisplayMode::Signed, "200", 127 },
    ReadCase { "signed byte, four nines clamp", Field::Byte, DisplayMode::Signed, "9999", 127 },
    ReadCase { "signed byte, lowest value", Field::Byte, DisplayMode::Signed, "-128", -128 },
    ReadCase { "signed byte, leading plus", Field::Byte, DisplayMode::Signed, "+12", 12 },
    ReadCase { "unsigned byte, leading blanks", Field::Byte, DisplayMode::Unsigned, " \t7", 7 },
    ReadCase { "unsigned byte, trailing junk", Field::Byte, DisplayMode::Unsigned, "12x", 12 },
    ReadCase {
        "signed byte, minus after digits stops", Field::Byte, DisplayMode::Signed, "12-3", 12 },
    ReadCase { "unsigned byte, trailing minus", Field::Byte, DisplayMode::Unsigned, "1-", 1 },
    ReadCase { "unsigned byte, embedded NUL stops", Field::Byte, DisplayMode::Unsigned,
        "4\0"
        "5"sv,
        4 },
    ReadCase { "unsigned byte, high byte stops", Field::Byte, DisplayMode::Unsigned, "5\xE9", 5 },
    ReadCase {
        "unsigned byte, 2.5 rounds to even 2", Field::Byte, DisplayMode::Unsigned, "2.5", 2 },
    ReadCase {
        "unsigned byte, 3.5 rounds to even 4", Field::Byte, DisplayMode::Unsigned, "3.5", 4 },
    ReadCase {
        "unsigned byte, 0.5 rounds to even 0", Field::Byte, DisplayMode::Unsigned, "0.5", 0 },
    ReadCase { "unsigned byte, .6 rounds up", Field::Byte, DisplayMode::Unsigned, ".6", 1 },
    ReadCase {
        "signed byte, -2.5 rounds to even -2", Field::Byte, DisplayMode::Signed, "-2.5", -2 },
    ReadCase { "signed byte, -.51 rounds away", Field::Byte, DisplayMode::Signed, "-.51", -1 },
    ReadCase { "signed byte, trailing point", Field::Byte, DisplayMode::Signed, "1.", 1 },
    ReadCase {
        "signed byte, -1.5 rounds to even -2", Field::Byte, DisplayMode::Signed, "-1.5", -2 },

    ReadCase { "hex word, FFFF", Field::Word, DisplayMode::Hex, "FFFF", 65535 },
    ReadCase { "hex word, mixed case", Field::Word, DisplayMode::Hex, "aB1f", 0xAB1F },
    ReadCase {
        "unsigned word, above 65535 clamps", Field::Word, DisplayMode::Unsigned, "70000", 65535 },
    ReadCase {
        "signed word, below -32768 clamps", Field::Word, DisplayMode::Signed, "-40000", -32768 },
    ReadCase {
        "signed word, above 32767 clamps", Field::Word, DisplayMode::Signed, "999999", 32767 },
    ReadCase {
        "signed word, 1234.5 rounds to even", Field::Word, DisplayMode::Signed, "1234.5", 1234 },
    ReadCase { "unsigned word, 655.5 rounds to even 656", Field::Word, DisplayMode::Unsigned,
        "655.5", 656 },

    ReadCase {
        "hex long, FFFFFFFF is -1", Field::Long, DisplayMode::Hex, "FFFFFFFF", -kTenThousand },
    ReadCase { "hex long, top bit alone", Field::Long, DisplayMode::Hex, "80000000",
        -2147483648 * kTenThousand },
    ReadCase { "hex long, 7FFFFFFF", Field::Long, DisplayMode::Hex, "7fffffff",
        2147483647 * kTenThousand },
    ReadCase { "unsigned long, one", Field::Long, DisplayMode::Unsigned, "1", kTenThousand },
    ReadCase { "unsigned long, 2^32 clamps", Field::Long, DisplayMode::Unsigned, "4294967296",
        4294967295 * kTenThousand },
    ReadCase { "unsigned long, ten nines clamp", Field::Long, DisplayMode::Unsigned, "9999999999",
        4294967295 * kTenThousand },
    ReadCase { "signed long, above int32 clamps", Field::Long, DisplayMode::Signed, "3000000000",
        2147483647 * kTenThousand },
    ReadCase { "signed long, below int32 clamps", Field::Long, DisplayMode::Signed, "-3000000000",
        -2147483648 * kTenThousand },
    ReadCase { "signed long, eleven-char -9999999999 saturates", Field::Long, DisplayMode::Signed,
        "-9999999999", -2147483648 * kTenThousand },
    ReadCase { "signed long, eleven nines saturate", Field::Long, DisplayMode::Signed,
        "99999999999", 2147483647 * kTenThousand },
    ReadCase { "unsigned long, exact half ten-thousandth rounds to even 0", Field::Long,
        DisplayMode::Unsigned, "0.00005", 0 },
    ReadCase { "unsigned long, exact half ten-thousandth rounds to even 2", Field::Long,
        DisplayMode::Unsigned, "0.00015", 2 },
    ReadCase { "unsigned long, just above half rounds up", Field::Long, DisplayMode::Unsigned,
        "0.000051", 1 },
    ReadCase { "unsigned long, below half rounds down", Field::Long, DisplayMode::Unsigned,
        "0.000049", 0 },
    ReadCase { "signed long, negative rounds away from zero", Field::Long, DisplayMode::Signed,
        "-1.23456", -12346 },
    ReadCase {
        "signed long, four places kept exactly", Field::Long, DisplayMode::Signed, "-0.0001", -1 },
    ReadCase { "unsigned long, 0.1 exact (not via double)", Field::Long, DisplayMode::Unsigned,
        "0.1", 1000 },
    ReadCase { "unsigned long, carry into the integer", Field::Long, DisplayMode::Unsigned,
        "0.99995", 10000 },
    ReadCase { "unsigned long, leading blanks and junk", Field::Long, DisplayMode::Unsigned,
        "  2.5kg", 25000 },
};

TEST(IntegerReaders, ReadTheNumber)
{
    // A failing row does not stop the loop, so one run reports every row that fails.
    for (const ReadCase& row : kReadsNumber)
        EXPECT_EQ(Read(row.field, row.mode, row.text), row.expected) << row.name;
}

struct ZeroCase
{
    const char* name;
    Field field;
    DisplayMode mode;
    std::string_view text;
};

// Texts every reader reads as zero. A text longer than the field's width for the mode reads zero
// whatever it holds, rather than clamping: the rows show a byte takes at most 2 hex, 3 unsigned or
// 4 signed characters, a word 4, 5 or 6, and a long 8, 10 or 11 (compare "9999" reading 127 with
// "-1000" reading 0). Hex also reads zero on any character that is not a hex digit, blanks and
// signs included, whereas decimal modes skip leading blanks and stop at trailing junk, reading
// zero only when no digit comes first.
constexpr std::array kReadsZero {
    ZeroCase { "hex byte, empty", Field::Byte, DisplayMode::Hex, "" },
    ZeroCase { "unsigned byte, empty", Field::Byte, DisplayMode::Unsigned, "" },
    ZeroCase { "signed word, empty", Field::Word, DisplayMode::Signed, "" },
    ZeroCase { "signed long, empty", Field::Long, DisplayMode::Signed, "" },
    ZeroCase { "hex byte, three digits too long", Field::Byte, DisplayMode::Hex, "123" },
    ZeroCase { "unsigned byte, four chars too long", Field::Byte, DisplayMode::Unsigned, "1000" },
    ZeroCase { "signed byte, five chars too long", Field::Byte, DisplayMode::Signed, "-1000" },
    ZeroCase { "hex word, five digits too long", Field::Word, DisplayMode::Hex, "10000" },
    ZeroCase { "unsigned word, six chars too long", Field::Word, DisplayMode::Unsigned, "100000" },
    ZeroCase { "signed word, seven chars too long", Field::Word, DisplayMode::Signed, "-100000" },
    ZeroCase { "hex long, nine digits too long", Field::Long, DisplayMode::Hex, "100000000" },
    ZeroCase {
        "unsigned long, eleven chars too long", Field::Long, DisplayMode::Unsigned, "10000000000" },
    ZeroCase {
        "signed long, twelve chars too long", Field::Long, DisplayMode::Signed, "-99999999999" },
    ZeroCase { "hex byte, non-hex letter", Field::Byte, DisplayMode::Hex, "G1" },
    ZeroCase { "hex byte, leading blank", Field::Byte, DisplayMode::Hex, " F" },
    ZeroCase { "hex byte, trailing blank", Field::Byte, DisplayMode::Hex, "F " },
    ZeroCase { "hex word, minus sign", Field::Word, DisplayMode::Hex, "-1" },
    ZeroCase { "hex word, plus sign", Field::Word, DisplayMode::Hex, "+1" },
    ZeroCase { "hex long, 0x prefix", Field::Long, DisplayMode::Hex, "0x1F" },
    ZeroCase { "hex long, embedded NUL", Field::Long, DisplayMode::Hex,
        "1\0"
        "2"sv },
    ZeroCase { "hex byte, high byte", Field::Byte, DisplayMode::Hex, "\xFF" },
    ZeroCase { "signed byte, lone minus", Field::Byte, DisplayMode::Signed, "-" },
    ZeroCase { "signed word, lone point", Field::Word, DisplayMode::Signed, "." },
    ZeroCase { "signed word, minus point", Field::Word, DisplayMode::Signed, "-." },
    ZeroCase { "signed byte, -.5 rounds to even zero", Field::Byte, DisplayMode::Signed, "-.5" },
    ZeroCase { "unsigned word, letters", Field::Word, DisplayMode::Unsigned, "abc" },
    ZeroCase {
        "signed long, blank between sign and digits", Field::Long, DisplayMode::Signed, "- 5" },
    ZeroCase { "unsigned word, double sign", Field::Word, DisplayMode::Unsigned, "--5" },
    ZeroCase { "unsigned long, only blanks", Field::Long, DisplayMode::Unsigned, "   " },
};

TEST(IntegerReaders, ReadZero)
{
    for (const ZeroCase& row : kReadsZero)
        EXPECT_EQ(Read(row.field, row.mode, row.text), 0) << row.name;
}

std::string RandomBytes(std::size_t size)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 generator(20240607);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(size, '\0');
    for (char& c : text)
        c = static_cast<char>(byte(generator));
    return text;
}

TEST(IntegerReaders, HugePastedTextReadsZero)
{
    // 1 << 20 is 1048576 characters, far past every field's width, so each text must read zero
    // rather than clamp.
    constexpr std::size_t kMegabyte = 1 << 20;
    const std::array<std::string, 3> texts { std::string(kMegabyte, '9'),
        "-" + std::string(kMegabyte, '9'), RandomBytes(kMegabyte) };
    for (const std::string& text : texts) {
        for (const DisplayMode mode : AllDisplayModes) {
            // The mode's caption names which of the modes failed.
            EXPECT_EQ(StringToByte(mode, text), 0) << TraitsOf(mode).caption;
            EXPECT_EQ(StringToWord(mode, text), 0) << TraitsOf(mode).caption;
            EXPECT_EQ(StringTotLong(mode, text), 0) << TraitsOf(mode).caption;
        }
    }
}

// Compares the exact bit pattern, which tells negative zero from zero and sees a NaN's sign, where
// == would not.
std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// A text the float field reads, and its bits as a single and as a double.
struct FloatCase
{
    const char* name;
    std::string_view text;
    // The pattern of the text read as a single; the rows of kDoubleReadsNumber leave it at 0,
    // since they are only read as doubles.
    std::uint32_t bits;
    // The pattern of the same text read straight as a double.
    std::uint64_t doubleBits;
};

// The readers accept blanks around the number and a leading plus, and an exponent letter or
// exponent sign with no digits yet reads the number before it, so the field keeps its value while
// the user is part-way through typing. The double read of "3.4028234e38" is not the single's exact
// value widened, which shows that the double comes from the text itself.
constexpr std::array kFloatReadsNumber {
    FloatCase { "one", "1", 0x3F800000, 0x3FF0000000000000 },
    FloatCase { "minus two", "-2", 0xC0000000, 0xC000000000000000 },
    FloatCase { "one and a half", "1.5", 0x3FC00000, 0x3FF8000000000000 },
    FloatCase { "surrounding blanks", "  1.5  ", 0x3FC00000, 0x3FF8000000000000 },
    FloatCase { "tabs and newline", "\t1.5\n", 0x3FC00000, 0x3FF8000000000000 },
    FloatCase { "exponent", "1e3", 0x447A0000, 0x408F400000000000 },
    FloatCase { "leading point", ".5", 0x3F000000, 0x3FE0000000000000 },
    FloatCase { "trailing point", "5.", 0x40A00000, 0x4014000000000000 },
    FloatCase { "negative zero keeps its sign", "-0", 0x80000000, 0x8000000000000000 },
    FloatCase { "0.1 correctly rounded", "0.1", 0x3DCCCCCD, 0x3FB999999999999A },
    FloatCase { "largest single", "3.4028234e38", 0x7F7FFFFF, 0x47EFFFFFD586B834 },
    FloatCase { "infinity", "INF", 0x7F800000, 0x7FF0000000000000 },
    FloatCase { "lower-case infinity", "inf", 0x7F800000, 0x7FF0000000000000 },
    FloatCase { "negative infinity", "-INF", 0xFF800000, 0xFFF0000000000000 },
    FloatCase { "spelled-out infinity", "-Infinity", 0xFF800000, 0xFFF0000000000000 },
    FloatCase { "leading plus", "+1.5", 0x3FC00000, 0x3FF8000000000000 },
    FloatCase { "leading plus, blanks around", " +1.5 ", 0x3FC00000, 0x3FF8000000000000 },
    FloatCase { "leading plus, infinity", "+INF", 0x7F800000, 0x7FF0000000000000 },
    FloatCase { "leading plus, exponent", "+1E+3", 0x447A0000, 0x408F400000000000 },
    FloatCase { "plus zero", "+0", 0x00000000, 0x0000000000000000 },
    // On the way to an exponent, the number typed so far.
    FloatCase { "exponent letter alone", "1.5E", 0x3FC00000, 0x3FF8000000000000 },
    FloatCase { "exponent letter and minus", "1.5e-", 0x3FC00000, 0x3FF8000000000000 },
    FloatCase { "exponent letter and plus", "-1.5E+", 0xBFC00000, 0xBFF8000000000000 },
    FloatCase { "exponent letter after a point", "2.E", 0x40000000, 0x4000000000000000 },
};

// The double field's own texts at the ends of its range, and digits that only a correctly
// rounding reader reads right.
constexpr std::array kDoubleReadsNumber {
    FloatCase { "largest double", "1.7976931348623157E+308", 0, 0x7FEFFFFFFFFFFFFF },
    FloatCase { "largest double, negative", "-1.7976931348623157E+308", 0, 0xFFEFFFFFFFFFFFFF },
    FloatCase { "just below the rounding edge of the largest", "1.7976931348623158E+308", 0,
        0x7FEFFFFFFFFFFFFF },
    FloatCase { "smallest normal", "2.2250738585072014E-308", 0, 0x0010000000000000 },
    FloatCase { "smallest subnormal", "5E-324", 0, 0x0000000000000001 },
    FloatCase { "smallest subnormal, negative", "-5E-324", 0, 0x8000000000000001 },
    FloatCase { "just above half the smallest subnormal", "2.4703282292062328E-324", 0,
        0x0000000000000001 },
    FloatCase {
        "a half between integers rounds to even", "9007199254740993", 0, 0x4340000000000000 },
};

// The 32-bit field's count of ten-thousandths becomes bits with halves rounded to even, either
// side of zero, and the rest rounded to the nearest integer.
TEST(LongPattern, RoundsHalvesToEven)
{
    // Each count is rounded to an integer and its low 32 bits kept: -35000 is -3.5, which rounds
    // to even -4, shown as 0xFFFFFFFC. The two range ends map to 0xFFFFFFFF and 0x80000000.
    const struct
    {
        const char* name;
        std::int64_t tenThousandths;
        std::uint32_t pattern;
    } cases[] = {
        { "a half rounds down to even zero", 5000, 0 },
        { "one and a half rounds up to two", 15000, 2 },
        { "two and a half rounds down to two", 25000, 2 },
        { "three and a half rounds up to four", 35000, 4 },
        { "just below a half rounds down", 24999, 2 },
        { "just above a half rounds up", 25001, 3 },
        { "minus a half rounds to zero", -5000, 0 },
        { "minus two and a half rounds to minus two", -25000, 0xFFFFFFFE },
        { "minus three and a half rounds to minus four", -35000, 0xFFFFFFFC },
        { "the largest value", 4294967295 * kTenThousand, 0xFFFFFFFF },
        { "the smallest signed value", -2147483648 * kTenThousand, 0x80000000 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongPattern(c.tenThousandths), c.pattern) << c.name;
}

// The reading that carries any width gives, for the 32-bit field, exactly the bits of the
// design's count of ten-thousandths, on every text the readers are tested with and on the text
// of each field in every mode, with fractions that round either way.
TEST(ValueReading, GivesTheBitsOfTheTenThousandths)
{
    // Gathers the texts of both reader tables, then whole numbers with fractions in both signs.
    // ".49995" and ".50005" fall either side of a half; ".99995" carries into the integer;
    // ".00005" is a half of a ten-thousandth.
    std::vector<std::string> texts;
    for (const ReadCase& row : kReadsNumber)
        texts.emplace_back(row.text);
    for (const ZeroCase& row : kReadsZero)
        texts.emplace_back(row.text);
    // Includes the ends of the signed and unsigned 32-bit ranges, where rounding a fraction meets
    // the clamp.
    for (const std::int64_t whole : { 0LL, 1LL, 2LL, 2147483647LL, 4294967294LL, 4294967295LL }) {
        for (const char* fraction : { "", ".5", ".49995", ".50005", ".99995", ".00005" }) {
            texts.push_back(std::to_string(whole) + fraction);
            texts.push_back("-" + std::to_string(whole) + fraction);
        }
    }
    // Adds arbitrary bytes, the same on each run.
    texts.push_back(RandomBytes(12));
    for (const DisplayMode mode : AllDisplayModes) {
        for (const std::string& text : texts) {
            const ValueReading reading = ReadValueField<Binary32>(mode, text);
            // The cast comes before the multiplication, since 4294967295 × 10000 = 42949672950000
            // needs more than 32 bits.
            const auto count
                = static_cast<std::int64_t>(reading.whole) * kTenThousand + reading.tenThousandths;
            // ReadValueField keeps the sign apart from the magnitude, so it is applied only after
            // recomposing the count.
            EXPECT_EQ(StringTotLong(mode, text), reading.negative ? -count : count) << text;
            // The generic reading must give the same bits as the 32-bit path through LongPattern.
            EXPECT_EQ(PatternOf<Binary32>(reading), LongPattern(StringTotLong(mode, text))) << text;
        }
    }
}

TEST(ValueReading, CarriesSixtyFourBits)
{
    // All 64 bits set, the pattern of -1 in the signed mode.
    constexpr std::uint64_t kAllOnes = ~std::uint64_t { 0 };
    // Only bit 63 set: the smallest signed value, with kTopBit - 1 being the largest.
    constexpr std::uint64_t kTopBit = std::uint64_t { 1 } << 63;
    const struct
    {
        const char* name;
        DisplayMode mode;
        std::string_view text;
        std::uint64_t pattern;
    } cases[] = {
        { "hex, all ones", DisplayMode::Hex, "FFFFFFFFFFFFFFFF", kAllOnes },
        { "hex, the top bit alone", DisplayMode::Hex, "8000000000000000", kTopBit },
        { "hex, thirty-two bits are no sign", DisplayMode::Hex, "FFFFFFFF", 0xFFFFFFFF },
        { "hex, seventeen digits are too long", DisplayMode::Hex, "10000000000000000", 0 },
        { "unsigned, the largest", DisplayMode::Unsigned, "18446744073709551615", kAllOnes },
        { "unsigned, one beyond clamps", DisplayMode::Unsigned, "18446744073709551616", kAllOnes },
        { "unsigned, twenty nines clamp", DisplayMode::Unsigned, "99999999999999999999", kAllOnes },
        { "unsigned, twenty-one characters are too long", DisplayMode::Unsigned,
            "100000000000000000000", 0 },
        { "unsigned, a half beyond a double's integers rounds to even", DisplayMode::Unsigned,
            "9007199254740993.5", 9007199254740994 },
        { "unsigned, an even one stays", DisplayMode::Unsigned, "9007199254740992.5",
            9007199254740992 },
        { "unsigned, a pasted negative", DisplayMode::Unsigned, "-1", kAllOnes },
        { "signed, the smallest", DisplayMode::Signed, "-9223372036854775808", kTopBit },
        { "signed, the largest", DisplayMode::Signed, "9223372036854775807", kTopBit - 1 },
        { "signed, above clamps", DisplayMode::Signed, "9223372036854775808", kTopBit - 1 },
        { "signed, below clamps", DisplayMode::Signed, "-9223372036854775809", kTopBit },
        { "signed, minus a half is zero", DisplayMode::Signed, "-0.5", 0 },
        { "signed, four places first, then the integer", DisplayMode::Signed, "-3.49995",
            kAllOnes - 3 },
    };
    // The rows show hex "FFFFFFFF" staying 0xFFFFFFFF at 64 bits with no sign carried out, 17 hex
    // digits or 21 decimal characters reading zero, and an unsigned "-1" wrapping to all ones.
    // "9007199254740993.5" rounds to even 9007199254740994, beyond the 2^53 up to which a double
    // holds every integer. "-3.49995" rounds first to four places, -3.5000, then to even -4, which
    // is kAllOnes - 3.
    for (const auto& c : cases)
        EXPECT_EQ(PatternOf<Binary64>(ReadValueField<Binary64>(c.mode, c.text)), c.pattern)
            << c.name;
}

TEST(StringToFloat, ReadsTheNumber)
{
    // Compares bits, so "-0" must keep its sign bit.
    for (const FloatCase& row : kFloatReadsNumber)
        EXPECT_EQ(Bits(StringToFloat<Binary32>(row.text)), row.bits) << row.name;
}

TEST(StringToFloat, ReadsTheNumberAsADouble)
{
    using Table = std::span<const FloatCase>;
    // The single's texts are read as doubles too; a span lets one loop take arrays of different
    // lengths.
    for (const Table table : { Table(kFloatReadsNumber), Table(kDoubleReadsNumber) }) {
        for (const FloatCase& row : table)
            EXPECT_EQ(Bits(StringToFloat<Binary64>(row.text)), row.doubleBits) << row.name;
    }
}

// Every double's own text reads back as the same double; the field writes negative zero as 0
// and every NaN of a sign alike.
TEST(StringToFloat, ReadsTheDoubleFieldsTextBackAsTheSameDouble)
{
    // Each pattern's double is written by DoubleToText and read back. ASSERT stops at the first
    // mismatch instead of reporting every one of the patterns.
    for (const std::uint64_t pattern : testing::SamplePatterns64(100000)) {
        const double value = std::bit_cast<double>(pattern);
        const std::string text = DoubleToText(value);
        const double read = StringToFloat<Binary64>(text);
        // A NaN only has to come back as a NaN of the same sign, since the field writes every NaN
        // of a sign alike.
        if (std::isnan(value))
            ASSERT_TRUE(std::isnan(read) && std::signbit(read) == std::signbit(value)) << text;
        else
            ASSERT_EQ(read, value) << text;
    }
}

TEST(StringToFloat, NanKeepsItsSign)
{
    // A NaN never compares equal, so each case is checked with isnan, and signbit tells plain NaN
    // texts, read with the sign bit clear, from "-NAN", read with it set.
    for (const std::string_view text : { "NAN"sv, "nan"sv, " NaN "sv }) {
        const float value = StringToFloat<Binary32>(text);
        EXPECT_TRUE(std::isnan(value)) << text;
        EXPECT_FALSE(std::signbit(value)) << text;
        const double wide = StringToFloat<Binary64>(text);
        EXPECT_TRUE(std::isnan(wide)) << text;
        EXPECT_FALSE(std::signbit(wide)) << text;
    }
    for (const std::string_view text : { "-NAN"sv, "-nan"sv }) {
        const float value = StringToFloat<Binary32>(text);
        EXPECT_TRUE(std::isnan(value)) << text;
        EXPECT_TRUE(std::signbit(value)) << text;
        const double wide = StringToFloat<Binary64>(text);
        EXPECT_TRUE(std::isnan(wide)) << text;
        EXPECT_TRUE(std::signbit(wide)) << text;
    }
}

struct FloatRejectCase
{
    const char* name;
    std::string_view text;
};

// Texts both widths read as positive zero. These include a lone sign or point, misplaced or
// doubled signs, blanks inside, a partial word such as "IN", a hex float and an embedded NUL.
// Unlike "1.5E", an exponent letter with no number before it gives no value.
constexpr std::array kFloatReadsZero {
    FloatRejectCase { "empty", "" },
    FloatRejectCase { "only blanks", " \t " },
    FloatRejectCase { "lone minus", "-" },
    FloatRejectCase { "lone point", "." },
    FloatRejectCase { "lone plus", "+" },
    FloatRejectCase { "plus then minus", "+-1" },
    FloatRejectCase { "two pluses", "++1" },
    FloatRejectCase { "plus, then a blank", "+ 1" },
    FloatRejectCase { "two points", "1.2.3" },
    FloatRejectCase { "trailing minus", "5-" },
    FloatRejectCase { "minus inside", "1-2" },
    FloatRejectCase { "exponent without a number", "E5" },
    FloatRejectCase { "exponent letter without a number", "-E" },
    FloatRejectCase { "exponent letter after a lone point", ".E" },
    FloatRejectCase { "exponent's sign without a number", "E-" },
    FloatRejectCase { "two exponents", "1E5E" },
    FloatRejectCase { "exponent after infinity", "INFE" },
    FloatRejectCase { "exponent of two signs", "1E+-5" },
    FloatRejectCase { "on the way to infinity", "IN" },
    FloatRejectCase { "on the way to a NaN", "-NA" },
    FloatRejectCase { "hex float", "0x1p3" },
    FloatRejectCase { "blank inside", "1 5" },
    FloatRejectCase { "embedded NUL", "1\0"sv },
    FloatRejectCase { "letters", "abc" },
};

// Out of the single's range reads zero rather than infinity; only the single reader is given these
// texts, since 1e39 is an ordinary double.
constexpr std::array kBeyondTheSingle {
    FloatRejectCase { "beyond the single range", "1e39" },
    FloatRejectCase { "beyond the single range, negative", "-1e39" },
};

// Past the largest double, or below half the smallest subnormal, reads zero. Set against
// kDoubleReadsNumber's "...158" and "...328" rows, these pin the reader's rounding to the exact
// edges.
constexpr std::array kBeyondTheDouble {
    FloatRejectCase { "beyond the double range", "1e309" },
    FloatRejectCase { "beyond the double range, negative", "-1e309" },
    FloatRejectCase { "just beyond the rounding edge of the largest", "1.7976931348623159E+308" },
    FloatRejectCase { "far below the smallest subnormal", "1e-400" },
    FloatRejectCase { "just below half the smallest subnormal", "2.4703282292062327E-324" },
};

TEST(StringToFloat, ReadsPositiveZero)
{
    using Table = std::span<const FloatRejectCase>;
    // The expected bits are exactly zero, so a negative zero for "-1e39" would fail.
    for (const Table table : { Table(kFloatReadsZero), Table(kBeyondTheSingle) }) {
        for (const FloatRejectCase& row : table)
            EXPECT_EQ(Bits(StringToFloat<Binary32>(row.text)), 0x00000000U) << row.name;
    }
    for (const Table table : { Table(kFloatReadsZero), Table(kBeyondTheDouble) }) {
        for (const FloatRejectCase& row : table)
            EXPECT_EQ(Bits(StringToFloat<Binary64>(row.text)), 0U) << row.name;
    }
}

TEST(StringToFloat, HugePastedText)
{
    // A megabyte of nines is past both ranges, so it reads zero; random bytes are read only as a
    // single.
    constexpr std::size_t kMegabyte = 1 << 20;
    EXPECT_EQ(Bits(StringToFloat<Binary32>(std::string(kMegabyte, '9'))), 0U)
        << "a megabyte of nines";
    EXPECT_EQ(Bits(StringToFloat<Binary64>(std::string(kMegabyte, '9'))), 0U)
        << "a megabyte of nines is beyond a double too";
    EXPECT_EQ(Bits(StringToFloat<Binary32>(RandomBytes(kMegabyte))), 0U)
        << "a megabyte of random bytes";
    // A megabyte of fraction digits is still a number just below one, which rounds to 1.0f, so the
    // float reader does not reject a text for its length alone.
    EXPECT_EQ(StringToFloat<Binary32>("0." + std::string(kMegabyte, '9')), 1.0f)
        << "a megabyte of fraction digits rounds to one";
}

struct KeyCase
{
    const char* name;
    // The set of characters the field admits.
    KeyClass keys;
    std::int16_t key;
    // What FilterKey gives back: the key, its upper-case letter, or 0 to discard it.
    std::int16_t expected;
};

// The code of Backspace, which the rows show passing through every key class.
constexpr std::int16_t kBackspace = 8;
constexpr KeyClass kHex = KeysOf(DisplayMode::Hex);
constexpr KeyClass kUnsigned = KeysOf(DisplayMode::Unsigned);
constexpr KeyClass kSigned = KeysOf(DisplayMode::Signed);
// A class that admits nothing, yet still lets Backspace through.
constexpr KeyClass kNothing {};

// Only codes from 1 to 255 are considered: a negative code, or a code plus 256, is discarded
// instead of wrapping to its low byte. Control keys other than Backspace are discarded, Enter
// included. Hex and float letters come back upper-cased.
constexpr std::array kKeys {
    KeyCase { "hex admits a digit", kHex, '7', '7' },
    KeyCase { "hex upper-cases a", kHex, 'a', 'A' },
    KeyCase { "hex admits F", kHex, 'F', 'F' },
    KeyCase { "hex discards G", kHex, 'G', 0 },
    KeyCase { "hex discards g", kHex, 'g', 0 },
    KeyCase { "hex discards minus", kHex, '-', 0 },
    KeyCase { "hex discards point", kHex, '.', 0 },
    KeyCase { "unsigned admits a digit", kUnsigned, '0', '0' },
    KeyCase { "unsigned discards a", kUnsigned, 'a', 0 },
    KeyCase { "unsigned discards minus", kUnsigned, '-', 0 },
    KeyCase { "unsigned discards point", kUnsigned, '.', 0 },
    KeyCase { "signed admits minus", kSigned, '-', '-' },
    KeyCase { "signed admits a digit", kSigned, '9', '9' },
    KeyCase { "signed discards point", kSigned, '.', 0 },
    KeyCase { "signed discards plus", kSigned, '+', 0 },
    KeyCase { "float admits point", FloatFieldKeys, '.', '.' },
    KeyCase { "float admits minus", FloatFieldKeys, '-', '-' },
    KeyCase { "float admits a digit", FloatFieldKeys, '5', '5' },
    KeyCase { "float admits plus", FloatFieldKeys, '+', '+' },
    KeyCase { "float upper-cases e", FloatFieldKeys, 'e', 'E' },
    KeyCase { "float admits E", FloatFieldKeys, 'E', 'E' },
    KeyCase { "float upper-cases i of INF", FloatFieldKeys, 'i', 'I' },
    KeyCase { "float upper-cases n of INF and NAN", FloatFieldKeys, 'n', 'N' },
    KeyCase { "float upper-cases f of INF", FloatFieldKeys, 'f', 'F' },
    KeyCase { "float admits A of NAN", FloatFieldKeys, 'A', 'A' },
    KeyCase { "float discards B", FloatFieldKeys, 'b', 0 },
    KeyCase { "float discards the hex float's x", FloatFieldKeys, 'x', 0 },
    KeyCase { "float discards the hex float's p", FloatFieldKeys, 'p', 0 },
    KeyCase { "float discards the T of INFINITY", FloatFieldKeys, 't', 0 },
    KeyCase { "float discards a comma", FloatFieldKeys, ',', 0 },
    KeyCase { "float discards a blank", FloatFieldKeys, ' ', 0 },
    KeyCase { "backspace in hex", kHex, kBackspace, kBackspace },
    KeyCase { "backspace in unsigned", kUnsigned, kBackspace, kBackspace },
    KeyCase { "backspace in signed", kSigned, kBackspace, kBackspace },
    KeyCase { "backspace in float", FloatFieldKeys, kBackspace, kBackspace },
    KeyCase { "backspace where nothing is admitted", kNothing, kBackspace, kBackspace },
    KeyCase { "nothing admitted discards a digit", kNothing, '1', 0 },
    KeyCase { "Enter discarded", FloatFieldKeys, 13, 0 },
    KeyCase { "Tab discarded", kHex, 9, 0 },
    KeyCase { "Escape discarded", kSigned, 27, 0 },
    KeyCase { "control-A discarded", kHex, 1, 0 },
    KeyCase { "code 0 discarded", kHex, 0, 0 },
    KeyCase { "negative code discarded", FloatFieldKeys, -45, 0 },
    KeyCase { "high Latin-1 byte discarded", kHex, 0xE9, 0 },
    KeyCase { "code above 255 discarded", kHex, 'a' + 256, 0 },
    KeyCase { "backspace plus 256 discarded", kHex, kBackspace + 256, 0 },
};

TEST(FilterKey, AdmitsOnlyTheModesCharacters)
{
    for (const KeyCase& row : kKeys)
        EXPECT_EQ(FilterKey(row.key, row.keys), row.expected) << row.name;
}

// The toolkit sets the C library's locale from the user's; under a Turkish one the float field
// still takes "inf" key by key as INF, and reads its words in either case.
TEST_F(TurkishLocale, TheFloatFieldTakesItsWordsInEitherCase)
{
    // The same table under the Turkish C locale, where a locale-aware upper-casing of 'i' does not
    // give 'I'; the unchanged expectations show that FilterKey does not depend on the locale.
    for (const KeyCase& row : kKeys)
        EXPECT_EQ(FilterKey(row.key, row.keys), row.expected) << row.name;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(StringToFloat<Binary32>("INF"), kInfinity);
    // The spelled-out word is read in mixed case under this locale too.
    EXPECT_EQ(StringToFloat<Binary32>("-Infinity"), -kInfinity);
    EXPECT_EQ(StringToFloat<Binary64>("INFINITY"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(StringToFloat<Binary32>("NaN")));
}

} // namespace
} // namespace tallyvex
