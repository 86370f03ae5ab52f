/*
 * Tests how pasted text turns into what lands in a field: PastedInteger for the three integer
 * modes at 8, 16, 32 and 64 bits, PastedFloat for the single and double fields, PastedCharacters
 * for the character field, and PastedAmid for a paste placed inside the field's existing text.
 * Most tests are tables run through ExpectPaste, which checks one of two outcomes: the expected
 * landing text with no refusal, or an empty landing with a reason. The round-trip tests feed the
 * program's own literals and field texts back through the readers, then through the window's field
 * readers, and require the same bits. Other tests cap the length of a paste and of the reason
 * given for refusing it.
 */
#include "logic/c_locale.h"
#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/details/float_details.h"
#include "logic/reading/field_readers.h"
#include "logic/reading/pasted_literal.h"
#include "logic/sample_patterns.h"
#include "logic/value/c_literal.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_views.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace tallyvex {
namespace {

using testing::TurkishLocale;

// What lands, or a part of the reason when nothing does.
struct IntegerPaste
{
    // Streamed with each failed expectation, so a failure names its row.
    const char* name;
    DisplayMode mode;
    // Field width: 8, 16, 32 or 64 in the rows below.
    int bits;
    std::string pasted;
    // Empty both for a refused paste and for an empty paste that is accepted; refusedFor tells the
    // two apart.
    std::string lands;
    // A fragment the refusal must contain. Left empty, it means the paste must be accepted, which
    // is why accepted rows can stop after four values.
    std::string refusedFor = {};
};

// Short aliases so each table row fits on one line.
constexpr DisplayMode Hex = DisplayMode::Hex;
constexpr DisplayMode Unsigned = DisplayMode::Unsigned;
constexpr DisplayMode Signed = DisplayMode::Signed;

// Templated on the reading's bit type, so the integer, single, double and character readings all
// share it.
template <typename Bits>
void ExpectPaste(const PasteReadingOf<Bits>& reading, const std::string& lands,
    const std::string& refusedFor, const char* name)
{
    // An empty fragment selects the accepted branch. A row that expects a refusal must therefore
    // name some text; the last integer row uses "Not pasted: " when any reason will do.
    if (refusedFor.empty()) {
        EXPECT_EQ(reading.lands, lands) << name;
        EXPECT_EQ(reading.refusal, "") << name;
    } else {
        EXPECT_EQ(reading.lands, "") << name;
        // A substring search lets a row quote only the part of the reason it is about, such as the
        // range "which holds 00 to FF".
        EXPECT_NE(reading.refusal.find(refusedFor), std::string::npos)
            << name << ": " << reading.refusal;
        // Every refusal shares this prefix, whatever its cause.
        EXPECT_TRUE(reading.refusal.starts_with("Not pasted: ")) << name;
    }
}

TEST(PastedLiteral, IntegerFieldsInEachMode)
{
    // Leading zeros are trimmed to the field's digit count rather than refused. For example,
    // "0FFh" at 8 bits has three hex digits and lands "FF", and "000012" at unsigned 8 bits lands
    // "012", the three digits of 255. "0B10" stays hex in a 16-bit hex field because it is four
    // valid hex digits, while "0b1010" at 32 bits reads as binary and lands "A". In signed mode a
    // hex literal is a bit pattern, so "0xFF" at 8 bits lands "-1".
    const IntegerPaste cases[] = {
        { "hex, C prefix and separator", Hex, 32, "0xdead_beef", "DEADBEEF" },
        { "hex, upper-case prefix", Hex, 32, "0X1F", "1F" },
        { "hex, assembler suffix, zero dropped to fit", Hex, 8, "0FFh", "FF" },
        { "hex, upper-case assembler suffix", Hex, 8, "41H", "41" },
        { "hex, C suffixes", Hex, 32, "0x41424344u", "41424344" },
        { "hex, unsigned long long suffix", Hex, 16, "0xFFULL", "FF" },
        { "hex, C++ digit separators", Hex, 32, "0xDEAD'BEEF", "DEADBEEF" },
        { "hex, spaced pairs", Hex, 32, "de ad be ef", "DEADBEEF" },
        { "hex, blanks around", Hex, 8, "  0x44\n", "44" },
        { "hex, lower-case digits", Hex, 8, "ff", "FF" },
        { "hex, code's binary literal", Hex, 32, "0b1010", "A" },
        { "hex, the Low Word's own 0B10", Hex, 16, "0B10", "0B10" },
        { "hex, 0b followed by other digits is hex", Hex, 16, "0b12", "0B12" },
        { "hex, zero-padded beyond the field", Hex, 32, "0x0000000012", "00000012" },
        { "hex, too big for a byte", Hex, 8, "0x1FF", "", "which holds 00 to FF" },
        { "hex, a negative number", Hex, 32, "-1", "", "which holds 00000000 to FFFFFFFF" },
        { "hex, a fraction", Hex, 32, "1.5", "", "has a point" },
        { "hex, a comma", Hex, 32, "1,000", "", "not a number in Hex mode" },
        { "hex, doubled separator", Hex, 16, "DE__AD", "", "not a number" },
        { "hex, prefix alone", Hex, 16, "0x", "", "not a number" },
        { "hex, other alphabets", Hex, 16, "０x４４", "", "not a number" },
        { "unsigned, commas", Unsigned, 32, "1,000,000", "1000000" },
        { "unsigned, space", Unsigned, 32, "1 000", "1000" },
        { "unsigned, no-break space", Unsigned, 32, "1\u00A0000", "1000" },
        { "unsigned, thin space", Unsigned, 32, "1\u2009000", "1000" },
        { "unsigned, narrow no-break space", Unsigned, 32, "1\u202F000\u202F000", "1000000" },
        { "unsigned, code's separators in any grouping", Unsigned, 32, "4_294_96'7_295",
            "4294967295" },
        { "unsigned, C suffix", Unsigned, 32, "4294967295u", "4294967295" },
        { "unsigned, plus sign", Unsigned, 8, "+1", "1" },
        { "unsigned, hex literal lands as decimal", Unsigned, 8, "0xFF", "255" },
        { "unsigned, binary literal", Unsigned, 16, "0b1010", "10" },
        { "unsigned, upper-case binary prefix", Unsigned, 16, "0B10", "2" },
        { "unsigned, zero-padded beyond the field", Unsigned, 8, "000012", "012" },
        { "unsigned, comma in groups of two", Unsigned, 32, "1,00", "", "groups of three" },
        { "unsigned, a comma is no decimal point", Unsigned, 32, "1,5", "", "never a decimal" },
        { "unsigned, a point is no digit group", Unsigned, 32, "1.000", "", "has a point" },
        { "unsigned, exponent form", Unsigned, 32, "1e3", "", "write 1000, or 0x1E3" },
        { "unsigned, hex digits", Unsigned, 32, "DEADBEEF", "", "write 0xDEADBEEF" },
        { "unsigned, beyond the byte", Unsigned, 8, "256", "", "which holds 0 to 255" },
        { "unsigned, beyond 32 bits", Unsigned, 32, "4294967296", "", "0 to 4294967295" },
        { "unsigned, negative", Unsigned, 16, "-1", "", "which holds 0 to 65535" },
        { "unsigned, words", Unsigned, 32, "hello", "", "not a number" },
        { "unsigned, blanks only", Unsigned, 32, "  ", "", "holds no number" },
        { "unsigned, text after the number", Unsigned, 32, "12 apples", "", "not a number" },
        { "signed, the smallest integer as C writes it", Signed, 32, "(-2147483647 - 1)",
            "-2147483648" },
        { "signed, the same without spaces", Signed, 32, "(-2147483647-1)", "-2147483648" },
        { "signed, negative with suffix", Signed, 32, "-559038737L", "-559038737" },
        { "signed, hex literal is the pattern", Signed, 8, "0xFF", "-1" },
        { "signed, top bit pattern", Signed, 32, "0x80000000", "-2147483648" },
        { "signed, negative hex", Signed, 8, "-0x80", "-128" },
        { "signed, plus sign", Signed, 8, "+127", "127" },
        { "signed, negative zero", Signed, 8, "-0", "0" },
        { "signed, zero-padded negative", Signed, 8, "-00001", "-001" },
        { "signed, beyond the top", Signed, 32, "2147483648", "", "-2147483648 to 2147483647" },
        { "signed, beyond the bottom", Signed, 8, "-129", "", "which holds -128 to 127" },
        { "signed, a difference is no number", Signed, 32, "12-3", "", "not a number" },
        { "empty lands as it is", Signed, 32, "", "" },
        { "hex 64-bit, C suffix", Hex, 64, "0xDEADBEEFCAFEBABEull", "DEADBEEFCAFEBABE" },
        { "hex 64-bit, all ones in groups", Hex, 64, "FFFF_FFFF_FFFF_FFFF", "FFFFFFFFFFFFFFFF" },
        { "hex 64-bit, zero-padded beyond the field", Hex, 64, "0x00000000000000000012",
            "0000000000000012" },
        { "hex 64-bit, seventeen digits", Hex, 64, "0x10000000000000000", "",
            "which holds 0000000000000000 to FFFFFFFFFFFFFFFF." },
        { "hex 64-bit, far beyond", Hex, 64, "0x" + std::string(40, 'F'), "",
            "to FFFFFFFFFFFFFFFF." },
        { "unsigned 64-bit, the largest with C suffix", Unsigned, 64, "18446744073709551615ull",
            "18446744073709551615" },
        { "unsigned 64-bit, commas", Unsigned, 64, "18,446,744,073,709,551,615",
            "18446744073709551615" },
        { "unsigned 64-bit, u suffix", Unsigned, 64, "9223372036854775808u",
            "9223372036854775808" },
        { "unsigned 64-bit, hex literal lands as decimal", Unsigned, 64, "0xFFFFFFFFFFFFFFFF",
            "18446744073709551615" },
        { "unsigned 64-bit, one beyond", Unsigned, 64, "18446744073709551616", "",
            "which holds 0 to 18446744073709551615." },
        { "unsigned 64-bit, far beyond", Unsigned, 64, std::string(30, '9'), "",
            "0 to 18446744073709551615." },
        { "unsigned 64-bit, negative", Unsigned, 64, "-1", "", "0 to 18446744073709551615." },
        { "signed 64-bit, the smallest as C writes it", Signed, 64, "(-9223372036854775807LL - 1)",
            "-9223372036854775808" },
        { "signed 64-bit, the same without suffix", Signed, 64, "(-9223372036854775807 - 1)",
            "-9223372036854775808" },
        { "signed 64-bit, as a C library writes it", Signed, 64, "(-9223372036854775807L-1)",
            "-9223372036854775808" },
        { "signed 64-bit, the smallest", Signed, 64, "-9223372036854775808",
            "-9223372036854775808" },
        { "signed 64-bit, the largest with suffix", Signed, 64, "9223372036854775807LL",
            "9223372036854775807" },
        { "signed 64-bit, separators", Signed, 64, "-9'223'372'036'854'775'808",
            "-9223372036854775808" },
        { "signed 64-bit, hex literal is the pattern", Signed, 64, "0xFFFFFFFFFFFFFFFF", "-1" },
        { "signed 64-bit, top bit pattern", Signed, 64, "0x8000000000000000",
            "-9223372036854775808" },
        { "signed 64-bit, negative hex", Signed, 64, "-0x8000000000000000",
            "-9223372036854775808" },
        { "signed 64-bit, beyond the top", Signed, 64, "9223372036854775808", "",
            "which holds -9223372036854775808 to 9223372036854775807." },
        { "signed 64-bit, beyond the bottom", Signed, 64, "-9223372036854775809", "",
            "-9223372036854775808 to 9223372036854775807." },
        { "signed 64-bit, a difference beyond the bottom", Signed, 64, "(-9223372036854775808 - 1)",
            "", "-9223372036854775808 to 9223372036854775807." },
        { "signed 64-bit, a pattern beyond 64 bits", Signed, 64, "0x10000000000000000", "",
            "-9223372036854775808 to 9223372036854775807." },
        { "signed 64-bit, far below", Signed, 64, "-" + std::string(30, '9'), "",
            "-9223372036854775808 to 9223372036854775807." },
        { "signed 64-bit, a difference beyond every field", Signed, 64,
            "(-18446744073709551615 - 1)", "", "Not pasted: " },
    };
    // These are EXPECTs, not ASSERTs, so every row is checked even after one fails.
    for (const IntegerPaste& c : cases)
        ExpectPaste(PastedInteger(c.pasted, c.mode, c.bits), c.lands, c.refusedFor, c.name);
}

// Like IntegerPaste without mode and width; the float format is a template argument of the reader.
struct FloatPaste
{
    const char* name;
    std::string pasted;
    std::string lands;
    std::string refusedFor = {};
};

TEST(PastedLiteral, FloatField)
{
    // A value too small for a single lands as its nearest single, so "1e-50" lands "0" and
    // "-1e-50" lands "-0". A value too large is refused. "7.1e-46" lands as typed because it is
    // above half the smallest subnormal (1.40129846432482E-45 ÷ 2 ≈ 7.006e-46), so it rounds up
    // rather than to zero. Hex floats land as decimal text, "0x1p3f" as "8", and C's words land as
    // the field's capitals.
    const FloatPaste cases[] = {
        { "suffix", "3.14f", "3.14" },
        { "upper-case suffix", "-2.5F", "-2.5" },
        { "plus sign", "+1.5f", "1.5" },
        { "suffix after an exponent", "1e-45f", "1e-45" },
        { "suffix after a point", "1.f", "1." },
        { "no suffix", " 3.14 ", "3.14" },
        { "digit groups before the point", "1,000.5", "1000.5" },
        { "negative zero", "-0.0f", "-0.0" },
        { "the hover's hex float", "0x1.921fb6p+1", "3.14159274101257" },
        { "hex float with suffix", "0x1p3f", "8" },
        { "upper-case hex float", "-0X1.8P-1", "-0.75" },
        { "smallest subnormal as a hex float", "0x0.000002p-126", "1.40129846432482E-45" },
        { "infinity as C writes it", "INFINITY", "INF" },
        { "minus infinity", "-INFINITY", "-INF" },
        { "the field's own infinity", "-INF", "-INF" },
        { "NaN", "nan", "NAN" },
        { "the field's own negative NaN", "-NAN", "-NAN" },
        { "a pattern", "std::bit_cast<float>(0x3F800000u)", "1" },
        { "too small: the nearest single", "1e-50", "0" },
        { "too small, negative: negative zero", "-1e-50", "-0" },
        { "nearer the smallest subnormal than zero", "7.1e-46", "7.1e-46" },
        { "too large", "1e39", "", "beyond the single range" },
        { "too large as a hex float", "0x1p128", "", "beyond the single range" },
        { "too small as a hex float: the nearest single", "0x1p-200", "0" },
        { "a comma is no decimal point", "1,5", "", "the decimal point is \".\"" },
        { "a hex integer", "0x41", "", "needs its exponent (0x41p+0)" },
        { "two points", "1.2.3f", "", "not a number" },
        { "infinity is no literal with a suffix", "inff", "", "not a number" },
        { "a suffix alone", "f", "", "not a number" },
        { "a pattern beyond 32 bits", "std::bit_cast<float>(0x100000000u)", "", "not a number" },
    };
    for (const FloatPaste& c : cases) {
        const PasteReading reading = PastedFloat<Binary32>(c.pasted);
        ExpectPaste(reading, c.lands, c.refusedFor, c.name);
        // No row here carries exact bits, not even the 1.0 bit pattern, so the landing text alone
        // sets the value.
        EXPECT_FALSE(reading.exactBits) << c.name;
    }
}

// A single's literal is refused in the double field: C rounds "0.1f" to a single, another
// number than the double nearest 0.1, and no text says which of the two the code meant.
TEST(PastedLiteral, DoubleField)
{
    // A single's literal is refused with both readings spelled out. "0.1f" offers 0.1 and the
    // single's value 0.10000000149011612. When the single holds the number exactly, as with -1.5F,
    // or when it lies beyond the single range, as with 1e39f, only the first is offered.
    const FloatPaste cases[] = {
        { "plain", " 3.14 ", "3.14" },
        { "the field's own largest", "1.7976931348623157E+308", "1.7976931348623157E+308" },
        { "the smallest subnormal", "5E-324", "5E-324" },
        { "seventeen digits", "0.10000000000000001", "0.10000000000000001" },
        { "negative zero", "-0.0", "-0.0" },
        { "digit groups before the point", "1,000.5", "1000.5" },
        { "a hex float", "0x1.921fb54442d18p+1", "3.141592653589793" },
        { "infinity as C writes it", "-INFINITY", "-INF" },
        { "NaN", "nan", "NAN" },
        { "a pattern", "std::bit_cast<double>(0x3FF0000000000000ull)", "1" },
        { "too small: the nearest double", "1e-400", "0" },
        { "too small, negative: negative zero", "-1e-400", "-0" },
        { "nearer the smallest subnormal than zero", "3e-324", "3e-324" },
        { "too large", "1e309", "", "beyond the double range (largest 1.7976931348623157E+308)." },
        { "too large as a hex float", "0x1p1024", "", "beyond the double range" },
        { "a single's literal", "0.1f", "",
            "“0.1f” is a single's literal: write 0.1 for the nearest double, or "
            "0.10000000149011612 for the single's value." },
        { "a single's literal that a single holds exactly", "-1.5F", "",
            "write -1.5 for the nearest double." },
        { "a single's literal below the single range", "-1e-50f", "",
            "write -1e-50 for the nearest double, or -0 for the single's value." },
        { "a single's literal beyond the single range", "1e39f", "",
            "write 1e39 for the nearest double." },
        { "a single's hex float", "0x1.8p1f", "", "write 0x1.8p1 for the nearest double." },
        { "a single's pattern", "std::bit_cast<float>(0x3F800000u)", "", "not a number" },
        { "a pattern beyond 64 bits", "std::bit_cast<double>(0x10000000000000000ull)", "",
            "not a number" },
        { "a hex integer", "0x41", "", "(0x41p+0), and the 64-bit field takes bit patterns." },
        { "infinity is no literal with a suffix", "inff", "", "not a number" },
    };
    for (const FloatPaste& c : cases) {
        // The double's reading is over 64-bit bits, so a NaN pattern of 64 bits can ride along.
        const PasteReadingOf<std::uint64_t> reading = PastedFloat<Binary64>(c.pasted);
        ExpectPaste(reading, c.lands, c.refusedFor, c.name);
        // As in the single field, none of these rows carries exact bits.
        EXPECT_FALSE(reading.exactBits) << c.name;
    }
}

// The toolkit sets the C library's locale from the user's. A Turkish one has no ASCII capital
// for i and no small letter for I, which changes nothing here: C's words and the fields' are
// read in either ASCII case, the program's own literals paste back, and a dotless i or a
// dotted capital I is no letter of theirs.
TEST_F(TurkishLocale, PastedWordsAreReadInEitherAsciiCase)
{
    const FloatPaste cases[] = {
        { "the field's own infinity", "INF", "INF" },
        { "the field's own negative infinity", "-INF", "-INF" },
        { "infinity as C writes it", "INFINITY", "INF" },
        { "infinity capitalised", "Infinity", "INF" },
        { "negative infinity capitalised", "-Infinity", "-INF" },
        { "NaN", "NaN", "NAN" },
        { "upper-case suffix", "1.5F", "1.5" },
        { "upper-case hex float", "0X1.8P1", "3" },
        { "a dotless i", "\u0131nf", "", "not a number" },
        { "a dotted capital I", "\u0130NF", "", "not a number" },
    };
    for (const FloatPaste& c : cases) {
        ExpectPaste(PastedFloat<Binary32>(c.pasted), c.lands, c.refusedFor, c.name);
        // The double field is tried only for texts not ending in F. That leaves out 1.5F, a
        // single's literal the double field refuses, and also the rows that end in INF.
        if (!c.pasted.ends_with('F'))
            ExpectPaste(PastedFloat<Binary64>(c.pasted), c.lands, c.refusedFor, c.name);
    }
    // The program's own literal for plus and minus infinity must paste back as the field's own
    // text, whatever case rules the locale has.
    for (const std::uint32_t bits : { Binary32::infinity, Binary32::infinity | Binary32::signBit })
        EXPECT_EQ(PastedFloat<Binary32>(FloatLiteral<Binary32>(bits)).lands,
            FloatFieldText<Binary32>(bits));
    for (const std::uint64_t bits : { Binary64::infinity, Binary64::infinity | Binary64::signBit })
        EXPECT_EQ(PastedFloat<Binary64>(FloatLiteral<Binary64>(bits)).lands,
            FloatFieldText<Binary64>(bits));
    // Lower-case hex digits are capitalised ASCII-wise. "0FFh" in a 16-bit field keeps its zero,
    // because "0FF" fits within four digits; the 8-bit row earlier drops it.
    ExpectPaste(PastedInteger("0xabcdefULL", Hex, 32), "ABCDEF", "", "lower-case hex digits");
    ExpectPaste(PastedInteger("0FFh", Hex, 16), "0FF", "", "hex with an h");
}

// One paste whose reading must carry an exact bit pattern alongside its text.
template <typename Format> struct ExactPaste
{
    std::string pasted;
    const char* lands;
    // The pattern the reading's exactBits must equal; the text alone, NAN or -NAN, cannot say
    // which NaN it was.
    typename Format::Bits bits;
};

// Checks the landing text and the exact bits of each paste, and names the failing paste by its
// text.
template <typename Format> void ExpectExactBits(const std::vector<ExactPaste<Format>>& cases)
{
    for (const auto& c : cases) {
        const auto reading = PastedFloat<Format>(c.pasted);
        EXPECT_EQ(reading.lands, c.lands) << c.pasted;
        EXPECT_EQ(reading.exactBits, c.bits) << c.pasted;
    }
}

// The field writes every NaN of a sign alike, so its payload and sign come only through exactBits.
// std:: may be left out, spaces may stand inside the parentheses, and the suffix may be dropped.
TEST(PastedLiteral, ANaNsPayloadAndSignComeWithItsText)
{
    ExpectExactBits<Binary32>({
        { "std::bit_cast<float>(0x7FC00001u)", "NAN", 0x7FC00001 },
        { "std::bit_cast<float>(0xFF800001u)", "-NAN", 0xFF800001 },
        { "bit_cast<float>( 0x7fa00000 )", "NAN", 0x7FA00000 },
    });
    ExpectExactBits<Binary64>({
        { "std::bit_cast<double>(0x7FF8000000000001ull)", "NAN", 0x7FF8000000000001 },
        { "std::bit_cast<double>(0xFFF0000000000001ull)", "-NAN", 0xFFF0000000000001 },
        { "bit_cast<double>( 0x7ff4000000000000 )", "NAN", 0x7FF4000000000000 },
    });
}

TEST(PastedLiteral, CharacterFieldReadsAWholeCString)
{
    const struct
    {
        const char* name;
        std::string pasted;
        std::string lands;
    } cases[] = {
        { "escapes", "\"AB\\\"\\n\"", "AB\"\u240A" },
        { "octal, hex and the question mark", "\"\\101\\x42\\?\\\\\"", "AB?\\" },
        { "a byte beyond ASCII", "\"\\200\"", "\u20AC" },
        { "characters as they are", "\"\u00E9\"", "\u00E9" },
        { "plain text lands as it is", "0x41", "0x41" },
        { "control codes as the field shows them", "a\tb\n", "a\u2409b\u240A" },
        { "a stand-in and the character it stands for alike", "\u2409\u00AD", "\u2409\u2E17" },
        { "two literals land as they are", "\"a\" \"b\"", "\"a\" \"b\"" },
        { "an escape beyond a byte", "\"\\x100\"", "\"\\x100\"" },
        { "a quote inside", "\"a\"b\"", "\"a\"b\"" },
    };
    // No text around the paste, and an 8-character field.
    for (const auto& c : cases)
        ExpectPaste(PastedCharacters("", c.pasted, "", 8), c.lands, "", c.name);
}

// What the field could not hold whole is refused, rather than cut or read as "?".
TEST(PastedLiteral, CharacterFieldRefusesWhatItCouldNotHold)
{
    using namespace std::string_literals;
    // Each row pastes into a 4-character field; before and after are the field's text that stays
    // around the paste.
    const struct
    {
        const char* name;
        std::string before;
        std::string pasted;
        std::string after;
        std::string refusedFor;
    } cases[] = {
        { "more characters than bytes", "", "abcde", "", "holds 4 characters" },
        { "too many with the text that stays", "ab", "cd", "e", "it would hold 5" },
        { "a literal of more characters than bytes", "", "\"\\1\\2\\3\\4\\5\"", "",
            "it would hold 5" },
        { "a zero character", "", "1\0 2"s, "", "zero character" },
        { "a zero at the end too", "", "AB\0"s, "", "zero character" },
        { "a literal's zero escape", "", "\"A\\0B\"", "", "zero character" },
        { "a character outside the set", "", "a\u4E2Db", "", "holds \u4E2D, which is not in" },
        { "one outside the set in a literal", "", "\"\u4E2D\"", "",
            "not in the field's character set" },
        { "an invisible one by its number", "", "a\u202E", "", "holds [U+202E]" },
        { "bytes that are no UTF-8", "", "\xFF", "", "is not text" },
    };
    for (const auto& c : cases)
        ExpectPaste(PastedCharacters(c.before, c.pasted, c.after, 4), "", c.refusedFor, c.name);
    // "ab" + "c" + "d" fills the four characters exactly, so it is accepted. Only the pasted "c"
    // lands.
    ExpectPaste(PastedCharacters("ab", "c", "d", 4), "c", "", "as many as the field holds");
}

// The field's text around a paste stays; the whole is what must read.
TEST(PastedLiteral, AmidTheFieldsText)
{
    // These adapt PastedInteger to the one-argument reader that PastedAmid calls with the whole
    // text.
    const auto hexByte = [](std::string_view text) { return PastedInteger(text, Hex, 8); };
    const auto unsignedValue
        = [](std::string_view text) { return PastedInteger(text, Unsigned, 32); };
    // The whole text before + pasted + after must read, and only the pasted part lands. "1" +
    // ",000" reads as 1,000 and lands "000", without its separator. "00" + "12" makes four digits,
    // too long for a hex byte, so the reason asks to paste over the field's whole text. "1" + "."
    // + "5" makes 1.5, which an unsigned field refuses for its point.
    const struct
    {
        const char* name;
        std::function<PasteReading(std::string_view)> read;
        std::string before;
        std::string pasted;
        std::string after;
        std::string lands;
        std::string refusedFor = {};
    } cases[] = {
        { "a digit in a hex byte", hexByte, "1", "a", "", "A" },
        { "a group after the leading digits", unsignedValue, "1", ",000", "", "000" },
        { "a digit in the middle", unsignedValue, "1", "2", "3", "2" },
        { "an exponent after a float's digits", PastedFloat<Binary32>, "1.5", "e3", "", "e3" },
        { "a minus before a float's digits", PastedFloat<Binary32>, "", "-", "5", "-" },
        { "too long for a hex byte", hexByte, "00", "12", "", "", "paste over its whole text" },
        { "a point amid an integer", unsignedValue, "1", ".", "5", "", "has a point" },
        { "a literal amid a float's digits", PastedFloat<Binary32>, "1",
            "std::bit_cast<float>(0x0u)", "", "", "not a number" },
        { "nothing around reads the paste alone", hexByte, "", "0x1F", "", "1F" },
    };
    // All the readers here give readings over 32-bit bits, hence Binary32::Bits.
    for (const auto& c : cases)
        ExpectPaste(PastedAmid<Binary32::Bits>(c.before, c.pasted, c.after, c.read), c.lands,
            c.refusedFor, c.name);
}

TEST(PastedLiteral, TextOfAnyLengthAndAlphabetIsSafe)
{
    std::string noise;
    // 7919 is odd, so i * 7919 % 256 runs through all 256 byte values in every 256 steps. The
    // noise holds control bytes, zero bytes and bytes that are no UTF-8, and every reader must
    // answer with a refusal.
    for (int i = 0; i < 100000; ++i)
        noise += static_cast<char>(i * 7919 % 256);
    for (const DisplayMode mode : AllDisplayModes) {
        EXPECT_FALSE(PastedInteger(noise, mode, 32).refusal.empty());
        EXPECT_FALSE(PastedInteger(noise, mode, 64).refusal.empty());
    }
    EXPECT_FALSE(PastedFloat<Binary32>(noise).refusal.empty());
    EXPECT_FALSE(PastedFloat<Binary64>(noise).refusal.empty());
    // 100000 sevens with a u suffix are refused, and the reason must quote the text only in part.
    const std::string refusal = PastedInteger(std::string(100000, '7') + "u", Unsigned, 32).refusal;
    EXPECT_LT(refusal.size(), 200u) << "a long text is shortened in the reason";
}

// A text the field might read is read however long it is; only a text longer than any number
// of the field is refused for its length, with blanks around it aside.
TEST(PastedLiteral, LeadingZerosAndBlanksUpToTheLongestNumber)
{
    // Blanks around a paste do not count toward its length. 255 zeros and a 7 make 256 characters,
    // the longest a field reads. They land trimmed to the field's digit count: ten digits at 32
    // bits, twenty at 64.
    const std::string blanks(100000, ' ');
    EXPECT_EQ(PastedInteger(blanks + std::string(255, '0') + "7" + blanks, Unsigned, 32).lands,
        "0000000007");
    EXPECT_EQ(
        PastedInteger(std::string(255, '0') + "7", Unsigned, 64).lands, "00000000000000000007");
    // One zero more makes 257 characters, and the reason gives that length against the limit of
    // 256.
    ExpectPaste(PastedInteger(std::string(256, '0') + "7", Unsigned, 64), "",
        "is 257 characters long, and no number this field reads is longer than 256.",
        "a zero too many");
    // The largest subnormal's exact value written out, with a sign.
    const std::string exact
        = "-0." + std::string(307, '0') + "2225073858507200889" + std::string(748, '1');
    EXPECT_EQ(PastedFloat<Binary64>(blanks + exact + blanks).refusal, "");
    // Zeros are appended until the text is 2049 characters, one beyond that limit.
    ExpectPaste(PastedFloat<Binary64>(exact + std::string(2048 - exact.size() + 1, '0')), "",
        "is 2049 characters long", "a zero too many");
}

// The reasons that name a text made from the paste cut it short as they cut a quotation, and a
// text longer than the field reads is named by a cut quotation and its length.
TEST(PastedLiteral, AReasonStaysShortHoweverLongTheText)
{
    // Each reader here returns only its refusal. The integer and float limits, 256 and 2048, come
    // from the test above.
    const auto unsignedValue
        = [](std::string_view text) { return PastedInteger(text, Unsigned, 64).refusal; };
    const auto single = [](std::string_view text) { return PastedFloat<Binary32>(text).refusal; };
    const auto dual = [](std::string_view text) { return PastedFloat<Binary64>(text).refusal; };
    const struct
    {
        const char* name;
        std::function<std::string(std::string_view)> refusal;
        // Set per row: 256 for the integer reader, 2048 for the float readers.
        std::size_t longest; // characters the field reads
        std::string start;
        std::string piece; // repeated
        std::string end;
        std::string refusedFor;
    } cases[] = {
        { "hex digits in a decimal field", unsignedValue, 256, "", "DEADBEEF", "",
            "write 0xDEADBEEF" },
        { "a hex number that ends in a decimal digit", unsignedValue, 256, "", "A", "1",
            "write 0xAAAA" },
        { "digit groups joined where hex allows", unsignedValue, 256, "", "1 000", "",
            "write 0x1 0001 0001" },
        { "an exponent form", unsignedValue, 256, "", "1", "e5", "a float's form" },
        { "a hex integer in the float field", single, 2048, "0x", "DEADBEEF", "",
            "exponent (0xDEADBEEF" },
        { "a single's literal in the double field", dual, 2048, "0.", "1", "f", "write 0.111" },
    };
    for (const auto& c : cases) {
        // Each text is built at two lengths: exactly the longest the field reads, where the row's
        // own reason must appear, and 2^20 characters, where the length reason must appear
        // instead.
        for (const std::size_t size : { c.longest, std::size_t { 1 } << 20 }) {
            // The piece is repeated until the text plus its end reaches the size, then the text is
            // cut so that the end lands exactly at that size. With piece "A" and end "1" at 256,
            // that is 255 A's followed by "1".
            std::string text = c.start;
            while (text.size() + c.end.size() < size)
                text += c.piece;
            text = text.substr(0, size - c.end.size()) + c.end;
            const std::string refusal = c.refusal(text);
            // Every reason must quote the text's first 24 bytes between curly quotes, followed by
            // an ellipsis, whatever the length.
            const std::string quoted = "\u201C" + text.substr(0, 24) + "\u2026\u201D";
            EXPECT_LT(refusal.size(), 240u) << c.name << ", " << size << ": " << refusal;
            EXPECT_NE(refusal.find(quoted), std::string::npos)
                << c.name << ", " << size << ": " << refusal;
            const std::string reason = size > c.longest ? "characters long" : c.refusedFor;
            EXPECT_NE(refusal.find(reason), std::string::npos)
                << c.name << ", " << size << ": " << refusal;
        }
    }
}

// The bits of a field as the window reads its text: the reader of the field's width.
std::uint64_t FieldBits(const std::string& text, DisplayMode mode, int bits)
{
    switch (bits) {
    case 8:
        return static_cast<std::uint8_t>(StringToByte(mode, text));
    case 16:
        return static_cast<std::uint16_t>(StringToWord(mode, text));
    case 32:
        return LongPattern(StringTotLong(mode, text));
    default:
        return PatternOf<Binary64>(ReadValueField<Binary64>(mode, text));
    }
}

std::vector<std::uint32_t> SampleValues()
{
    // Hand-picked edge values come first: sign boundaries of each width, zero, infinities and NaNs
    // of either sign.
    std::vector<std::uint32_t> values { 0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF,
        0x80000000, 0xFFFFFFFF, 0xDEADBEEF, 0x3F800000, 0x00000001, 0x807FFFFF, 0x7F800000,
        0xFF800000, 0x7FC00000, 0x7FC00001, 0xFFC00001, 0x7F800001, 0xFFBFFFFF };
    // A linear congruential step from a fixed seed fills the list to 2000 values, the same on
    // every run.
    for (std::uint32_t x = 0x12345678; values.size() < 2000; x = x * 1664525u + 1013904223u)
        values.push_back(x);
    return values;
}

// The texts the program writes of a float: its literal and its field's text, and for a single
// the C form and exact value of its details. The field writes negative zero as 0 and every NaN
// of a sign alike.
template <typename Format> std::vector<std::string> FloatTexts(typename Format::Bits value)
{
    std::vector<std::string> texts { FloatLiteral<Format>(value) };
    const auto number = std::bit_cast<typename Format::Float>(value);
    // A value that is exactly the sign bit is negative zero, which the field writes as 0. number
    // == number is false only for a NaN, and a NaN whose fraction is just the quiet bit is the one
    // NaN per sign that the field's text names. Only texts that can give back the same bits are
    // added.
    if (value != Format::signBit
        && (number == number || (value & Format::fractionMask) == Format::quietBit))
        texts.push_back(FloatViewText<ValueLayout<Format>>(value));
    if constexpr (std::is_same_v<Format, Binary32>) {
        const std::string details = FloatDetails<Binary32>(value);
        // For singles, the C hex form and exact value are cut from the details text by their
        // labels; a label that is not found is skipped.
        for (const std::string label : { "Hex float (C form): ", "Exact value: " }) {
            const std::size_t start = details.find(label);
            if (start == std::string::npos)
                continue;
            const std::size_t from = start + label.size();
            // With no newline after the label, find gives npos, and substr takes the rest of the
            // text.
            texts.push_back(details.substr(from, details.find('\n', from) - from));
        }
    }
    return texts;
}

// Every literal the program copies, and every text it writes into a field, pasted into the
// same field of a value of `Format` in the same mode, gives the same bits.
template <typename Format>
void ExpectPastesBack(const std::vector<typename Format::Bits>& values, std::vector<int> widths)
{
    for (const std::uint64_t value : values) {
        for (const DisplayMode mode : AllDisplayModes) {
            for (const int bits : widths) {
                // Keeps the low `bits` bits: 0xDEADBEEF becomes 0xEF at 8 bits. At 64 bits the
                // shift is 0 and every bit is kept.
                const std::uint64_t field = value & (~std::uint64_t { 0 } >> (64 - bits));
                const auto number = static_cast<std::int64_t>(field);
                // Both the literal the program copies and the text it writes into the field must
                // paste back in the same mode and width.
                for (const std::string& text :
                    { IntegerLiteral(number, bits, mode), NumberText(number, bits, mode) }) {
                    const PasteReading reading = PastedInteger(text, mode, bits);
                    // An ASSERT, since FieldBits of a refused, empty landing would give a
                    // misleading second failure.
                    ASSERT_EQ(reading.refusal, "") << text;
                    EXPECT_EQ(FieldBits(reading.lands, mode, bits), field) << text;
                }
            }
        }
        for (const std::string& text : FloatTexts<Format>(value)) {
            const auto reading = PastedFloat<Format>(text);
            ASSERT_EQ(reading.refusal, "") << text;
            // Exact bits take precedence when the reading carries them, as for NaN patterns.
            // Otherwise the landing text is read back with the window's float reader.
            const std::uint64_t landed = reading.exactBits
                ? *reading.exactBits
                : std::bit_cast<typename Format::Bits>(StringToFloat<Format>(reading.lands));
            EXPECT_EQ(landed, value) << text;
        }
    }
}

TEST(PastedLiteral, WhatTheProgramWritesPastesBackAsTheSameBits)
{
    // 32-bit samples in the single format, checked at every integer width up to 32.
    ExpectPastesBack<Binary32>(SampleValues(), { 8, 16, 32 });
}

TEST(PastedLiteral, WhatTheProgramWritesOfA64BitValuePastesBackAsTheSameBits)
{
    // The 64-bit patterns add the 64-bit integer width and use the double format.
    ExpectPastesBack<Binary64>(testing::SamplePatterns64(4000), { 8, 16, 32, 64 });
}

TEST(PastedLiteral, CopiedCharactersPasteBackAsTheSameCodes)
{
    std::string codes;
    // Codes 1 to 255. Zero is left out because the character field refuses a zero character.
    for (int code = 1; code < 256; ++code)
        codes += static_cast<char>(code);
    // The string literal of all 255 codes must decode back to the same codes.
    EXPECT_EQ(StringLiteralCodes(StringLiteral(codes)), codes);
    // Every run of four consecutive codes is pasted as a literal into a 4-character field. Its
    // landing text, decoded from UTF-8 and mapped back to codes, must give the same four codes. A
    // landing that fails to decode becomes empty and fails the comparison.
    for (std::size_t at = 0; at + 4 <= codes.size(); ++at) {
        const std::string four = codes.substr(at, 4);
        const std::string lands = PastedCharacters("", StringLiteral(four), "", 4).lands;
        EXPECT_EQ(CodesOfText(DecodedUtf8(lands).value_or(U"")), four) << at;
    }
}

} // namespace
} // namespace tallyvex
