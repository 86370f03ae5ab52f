// Writes a C17 and a C++20 program that check every literal "Copy as C/C++ literal" gives, over
// a sample of 32-bit and 64-bit values in every field and mode, against the bits it was copied
// from, and that a 64-bit field's literal has a 64-bit type of its mode's signedness wherever
// an int cannot hold it. C has no form for a NaN's payload, nor binary literals, so only the
// C++ program checks those.

#include "logic/sample_patterns.h"
#include "logic/value/c_literal.h"
#include "logic/value/display_mode.h"
#include "logic/value/format_names.h"
#include "logic/value/value_views.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace tallyvex;

std::vector<std::uint32_t> Sample()
{
    std::vector<std::uint32_t> values { 0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF,
        0x80000000, 0x80000001, 0xFFFFFFFF, 0xDEADBEEF, 0x3F800000, 0x4048F5C3, 0x00000001,
        0x807FFFFF, 0x7F7FFFFF, 0x7F800000, 0xFF800000, 0x7FC00000, 0x7FC00001, 0xFFC00001,
        0x7F800001, 0xFFBFFFFF, 0x003D3F3F, 0x002F3F3F, 0x00283F3F, 0x3F3F3F3F, 0x0A09225C,
        0xFF818D90, 0x37313F01, 0x615C2727 };
    for (std::uint32_t x = 0x12345678; values.size() < 80; x = x * 1664525u + 1013904223u)
        values.push_back(x);
    return values;
}

// The pattern as an unsigned literal of the format's width.
template <typename Format> std::string Hex(typename Format::Bits value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = Format::totalBits - 4; shift >= 0; shift -= 4)
        text += digits[value >> shift & 0xF];
    return text + std::string(FormatNames<Format>.cPatternSuffix);
}

// The checks both languages compile; `cplusplus` adds those only C++ can write.
std::string Checks(bool cplusplus)
{
    std::string checks;
    int line = 0;
    const auto check = [&](const std::string& test) {
        checks += "    check(" + test + ", " + std::to_string(++line) + ");\n";
    };
    for (const std::uint32_t value : Sample()) {
        for (const int bits : { 8, 16, 32 }) {
            const std::uint32_t field = bits == 32 ? value : value & ((1u << bits) - 1);
            for (const DisplayMode mode : AllDisplayModes) {
                const std::int64_t expected = TraitsOf(mode).isSigned && field >> (bits - 1) != 0
                    ? static_cast<std::int64_t>(field) - (std::int64_t { 1 } << bits)
                    : field;
                check("(long long)(" + IntegerLiteral(field, bits, mode)
                    + ") == " + std::to_string(expected) + "LL");
            }
        }
        const bool isNaN = std::isnan(std::bit_cast<float>(value));
        if (!isNaN || cplusplus)
            check("float_bits(" + FloatLiteral<Binary32>(value) + ") == " + Hex<Binary32>(value));
        if (cplusplus)
            check("(unsigned long)(" + BinaryLiteral<Binary32>(value)
                + ") == " + Hex<Binary32>(value));
        // The expected bytes each as its own hex escape in its own string, which no neighbour
        // can extend: a different spelling from the literal's.
        const std::string codes = AsciiCodes<Layout32>(value);
        std::string bytes = "\"\"";
        for (const char code : codes)
            bytes += " \"\\x" + Hex<Binary32>(static_cast<unsigned char>(code)).substr(8, 2) + "\"";
        const std::string literal = StringLiteral(codes);
        check("same_bytes(" + literal + ", sizeof " + literal + ", " + bytes + ", sizeof " + bytes
            + ")");
    }
    for (const std::uint64_t value : testing::SamplePatterns64(100)) {
        const std::string bits = Hex<Binary64>(value);
        const auto number = static_cast<std::int64_t>(value);
        for (const DisplayMode mode : AllDisplayModes) {
            const DisplayModeTraits& traits = TraitsOf(mode);
            const std::string literal = IntegerLiteral(number, 64, mode);
            check("(unsigned long long)(" + literal + ") == " + bits);
            const bool beyondInt = traits.isSigned
                ? number < std::numeric_limits<std::int32_t>::min()
                    || number > std::numeric_limits<std::int32_t>::max()
                : value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
            if (beyondInt || !traits.cPrefix.empty())
                check("sizeof(" + literal + ") == 8 && is_unsigned(" + literal
                    + ") == " + (traits.isSigned ? "0" : "1"));
        }
        if (!std::isnan(std::bit_cast<double>(value)) || cplusplus)
            check("double_bits(" + FloatLiteral<Binary64>(value) + ") == " + bits);
        if (cplusplus)
            check("(unsigned long long)(" + BinaryLiteral<Binary64>(value) + ") == " + bits);
    }
    return checks;
}

constexpr const char* Helpers = R"(
static int failures = 0;

static void check(int passed, int line)
{
    if (!passed) {
        printf("check %d gives other bits\n", line);
        ++failures;
    }
}

static unsigned long float_bits(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

static unsigned long long double_bits(double value)
{
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

/* Whether an integer expression has an unsigned type: its -1 is then the type's largest. */
#define is_unsigned(x) ((x) * 0 - 1 > 0)

static int same_bytes(const char* text, size_t size, const char* codes, size_t count)
{
    return size == count && memcmp(text, codes, count) == 0;
}
)";

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: literal_checks_writer DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];
    std::ofstream c(directory + "/literals.c");
    c << "#include <math.h>\n#include <stdint.h>\n#include <stdio.h>\n#include <string.h>\n"
      << Helpers << "\nint main(void)\n{\n"
      << Checks(false) << "    return failures != 0;\n}\n";
    std::ofstream cpp(directory + "/literals.cpp");
    cpp << "#include <bit>\n#include <math.h>\n#include <stdint.h>\n#include <stdio.h>\n"
           "#include <string.h>\n"
        << Helpers << "\nint main()\n{\n"
        << Checks(true) << "    return failures != 0;\n}\n";
    return c && cpp ? 0 : 1;
}
