/*
 * Checks the exact texts the details give for one bit of a float or double, for a byte, for a 32-
 * or 64-bit integer seen in the modes not on display, and for an integer's bytes read as
 * characters. Binary32 or Binary64 chooses the width, and each expected text is a run of lines
 * that each end in "\n". Tables of rows feed one EXPECT_EQ per row, tagged with the bit or the row
 * name so a failure points to its row.
 */
#include "logic/details/bit_details.h"
#include "logic/details/number_details.h"
#include "logic/value/display_mode.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

// In a float, fraction bits run from 0 to 22, exponent bits from 23 to 30, and bit 31 is the sign,
// so bit 23 is "exponent bit 0". The byte is bit / 8, so 22 / 8 = 2. Bits 0 to 15 make the low
// word and 16 to 31 the high word, putting 15 low and 22 high.
TEST(BitDetails, TellWeightFloatRoleByteAndWord)
{
    const struct
    {
        int bit;
        const char* text;
    } cases[] = {
        { 0, "Bit 0\nWeight: 2^0 = 1\nFloat: fraction bit 0\nIn byte 0 and the low word\n" },
        { 22,
            "Bit 22\nWeight: 2^22 = 4194304\nFloat: fraction bit 22\n"
            "In byte 2 and the high word\n" },
        { 23,
            "Bit 23\nWeight: 2^23 = 8388608\nFloat: exponent bit 0\n"
            "In byte 2 and the high word\n" },
        { 30,
            "Bit 30\nWeight: 2^30 = 1073741824\nFloat: exponent bit 7\n"
            "In byte 3 and the high word\n" },
        { 31, "Bit 31\nWeight: 2^31 = 2147483648\nFloat: the sign\nIn byte 3 and the high word\n" },
        { 15,
            "Bit 15\nWeight: 2^15 = 32768\nFloat: fraction bit 15\nIn byte 1 and the low word\n" },
    };
    // The bit number goes with a failure, so it is clear which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(BitDetails<Binary32>(c.bit), c.text) << c.bit;
}

// A double's bit: its role in the double, and the dword (high or low 32 bits) beside the byte and
// the word, the words counted from the low one as the word views are.
TEST(BitDetails, TellTheRoleInTheDoubleAndTheByteWordAndDwordOfA64BitValue)
{
    // In a double, fraction bits run from 0 to 51, exponent bits from 52 to 62, and bit 63 is the
    // sign. The word is bit / 16, so 31 is in word 1 and 32 in word 2, and the 32-bit half
    // switches from low to high between bits 31 and 32.
    const struct
    {
        int bit;
        const char* text;
    } cases[] = {
        { 0,
            "Bit 0\nWeight: 2^0 = 1\nDouble: fraction bit 0\n"
            "In byte 0, word 0 and the low 32 bits\n" },
        { 31,
            "Bit 31\nWeight: 2^31 = 2147483648\nDouble: fraction bit 31\n"
            "In byte 3, word 1 and the low 32 bits\n" },
        { 32,
            "Bit 32\nWeight: 2^32 = 4294967296\nDouble: fraction bit 32\n"
            "In byte 4, word 2 and the high 32 bits\n" },
        { 51,
            "Bit 51\nWeight: 2^51 = 2251799813685248\nDouble: fraction bit 51\n"
            "In byte 6, word 3 and the high 32 bits\n" },
        { 52,
            "Bit 52\nWeight: 2^52 = 4503599627370496\nDouble: exponent bit 0\n"
            "In byte 6, word 3 and the high 32 bits\n" },
        { 62,
            "Bit 62\nWeight: 2^62 = 4611686018427387904\nDouble: exponent bit 10\n"
            "In byte 7, word 3 and the high 32 bits\n" },
        { 63,
            "Bit 63\nWeight: 2^63 = 9223372036854775808\nDouble: the sign\n"
            "In byte 7, word 3 and the high 32 bits\n" },
    };
    // Each 64-bit row is checked as a whole text, and the bit number goes with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(BitDetails<Binary64>(c.bit), c.text) << c.bit;
}

TEST(NumberDetails, ByteInBinaryOctalAsFp8AndAsItsCharacterNamedWhereItShowsNone)
{
    // The byte is also read as both fp8 formats. 0x41 in E4M3 has exponent 8 minus bias 7 and
    // mantissa 1.125, giving 2.25; in E5M2 it has exponent 16 minus bias 15 and mantissa 1.25,
    // giving 2.5.
    EXPECT_EQ(ByteDetails(0x41, "A"),
        "Binary: 0100 0001\nOctal: 101\nfp8 E4M3 (OCP): 2.25\nfp8 E5M2 (OCP): 2.5\n"
        "Character: A\n");
    // All ones gives a negative NaN in both fp8 formats, and the character line shows the given
    // text unchanged.
    EXPECT_EQ(ByteDetails(0xFF, "ÿ"),
        "Binary: 1111 1111\nOctal: 377\nfp8 E4M3 (OCP): -NAN\nfp8 E5M2 (OCP): -NAN\n"
        "Character: ÿ\n");
    // The characters as the field shows them; the line ends with the name.
    const struct
    {
        std::uint8_t byte;
        // How the field shows the character; the details repeat this text and do not work it out
        // from the byte.
        const char* shown;
        // The expected last line: control codes show their picture with an abbreviation and name,
        // bytes unassigned in Windows-1252 say so, and NUL shows nothing.
        const char* line;
    } cases[] = {
        { 0x00, "", "Character: none: NUL, code 0, ends the text" },
        { 0x09, "\u2409", "Character: \u2409 (HT, tab)" },
        { 0x0A, "\u240A", "Character: \u240A (LF, line feed)" },
        { 0x1B, "\u241B", "Character: \u241B (ESC, escape)" },
        { 0x20, " ", "Character: space" },
        { 0x7F, "\u2421", "Character: \u2421 (DEL, delete)" },
        { 0x81, "\u2422", "Character: \u2422 (unassigned in Windows-1252)" },
        { 0x9D, "\u2426", "Character: \u2426 (unassigned in Windows-1252)" },
        { 0xA0, "\u00A0", "Character: no-break space" },
        { 0xAD, "\u2E17", "Character: \u2E17 (soft hyphen)" },
    };
    for (const auto& c : cases) {
        const std::string details = ByteDetails(c.byte, c.shown);
        // Only the text from "Character:" to the end is compared, so this line has to come last in
        // the details.
        EXPECT_EQ(details.substr(details.find("Character:")), std::string(c.line) + "\n")
            << int { c.byte };
    }
}

// The mode on display is left out: hex mode lists both decimals, and each decimal mode lists hex
// and the other decimal. Octal and binary are always listed, binary in groups of four. 0xDEADBEEF
// signed is 3735928559 - 4294967296 = -559038737.
TEST(NumberDetails, LongInTheOtherModesOctalAndBinary)
{
    const struct
    {
        const char* name;
        std::uint32_t value;
        DisplayMode mode;
        const char* text;
    } cases[] = {
        { "hex mode shows both decimals", 0xDEADBEEF, DisplayMode::Hex,
            "Decimal unsigned: 3735928559\nDecimal signed: -559038737\nOctal: 33653337357\n"
            "Binary: 1101 1110 1010 1101 1011 1110 1110 1111\n" },
        { "unsigned mode shows hex and signed", 0x80000000, DisplayMode::Unsigned,
            "Hex: 80000000\nDecimal signed: -2147483648\nOctal: 20000000000\n"
            "Binary: 1000 0000 0000 0000 0000 0000 0000 0000\n" },
        { "signed mode shows hex and unsigned", 5, DisplayMode::Signed,
            "Hex: 00000005\nDecimal unsigned: 5\nOctal: 5\n"
            "Binary: 0000 0000 0000 0000 0000 0000 0000 0101\n" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongDetails<Binary32>(c.value, c.mode), c.text) << c.name;
}

// Hex keeps all 16 digits, zero included, while octal is unpadded ("0"). Binary shows all 64
// digits in 16 groups. 0x8000000000000000 in octal is a 1 and 21 zeros, since 64 = 1 + 21 × 3.
TEST(NumberDetails, LongOf64BitsInTheOtherModesOctalAndAll64BinaryDigits)
{
    const struct
    {
        const char* name;
        std::uint64_t value;
        DisplayMode mode;
        const char* text;
    } cases[] = {
        { "zero in hex mode", 0, DisplayMode::Hex,
            "Decimal unsigned: 0\nDecimal signed: 0\nOctal: 0\n"
            "Binary: 0000 0000 0000 0000 0000 0000 0000 0000 "
            "0000 0000 0000 0000 0000 0000 0000 0000\n" },
        { "the smallest signed in unsigned mode", 0x8000000000000000, DisplayMode::Unsigned,
            "Hex: 8000000000000000\nDecimal signed: -9223372036854775808\n"
            "Octal: 1000000000000000000000\n"
            "Binary: 1000 0000 0000 0000 0000 0000 0000 0000 "
            "0000 0000 0000 0000 0000 0000 0000 0000\n" },
        { "all ones in signed mode", 0xFFFFFFFFFFFFFFFF, DisplayMode::Signed,
            "Hex: FFFFFFFFFFFFFFFF\nDecimal unsigned: 18446744073709551615\n"
            "Octal: 1777777777777777777777\n"
            "Binary: 1111 1111 1111 1111 1111 1111 1111 1111 "
            "1111 1111 1111 1111 1111 1111 1111 1111\n" },
        { "zero in signed mode: hex keeps all 16 digits", 0, DisplayMode::Signed,
            "Hex: 0000000000000000\nDecimal unsigned: 0\nOctal: 0\n"
            "Binary: 0000 0000 0000 0000 0000 0000 0000 0000 "
            "0000 0000 0000 0000 0000 0000 0000 0000\n" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongDetails<Binary64>(c.value, c.mode), c.text) << c.name;
}

// Codes are listed from the low byte up, so 0x41424344 starts with 68. The UTF-8 reading stops at
// the first zero byte, so C2 A9 00 00 reads as "©" but E2 82 00 is cut off and not UTF-8. Lone
// continuation bytes and the overlong C1 are refused. A no-break space is shown by its code point,
// and a zero byte 0 gives no characters at all.
TEST(NumberDetails, AsciiCodesAndTheBytesReadAsUtf8)
{
    const struct
    {
        const char* name;
        std::uint32_t value;
        const char* text;
    } cases[] = {
        { "plain letters", 0x41424344,
            "Codes, byte 0 first: 68 (0x44) 67 (0x43) 66 (0x42) 65 (0x41)\nAs UTF-8: DCBA\n" },
        { "a two-byte character", 0x0000A9C2,
            "Codes, byte 0 first: 194 (0xC2) 169 (0xA9) 0 (0x00) 0 (0x00)\nAs UTF-8: ©\n" },
        { "the euro sign in four bytes with a letter", 0x41AC82E2,
            "Codes, byte 0 first: 226 (0xE2) 130 (0x82) 172 (0xAC) 65 (0x41)\nAs UTF-8: €A\n" },
        { "a lone continuation byte", 0x000041A9,
            "Codes, byte 0 first: 169 (0xA9) 65 (0x41) 0 (0x00) 0 (0x00)\nNot UTF-8 text\n" },
        { "a cut-off sequence", 0x000082E2,
            "Codes, byte 0 first: 226 (0xE2) 130 (0x82) 0 (0x00) 0 (0x00)\nNot UTF-8 text\n" },
        { "an overlong form", 0x000081C1,
            "Codes, byte 0 first: 193 (0xC1) 129 (0x81) 0 (0x00) 0 (0x00)\nNot UTF-8 text\n" },
        { "control codes are UTF-8 too, shown as the field shows them", 0x00000941,
            "Codes, byte 0 first: 65 (0x41) 9 (0x09) 0 (0x00) 0 (0x00)\nAs UTF-8: A\u2409\n" },
        { "a no-break space by its code", 0x41A0C241,
            "Codes, byte 0 first: 65 (0x41) 194 (0xC2) 160 (0xA0) 65 (0x41)\n"
            "As UTF-8: A[U+00A0]A\n" },
        { "byte 0 zero", 0x41424300,
            "Codes, byte 0 first: 0 (0x00) 67 (0x43) 66 (0x42) 65 (0x41)\n"
            "No characters: byte 0 is zero\n" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsciiDetails<Binary32>(c.value), c.text) << c.name;
}

// Eight codes are listed, and the reading runs across the 32-bit halves: in "A€©x" the € takes
// bytes 1 to 3 and the © bytes 4 and 5. A zero byte 0 gives no characters even when byte 7 is not
// zero, and a lead byte E2 in the top byte, with nothing after it, is cut off.
TEST(NumberDetails, AsciiOf64BitsHasEightCodesAndReadsPastTheLowDword)
{
    const struct
    {
        const char* name;
        std::uint64_t value;
        const char* text;
    } cases[] = {
        { "zero", 0,
            "Codes, byte 0 first: 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) "
            "0 (0x00)\nNo characters: byte 0 is zero\n" },
        { "only the top bit", 0x8000000000000000,
            "Codes, byte 0 first: 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) 0 (0x00) "
            "128 (0x80)\nNo characters: byte 0 is zero\n" },
        { "all ones", 0xFFFFFFFFFFFFFFFF,
            "Codes, byte 0 first: 255 (0xFF) 255 (0xFF) 255 (0xFF) 255 (0xFF) 255 (0xFF) "
            "255 (0xFF) 255 (0xFF) 255 (0xFF)\nNot UTF-8 text\n" },
        { "eight letters", 0x4847464544434241,
            "Codes, byte 0 first: 65 (0x41) 66 (0x42) 67 (0x43) 68 (0x44) 69 (0x45) 70 (0x46) "
            "71 (0x47) 72 (0x48)\nAs UTF-8: ABCDEFGH\n" },
        { "a character across the halves", 0x0078A9C2AC82E241,
            "Codes, byte 0 first: 65 (0x41) 226 (0xE2) 130 (0x82) 172 (0xAC) 194 (0xC2) "
            "169 (0xA9) 120 (0x78) 0 (0x00)\nAs UTF-8: A€©x\n" },
        { "a sequence cut off by the top byte", 0xE241424344454647,
            "Codes, byte 0 first: 71 (0x47) 70 (0x46) 69 (0x45) 68 (0x44) 67 (0x43) 66 (0x42) "
            "65 (0x41) 226 (0xE2)\nNot UTF-8 text\n" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsciiDetails<Binary64>(c.value), c.text) << c.name;
}

} // namespace
} // namespace tallyvex
