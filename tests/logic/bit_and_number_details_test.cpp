#include "logic/details/bit_details.h"
#include "logic/details/number_details.h"
#include "logic/value/display_mode.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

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
    for (const auto& c : cases)
        EXPECT_EQ(BitDetails(c.bit), c.text) << c.bit;
}

TEST(NumberDetails, ByteInBinaryOctalAndAsItsCharacterNamedWhereItShowsNone)
{
    EXPECT_EQ(ByteDetails(0x41, "A"), "Binary: 0100 0001\nOctal: 101\nCharacter: A\n");
    EXPECT_EQ(ByteDetails(0xFF, "ÿ"), "Binary: 1111 1111\nOctal: 377\nCharacter: ÿ\n");
    // The characters as the field shows them; the line ends with the name.
    const struct
    {
        std::uint8_t byte;
        const char* shown;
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
        EXPECT_EQ(details.substr(details.find("Character:")), std::string(c.line) + "\n")
            << int { c.byte };
    }
}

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
        EXPECT_EQ(LongDetails(c.value, c.mode), c.text) << c.name;
}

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
        EXPECT_EQ(AsciiDetails(c.value), c.text) << c.name;
}

} // namespace
} // namespace tallyvex
