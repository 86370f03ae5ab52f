#include "pasted_literal.h"

#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

struct Paste
{
    const char* name;
    LiteralKind kind;
    std::string pasted;
    std::string lands;
};

TEST(PastedLiteral, LiteralsLandAsTheirBareDigits)
{
    const Paste cases[] = {
        { "hex, C prefix and separator", LiteralKind::Hex, "0xdead_beef", "DEADBEEF" },
        { "hex, upper-case prefix", LiteralKind::Hex, "0X1F", "1F" },
        { "hex, assembler suffix", LiteralKind::Hex, "0FFh", "0FF" },
        { "hex, upper-case assembler suffix", LiteralKind::Hex, "41H", "41" },
        { "hex, unsigned suffix", LiteralKind::Hex, "0x41424344u", "41424344" },
        { "hex, unsigned long long suffix", LiteralKind::Hex, "0xFFULL", "FF" },
        { "hex, long long unsigned suffix", LiteralKind::Hex, "0x10llu", "10" },
        { "hex, long suffix", LiteralKind::Hex, "0x7fL", "7F" },
        { "hex, C++ digit separators", LiteralKind::Hex, "0xDEAD'BEEF", "DEADBEEF" },
        { "hex, spaces between groups", LiteralKind::Hex, "de ad be ef", "DEADBEEF" },
        { "hex, blanks around it", LiteralKind::Hex, "  0x44\n", "44" },
        { "hex, plain lower-case digits", LiteralKind::Hex, "ff", "FF" },
        { "decimal, C++ separators", LiteralKind::Decimal, "1'000'000", "1000000" },
        { "decimal, underscores", LiteralKind::Decimal, "4_294_967_295", "4294967295" },
        { "decimal, spaces between groups", LiteralKind::Decimal, "65 535", "65535" },
        { "decimal, negative with suffix", LiteralKind::Decimal, "-559038737L", "-559038737" },
        { "decimal, unsigned suffix", LiteralKind::Decimal, "4294967295u", "4294967295" },
        { "decimal, fraction kept", LiteralKind::Decimal, "1'234.5", "1234.5" },
        { "float suffix", LiteralKind::Float, "3.14f", "3.14" },
        { "float suffix, upper case", LiteralKind::Float, "-2.5F", "-2.5" },
        { "float suffix after an exponent", LiteralKind::Float, "1e-45f", "1e-45" },
        { "float suffix after a point", LiteralKind::Float, "1.f", "1." },
    };
    for (const Paste& c : cases)
        EXPECT_EQ(PastedLiteral(c.pasted, c.kind), c.lands) << c.name;
}

TEST(PastedLiteral, OtherTextLandsUnchanged)
{
    const Paste cases[] = {
        { "hex, prefix alone", LiteralKind::Hex, "0x", "0x" },
        { "hex, doubled separator", LiteralKind::Hex, "DE__AD", "DE__AD" },
        { "hex, leading separator", LiteralKind::Hex, "_FF", "_FF" },
        { "hex, trailing separator", LiteralKind::Hex, "FF_", "FF_" },
        { "hex, two spaces between groups", LiteralKind::Hex, "DE  AD", "DE  AD" },
        { "hex, prefix and assembler suffix", LiteralKind::Hex, "0x12h", "0x12h" },
        { "hex, not digits", LiteralKind::Hex, "0xZZ", "0xZZ" },
        { "hex, a negative number", LiteralKind::Hex, "-1", "-1" },
        { "hex, other alphabets", LiteralKind::Hex, "０x４４", "０x４４" },
        { "decimal, a comma is not a point", LiteralKind::Decimal, "1,5", "1,5" },
        { "decimal, hex literal", LiteralKind::Decimal, "0x10", "0x10" },
        { "decimal, suffix after a fraction", LiteralKind::Decimal, "1.5u", "1.5u" },
        { "decimal, text after the number", LiteralKind::Decimal, "12-3", "12-3" },
        { "decimal, sign alone", LiteralKind::Decimal, "-", "-" },
        { "float, no suffix", LiteralKind::Float, "3.14", "3.14" },
        { "float, infinity is no literal", LiteralKind::Float, "inff", "inff" },
        { "float, hex float", LiteralKind::Float, "0x1p3f", "0x1p3f" },
        { "float, suffix alone", LiteralKind::Float, "f", "f" },
        { "float, two points", LiteralKind::Float, "1.2.3f", "1.2.3f" },
        { "empty", LiteralKind::Hex, "", "" },
    };
    for (const Paste& c : cases)
        EXPECT_EQ(PastedLiteral(c.pasted, c.kind), c.lands) << c.name;
}

TEST(PastedLiteral, TextOfAnyLengthAndAlphabetIsSafe)
{
    std::string noise;
    for (int i = 0; i < 100000; ++i)
        noise += static_cast<char>(i * 7919 % 256);
    for (const LiteralKind kind : { LiteralKind::Hex, LiteralKind::Decimal, LiteralKind::Float })
        EXPECT_EQ(PastedLiteral(noise, kind), noise);
    const std::string digits(100000, '7');
    EXPECT_EQ(PastedLiteral(digits + "u", LiteralKind::Decimal), digits);
}

} // namespace
} // namespace tallyvex
