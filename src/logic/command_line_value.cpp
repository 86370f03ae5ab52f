#include "command_line_value.h"

#include "field_readers.h"
#include "single_byte_charset.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace tallyvex {

namespace {

constexpr std::size_t kMostCharacters = 4;

CommandLineValue Error(std::string error)
{
    return { 0, std::move(error) };
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsDigitOf(char c, int base)
{
    if (base == 2)
        return c == '0' || c == '1';
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsSeparator(char c)
{
    return c == '_' || c == '\'';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    return std::ranges::equal(text, word, {}, Lower);
}

// The digits of a number written with single separators between digits, or nothing when a
// character is no digit of the base or a separator does not stand between two digits.
std::optional<std::string> DigitsOf(std::string_view text, int base)
{
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSeparator(text[i])) {
            const bool betweenDigits = i > 0 && i + 1 < text.size() && IsDigitOf(text[i - 1], base)
                && IsDigitOf(text[i + 1], base);
            if (!betweenDigits)
                return std::nullopt;
        } else if (IsDigitOf(text[i], base)) {
            digits += text[i];
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty())
        return std::nullopt;
    return digits;
}

// Leading zeros are allowed: only the value has to fit.
CommandLineValue ReadPattern(std::string_view digits, int base)
{
    std::uint32_t pattern = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, pattern, base);
    if (error == std::errc::result_out_of_range)
        return Error("has more than 32 bits");
    if (error != std::errc {} || stop != end)
        return Error("is not a number");
    return { pattern, {} };
}

CommandLineValue ReadPrefixed(std::string_view text, int base)
{
    const std::optional<std::string> digits = DigitsOf(text.substr(2), base);
    if (!digits)
        return Error(base == 2 ? "is not a binary number" : "is not a hex number");
    return ReadPattern(*digits, base);
}

bool IsDecimalInteger(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, IsDigit);
}

// Negative numbers give their two's complement, so -1 and 4294967295 are the same bits.
CommandLineValue ReadDecimalInteger(std::string_view text)
{
    constexpr std::int64_t kLowest = -2147483648;
    constexpr std::int64_t kHighest = 4294967295;
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || value < kLowest || value > kHighest)
        return Error("is out of range");
    return { static_cast<std::uint32_t>(value), {} };
}

bool IsFloatWord(std::string_view text)
{
    return EqualsIgnoringCase(text, "inf") || EqualsIgnoringCase(text, "nan");
}

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// A float as C writes one: digits with a point or an exponent or both, and an "f" only after
// them, so that 7F stays a hex byte. The result is the number without its "f".
std::optional<std::string_view> FloatNumber(std::string_view text)
{
    const std::string_view unsigned_ = text.starts_with('-') ? text.substr(1) : text;
    if (IsFloatWord(unsigned_))
        return text;

    const std::size_t start = text.size() - unsigned_.size();
    std::size_t pos = SkipDigits(text, start);
    std::size_t digits = pos - start;
    bool pointOrExponent = false;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = pos + 1;
        pos = SkipDigits(text, fraction);
        digits += pos - fraction;
        pointOrExponent = true;
    }
    if (digits == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        pos = SkipDigits(text, exponent);
        if (pos == exponent)
            return std::nullopt;
        pointOrExponent = true;
    }
    if (!pointOrExponent)
        return std::nullopt;
    const std::string_view number = text.substr(0, pos);
    const std::string_view rest = text.substr(pos);
    if (rest.empty() || rest == "f" || rest == "F")
        return number;
    return std::nullopt;
}

// The float field's reader turns a magnitude beyond the single range into 0; here that is an
// error, told apart from a true zero by a non-zero digit before the exponent.
CommandLineValue ReadFloat(std::string_view number)
{
    const float value = StringToFloat(number);
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const bool zeroWritten = mantissa.find_first_of("123456789") == std::string_view::npos;
    if (value == 0.0f && !zeroWritten && !IsFloatWord(number))
        return Error("is beyond the range of a single-precision float");
    return { std::bit_cast<std::uint32_t>(value), {} };
}

bool IsHexWord(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return IsDigitOf(c, 16); });
}

// Character k is byte k, as the character field writes them.
CommandLineValue ReadCharacters(std::u32string_view characters)
{
    if (characters.empty())
        return Error("holds no character between its single quotes");
    if (characters.size() > kMostCharacters)
        return Error("holds more than four characters between its single quotes");
    std::uint32_t pattern = 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const std::uint8_t code = CodeOfCharacter(characters[k]);
        const bool outside = code == 0 || (code == '?' && characters[k] != U'?');
        if (outside)
            return Error("holds a character outside the character set (Windows-1252)");
        pattern |= std::uint32_t { code } << (8 * k);
    }
    return { pattern, {} };
}

} // namespace

CommandLineValue ReadCommandLineValue(std::u32string_view text)
{
    if (text.empty())
        return Error("is empty");
    if (text.size() >= 2 && text.front() == U'\'' && text.back() == U'\'')
        return ReadCharacters(text.substr(1, text.size() - 2));
    if (std::ranges::any_of(text, [](char32_t c) { return c >= 0x80; }))
        return Error("is not a VALUE");

    std::string narrow;
    for (const char32_t c : text)
        narrow += static_cast<char>(c);
    const std::string_view word = narrow;

    if (word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
        return ReadPrefixed(word, 16);
    if (word.size() >= 2 && word[0] == '0' && (word[1] == 'b' || word[1] == 'B'))
        return ReadPrefixed(word, 2);
    if (IsDecimalInteger(word))
        return ReadDecimalInteger(word);
    if (const std::optional<std::string_view> number = FloatNumber(word))
        return ReadFloat(*number);
    if (IsHexWord(word))
        return ReadPattern(word, 16);
    return Error("is not a VALUE");
}

} // namespace tallyvex
