#include "c_literal.h"

#include "display_mode.h"
#include "field_texts.h"
#include "value_layout.h"

#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <cmath>

namespace tallyvex {

std::string IntegerLiteral(std::int64_t value, int bits, DisplayMode mode)
{
    const std::string text = NumberText(value, bits, mode);
    switch (mode) {
    case DisplayMode::Hex:
        return "0x" + text;
    case DisplayMode::Unsigned:
        // A decimal literal beyond int would be long, or unsigned nowhere: say it is unsigned.
        return value > 2147483647 ? text + "u" : text;
    case DisplayMode::Signed:
        // -2147483648 is the negation of 2147483648, which does not fit an int.
        return text == "-2147483648" ? "(-2147483647 - 1)" : text;
    }
    return text;
}

std::string FloatLiteral(std::uint32_t bits)
{
    const auto value = std::bit_cast<float>(bits);
    if (std::isnan(value))
        return "std::bit_cast<float>(0x" + DecToHex(bits, 8) + "u)";
    if (std::isinf(value))
        return value < 0 ? "-INFINITY" : "INFINITY";
    std::array<char, 32> digits {};
    std::string text(
        digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
    // "1f" is no literal: a floating literal needs a point or an exponent.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text + "f";
}

std::string StringLiteral(std::string_view codes)
{
    std::string text = "\"";
    for (const char code : codes) {
        const auto byte = static_cast<unsigned char>(code);
        if (code == '"' || code == '\\')
            text += std::string("\\") + code;
        else if (code == '\t')
            text += "\\t";
        else if (code == '\n')
            text += "\\n";
        else if (code == '\r')
            text += "\\r";
        else if (byte >= 0x20 && byte < 0x7F)
            text += code;
        else
            text += { '\\', static_cast<char>('0' + (byte >> 6)),
                static_cast<char>('0' + (byte >> 3 & 7)), static_cast<char>('0' + (byte & 7)) };
    }
    return text + "\"";
}

std::string BinaryLiteral(std::uint32_t value)
{
    return "0b" + std::bitset<BitsPerValue>(value).to_string();
}

} // namespace tallyvex
