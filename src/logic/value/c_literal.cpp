#include "logic/value/c_literal.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/value/display_mode.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <cmath>
#include <utility>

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
    const std::size_t exponent = text.find('e');
    if (exponent != std::string::npos)
        text[exponent] = 'E';
    // "1f" is no literal: a floating literal needs a point or an exponent.
    else if (text.find('.') == std::string::npos)
        text += ".0";
    return text + "f";
}

std::string StringLiteral(std::string_view codes)
{
    std::string text = "\"";
    for (const char code : codes) {
        const auto byte = static_cast<unsigned char>(code);
        if (code == '"' || code == '\\' || code == '?')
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

namespace {

// The byte of the escape that starts `text` after its backslash, and the characters it takes.
std::optional<std::pair<unsigned, std::size_t>> EscapedByte(std::u32string_view text)
{
    constexpr std::u32string_view simple = U"'\"?\\abfnrtv";
    constexpr unsigned char simpleBytes[] = { '\'', '"', '?', '\\', 7, 8, 12, 10, 13, 9, 11 };
    if (text.empty())
        return std::nullopt;
    if (const std::size_t at = simple.find(text.front()); at != std::u32string_view::npos)
        return std::pair<unsigned, std::size_t> { simpleBytes[at], 1 };
    const auto digit = [](char32_t c, unsigned radix) -> std::optional<unsigned> {
        const unsigned value = c >= U'0' && c <= U'9' ? static_cast<unsigned>(c - U'0')
            : c >= U'a' && c <= U'f'                  ? static_cast<unsigned>(c - U'a' + 10)
            : c >= U'A' && c <= U'F'                  ? static_cast<unsigned>(c - U'A' + 10)
                                                      : 16;
        return value < radix ? std::optional<unsigned>(value) : std::nullopt;
    };
    // Octal takes up to three digits; hex every digit that follows, as C reads them.
    const bool hex = text.front() == U'x';
    const unsigned radix = hex ? 16 : 8;
    const std::size_t first = hex ? 1 : 0;
    const std::size_t last = hex ? text.size() : std::min<std::size_t>(3, text.size());
    unsigned value = 0;
    std::size_t used = first;
    for (; used < last; ++used) {
        const std::optional<unsigned> next = digit(text[used], radix);
        if (!next)
            break;
        value = value * radix + *next;
        if (value > 0xFF)
            return std::nullopt;
    }
    if (used == first)
        return std::nullopt;
    return std::pair<unsigned, std::size_t> { value, used };
}

} // namespace

std::optional<std::string> StringLiteralCodes(std::string_view literal)
{
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"')
        return std::nullopt;
    const std::optional<std::u32string> characters
        = DecodedUtf8(literal.substr(1, literal.size() - 2));
    if (!characters)
        return std::nullopt;
    std::string codes;
    const std::u32string_view text = *characters;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t character = text[i];
        // A quote inside ends the literal early, and a line cannot be inside one.
        if (character == U'"' || character == U'\n' || character == U'\r')
            return std::nullopt;
        if (character != U'\\') {
            codes += static_cast<char>(CodeOfCharacter(character));
            ++i;
            continue;
        }
        const auto escape = EscapedByte(text.substr(i + 1));
        if (!escape)
            return std::nullopt;
        codes += static_cast<char>(escape->first);
        i += 1 + escape->second;
    }
    return codes;
}

std::string BinaryLiteral(std::uint32_t value)
{
    return "0b" + std::bitset<BitsPerValue>(value).to_string();
}

} // namespace tallyvex
