#include "logic/value/c_literal.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/value/display_mode.h"
#include "logic/value/field_texts.h"
#include "logic/value/float_pattern.h"
#include "logic/value/float_text.h"
#include "logic/value/format_names.h"
#include "logic/value/value_layout.h"

#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace tallyvex {

std::string IntegerLiteral(std::int64_t value, int bits, DisplayMode mode)
{
    // C's int, as wide on every platform the literals are meant for.
    constexpr int kIntBits = 32;
    constexpr int kWidestBits = std::numeric_limits<std::uint64_t>::digits;
    constexpr std::uint64_t kLargestInt = (std::uint64_t { 1 } << (kIntBits - 1)) - 1;
    const DisplayModeTraits& traits = TraitsOf(mode);
    const std::uint64_t smallest = std::uint64_t { 1 } << (bits - 1);
    // -2147483648 is the negation of 2147483648, which does not fit an int.
    const auto pattern = static_cast<std::uint64_t>(value);
    if (traits.isSigned && bits >= kIntBits && pattern == smallest)
        return "(" + IntegerLiteral(static_cast<std::int64_t>(pattern + 1), bits, mode) + " - 1)";
    const std::string text = std::string(traits.cPrefix) + NumberText(value, bits, mode);
    // A field wider than an int gives a literal of its own width whatever its digits, as
    // 0x00000000FFFFFFFF or 4294967295u alone would be an unsigned int, whose ~ or << differs.
    const bool wide = bits > kIntBits;
    if (!traits.cPrefix.empty())
        return wide ? text + std::string(FormatNames<Binary64>.cPatternSuffix) : text;
    std::uint64_t magnitude = pattern;
    if (traits.isSigned) {
        // The field's top bit is the sign, as the digits write it.
        const int above = kWidestBits - bits;
        const std::int64_t number = static_cast<std::int64_t>(pattern << above) >> above;
        magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number)
                               : static_cast<std::uint64_t>(number);
    }
    if (magnitude <= kLargestInt)
        return text;
    // A decimal literal beyond int would be long, or unsigned nowhere: say it is unsigned.
    if (!traits.isSigned)
        return text
            + std::string(
                wide ? FormatNames<Binary64>.cPatternSuffix : FormatNames<Binary32>.cPatternSuffix);
    // A signed one says long long, as an unsigned one says unsigned long long, so that its
    // type is the same 64 bits on every platform: long is 32 bits on some.
    return text + "LL";
}

namespace {

// A NaN, whose sign and payload no literal keeps, as its pattern cast to the type.
std::string NaNLiteral(const FormatNaming& names, std::uint64_t pattern)
{
    std::string integer = "0x"
        + DecToHex(static_cast<std::int64_t>(pattern), names.format.totalBits / 4)
        + std::string(names.cPatternSuffix);
    if (!names.cPatternType.empty())
        integer = "static_cast<" + std::string(names.cPatternType) + ">(" + integer + ")";
    return "std::bit_cast<" + std::string(names.cType) + ">(" + integer + ")";
}

// "1f" is no literal: a floating literal needs a point or an exponent.
std::string WithPointOrExponent(std::string number)
{
    return number.find_first_of(".E") == std::string::npos ? number + ".0" : number;
}

} // namespace

template <typename Format> std::string FloatLiteral(typename Format::Bits bits)
{
    if constexpr (!HasCppFloat<Format>) {
        return FloatLiteral(Format::format, bits);
    } else {
        const FormatNaming& names = FormatNames<Format>;
        const auto value = std::bit_cast<typename Format::Float>(bits);
        if (std::isnan(value))
            return NaNLiteral(names, bits);
        if (std::isinf(value))
            return value < 0 ? "-INFINITY" : "INFINITY";
        std::array<char, 32> digits {};
        std::string text(
            digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
        const std::size_t exponent = text.find('e');
        if (exponent != std::string::npos)
            text[exponent] = 'E';
        return WithPointOrExponent(text) + std::string(names.cSuffix);
    }
}

std::string FloatLiteral(const FloatFormat& format, std::uint64_t pattern)
{
    if (format == kBinary32)
        return FloatLiteral<Binary32>(static_cast<Binary32::Bits>(pattern));
    if (format == kBinary64)
        return FloatLiteral<Binary64>(pattern);
    const FormatNaming& names = NamesOf(format);
    if (names.cType.empty())
        return {};
    pattern &= format.SignBit() | format.MagnitudeMask();
    const auto [kind, negative] = Classify(format, pattern);
    if (kind == FloatClass::NaN)
        return NaNLiteral(names, pattern);
    if (kind == FloatClass::Infinity)
        return negative ? "-INFINITY" : "INFINITY";
    return WithPointOrExponent(ViewNotation(ShortestDecimalDigits(format, pattern)))
        + std::string(names.cSuffix);
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_FLOAT_LITERAL(L)                                                      \
    template std::string FloatLiteral<L::Format>(L::Value);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_FLOAT_LITERAL)
#undef TALLYVEX_INSTANTIATE_FLOAT_LITERAL
template std::string FloatLiteral<Binary16>(Binary16::Bits);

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
    // Octal takes up to three digits; hex every digit that follows, as C reads them.
    const bool hex = text.front() == U'x';
    const int radix = hex ? 16 : 8;
    const std::size_t first = hex ? 1 : 0;
    const std::size_t end = DigitsEnd(text, first, radix, hex ? std::u32string_view::npos : 3);
    if (end == first)
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = first; i < end; ++i) {
        value = value * static_cast<unsigned>(radix)
            + static_cast<unsigned>(*DigitValue(text[i], radix));
        if (value > 0xFF)
            return std::nullopt;
    }
    return std::pair<unsigned, std::size_t> { value, end };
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

template <typename Format> std::string BinaryLiteral(typename Format::Bits value)
{
    return "0b" + std::bitset<Format::totalBits>(value).to_string();
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_BINARY_LITERAL(L)                                                     \
    template std::string BinaryLiteral<L::Format>(L::Value);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_BINARY_LITERAL)
#undef TALLYVEX_INSTANTIATE_BINARY_LITERAL

} // namespace tallyvex
