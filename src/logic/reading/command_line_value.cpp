#include "logic/reading/command_line_value.h"

#include "logic/charset/ascii.h"
#include "logic/charset/single_byte_charset.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/reading/field_readers.h"
#include "logic/value/field_texts.h"
#include "logic/value/float_reading.h"
#include "logic/value/format_names.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace tallyvex {

namespace {

// A refusal spells out the readings of a word only up to this length, so that it stays one
// short line; a longer word is told how to write each reading in general terms.
constexpr std::size_t kLongestSpelledWord = 10;
// The longest reason that keeps a refusal quoting such a word within 120 characters.
constexpr std::size_t kLongestReason = 90;

// The counts of characters that a value of up to eight bytes may hold, as a refusal spells
// them.
constexpr std::string_view kCountWords[]
    = { "no", "one", "two", "three", "four", "five", "six", "seven", "eight" };

// A reason without bits, which converts to the result of any format.
struct Error
{
    std::string error;

    template <typename Bits> operator CommandLineValueOf<Bits>() &&
    {
        return { 0, std::move(error) };
    }
};

bool IsDigit(char c)
{
    return IsDigitOf(c, 10);
}

std::string Hex(std::uint64_t pattern)
{
    return "0x" + DecToHex(static_cast<std::int64_t>(pattern), 1);
}

// The digits of a number written with single separators between digits, or nothing when a
// character is no digit of the base or a separator does not stand between two digits.
std::optional<std::string> DigitsOf(std::string_view text, int base)
{
    return GroupedDigits(text, base, CodeSeparators);
}

// Leading zeros are allowed: only the value has to fit.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadPattern(std::string_view digits, int base)
{
    typename Format::Bits pattern = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, pattern, base);
    if (error == std::errc::result_out_of_range)
        return Error { "has more than " + std::to_string(Format::totalBits) + " bits" };
    if (error != std::errc {} || stop != end)
        return Error { "is not a number" };
    return { pattern, {} };
}

bool HasPrefix(std::string_view word, char letter)
{
    return word.size() >= 2 && word[0] == '0' && AsciiLower(word[1]) == letter;
}

bool IsHexWord(std::string_view word)
{
    return !word.empty() && std::ranges::all_of(word, [](char c) { return IsDigitOf(c, 16); });
}

bool IsDecimalWord(std::string_view word)
{
    return !word.empty() && std::ranges::all_of(word, IsDigit);
}

// "0b" and binary digits, perhaps with separators; "0BAD" is not one.
bool IsBinaryLiteral(std::string_view word)
{
    return HasPrefix(word, 'b') && DigitsOf(word.substr(2), 2).has_value();
}

template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadPrefixed(std::string_view word, int base)
{
    const std::optional<std::string> digits = DigitsOf(word.substr(2), base);
    if (!digits)
        return Error { base == 2 ? "is not a binary number" : "is not a hex number" };
    return ReadPattern<Format>(*digits, base);
}

// Negative numbers give their two's complement, so -1 and 4294967295 are the same bits.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadDecimalInteger(char sign, std::string_view digits)
{
    using Bits = typename Format::Bits;
    constexpr std::uint64_t kHighest = std::numeric_limits<Bits>::max();
    constexpr std::uint64_t kLowestMagnitude = Format::signBit;
    std::uint64_t magnitude = 0;
    const auto [stop, error]
        = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc {} || magnitude > (sign == '-' ? kLowestMagnitude : kHighest))
        return Error { "is out of range" };
    const std::uint64_t bits = sign == '-' ? 0 - magnitude : magnitude;
    return { static_cast<Bits>(bits), {} };
}

// Where the decimal digits of a float's mantissa at the start of `word`, with at most one point
// among them, end; 0 when they hold no digit.
template <typename Char> std::size_t MantissaEnd(std::basic_string_view<Char> word)
{
    std::size_t pos = DigitsEndIn(word, 0, 10, std::string_view::npos);
    std::size_t digits = pos;
    if (pos < word.size() && word[pos] == Char { '.' }) {
        const std::size_t fraction = pos + 1;
        pos = DigitsEndIn(word, fraction, 10, std::string_view::npos);
        digits += pos - fraction;
    }
    return digits == 0 ? 0 : pos;
}

bool IsFloatWord(std::string_view text)
{
    return EqualIgnoringAsciiCase(text, "inf") || EqualIgnoringAsciiCase(text, "nan");
}

Error BeyondRange(const FormatNaming& names)
{
    return { "is beyond the range of a " + std::string(names.longName) };
}

// The same for a format that no C++ type holds, read from its description: a text beyond its
// largest finite value, "inf" where it has no infinity, is refused; "nan" where it has no NaN
// is no VALUE of it.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadDescribedFloat(char sign, std::string_view number)
{
    const FloatFormat& format = Format::format;
    FloatReading reading = ReadFloatWord(format, number);
    if (reading.status == ReadStatus::Invalid)
        reading = ReadDecimalFloat(format, number);
    if (reading.status == ReadStatus::BeyondLargestFinite)
        return BeyondRange(FormatNames<Format>);
    if (reading.status == ReadStatus::Invalid)
        return Error { "is not a VALUE" };
    const std::uint64_t negative = sign == '-' ? format.SignBit() : 0;
    return { static_cast<typename Format::Bits>(reading.pattern | negative), {} };
}

// The nearest float, as a C compiler reads the literal: one too small for a subnormal is 0.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadFloat(char sign, std::string_view number)
{
    if constexpr (!HasCppFloat<Format>) {
        return ReadDescribedFloat<Format>(sign, number);
    } else {
        using Float = typename Format::Float;
        Float value = 0;
        const char* const end = number.data() + number.size();
        const auto [stop, error] = std::from_chars(number.data(), end, value);
        if (error == std::errc::result_out_of_range) {
            if (!IsBelowOne(number, std::chars_format::general))
                return BeyondRange(FormatNames<Format>);
            value = 0;
        } else if (error != std::errc {} || stop != end) {
            return Error { "is not a VALUE" };
        }
        // The sign of a NaN is not promised by every library, so it is always set here.
        value = std::copysign(value, sign == '-' ? Float { -1 } : Float { 1 });
        return { std::bit_cast<typename Format::Bits>(value), {} };
    }
}

// "1E5" is both the hex 0x1E5 and the float 1.0E5.
Error HexOrFloat(std::string_view word)
{
    if (word.size() > kLongestSpelledWord)
        return { "is hex or a float: write 0x before it or --mode hex for the hex, a point "
                 "before its E for the float" };
    std::string asFloat(word);
    asFloat.insert(asFloat.find_first_of("eE"), ".0");
    return { "is hex or a float: write 0x" + std::string(word) + " or --mode hex for the hex, "
        + asFloat + " for the float" };
}

// "0B10" in hex mode is both the hex 0x0B10 and the binary 0b10.
template <typename Format> Error HexOrBinary(std::string_view word)
{
    const auto binary = ReadPrefixed<Format>(word, 2);
    if (word.size() > kLongestSpelledWord || !binary.ok())
        return { "is hex or binary: write 0x before it for the hex, _ between its binary "
                 "digits for the binary" };
    return { "is hex or binary: write 0x" + std::string(word) + " for the hex, "
        + Hex(binary.pattern) + " for the binary" };
}

// "-DEADBEEF": the bits a person may have meant, each written as they are read.
template <typename Format> Error SignedHex(char sign, std::string_view word, bool hexMode)
{
    const bool binary = IsBinaryLiteral(word);
    const bool prefixed = binary || HasPrefix(word, 'x');
    std::string error
        = binary ? "has a sign, but binary takes none" : "has a sign, but hex takes none";
    if (word.size() > kLongestSpelledWord)
        return { std::move(error) };

    const std::string signedWord = sign + std::string(word);
    std::vector<std::string> readings;
    const auto unsignedValue
        = prefixed ? ReadPrefixed<Format>(word, binary ? 2 : 16) : ReadPattern<Format>(word, 16);
    if (unsignedValue.ok()) {
        const auto pattern = static_cast<typename Format::Bits>(
            sign == '-' ? 0 - unsignedValue.pattern : unsignedValue.pattern);
        readings.push_back(
            (prefixed ? signedWord : sign + ("0x" + std::string(word))) + " is " + Hex(pattern));
    }
    // In hex mode "-10" is written as a decimal is.
    const auto decimal = ReadDecimalInteger<Format>(sign, word);
    if (hexMode && IsDecimalWord(word) && decimal.ok())
        readings.push_back(signedWord + " is " + Hex(decimal.pattern));
    std::string spelled = error;
    for (std::size_t i = 0; i < readings.size(); ++i)
        spelled += (i == 0 ? ": " : ", ") + readings[i];
    // Two readings of 64 bits may not fit in the line.
    return { spelled.size() <= kLongestReason ? std::move(spelled) : std::move(error) };
}

// A VALUE in single quotes is one text of characters, whatever it holds: "'''" is a quote.
bool IsQuotedText(std::u32string_view text)
{
    return text.size() >= 2 && text.front() == U'\'' && text.back() == U'\'';
}

// Character k is byte k, as the character field writes them; `where` tells a refusal where
// the characters were counted.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadCharacters(
    std::u32string_view characters, std::string_view where)
{
    using Bits = typename Format::Bits;
    constexpr auto kMostCharacters = static_cast<std::size_t>(ValueLayout<Format>::bytes);
    static_assert(kMostCharacters < std::size(kCountWords));
    if (characters.size() > kMostCharacters)
        return Error { "holds more than " + std::string(kCountWords[kMostCharacters])
            + " characters" + std::string(where) };
    Bits pattern = 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const std::uint8_t code = CodeOfCharacter(characters[k]);
        const bool outside = code == 0 || (code == '?' && characters[k] != U'?');
        if (outside)
            return Error { "holds a character outside the character set (Windows-1252)" };
        pattern |= static_cast<Bits>(Bits { code } << FirstBitOfByte(static_cast<int>(k)));
    }
    return { pattern, {} };
}

// A word of ASCII characters, read by its form.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadWord(std::string_view word, bool hexMode)
{
    char sign = 0;
    if (word.starts_with('-') || word.starts_with('+')) {
        sign = word.front();
        word.remove_prefix(1);
    }
    const std::optional<std::string_view> floatNumber = FloatLiteralNumber(word);
    // A point, a leading sign, a sign after the exponent letter, inf and nan are a float's
    // alone; digits, an E and digits are hex too.
    if (floatNumber && (sign != 0 || !IsHexWord(word)))
        return ReadFloat<Format>(sign, *floatNumber);
    if (HasPrefix(word, 'x') || IsBinaryLiteral(word)) {
        if (sign != 0)
            return SignedHex<Format>(sign, word, hexMode);
        if (hexMode && IsHexWord(word))
            return HexOrBinary<Format>(word);
        return ReadPrefixed<Format>(word, HasPrefix(word, 'x') ? 16 : 2);
    }
    if (!hexMode && IsDecimalWord(word))
        return ReadDecimalInteger<Format>(sign, word);
    if (IsHexWord(word)) {
        if (floatNumber && !hexMode)
            return HexOrFloat(word);
        if (sign == 0)
            return ReadPattern<Format>(word, 16);
        // One digit reads the same in either base.
        if (word.size() == 1 && IsDigit(word.front()))
            return ReadDecimalInteger<Format>(sign, word);
        return SignedHex<Format>(sign, word, hexMode);
    }
    if (HasPrefix(word, 'b'))
        return Error { "is not a binary number" };
    return Error { "is not a VALUE" };
}

} // namespace

std::optional<std::string_view> FloatLiteralNumber(std::string_view word)
{
    if (IsFloatWord(word))
        return word;
    std::size_t pos = MantissaEnd(word);
    if (pos == 0)
        return std::nullopt;
    bool pointOrExponent = word.substr(0, pos).find('.') != std::string_view::npos;
    if (pos < word.size() && (word[pos] == 'e' || word[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-'))
            ++exponent;
        pos = DigitsEnd(word, exponent);
        if (pos == exponent)
            return std::nullopt;
        pointOrExponent = true;
    }
    if (!pointOrExponent)
        return std::nullopt;
    const std::string_view rest = word.substr(pos);
    if (rest.empty() || rest == "f" || rest == "F")
        return word.substr(0, pos);
    return std::nullopt;
}

bool IsExponentSign(std::u32string_view text, std::size_t at)
{
    if (at >= text.size() || (text[at] != U'+' && text[at] != U'-'))
        return false;
    const std::size_t start = text.starts_with(U'-') || text.starts_with(U'+') ? 1 : 0;
    if (at < start + 2 || (text[at - 1] != U'e' && text[at - 1] != U'E'))
        return false;
    const std::u32string_view mantissa = text.substr(start, at - 1 - start);
    return MantissaEnd(mantissa) == mantissa.size();
}

bool HasStrayQuote(std::u32string_view text)
{
    if (IsQuotedText(text))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\'')
            continue;
        const bool separator = i > 0 && i + 1 < text.size() && IsWordCharacter(text[i - 1])
            && IsWordCharacter(text[i + 1]);
        if (separator)
            continue;
        i = text.find(U'\'', i + 1);
        if (i == std::u32string_view::npos)
            return true;
    }
    return false;
}

template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadCharacterText(std::u32string_view characters)
{
    if (characters.empty())
        return { 0, {} };
    return ReadCharacters<Format>(characters, "");
}

template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadCommandLineValue(
    std::u32string_view text, std::optional<DisplayMode> mode)
{
    if (text.empty())
        return Error { "is empty" };
    if (IsQuotedText(text)) {
        const std::u32string_view characters = text.substr(1, text.size() - 2);
        if (characters.empty())
            return Error { "holds no character between its single quotes" };
        return ReadCharacters<Format>(characters, " between its single quotes");
    }
    if (HasStrayQuote(text))
        return Error { std::string(StrayQuoteError) };
    if (std::ranges::any_of(text, [](char32_t c) { return c >= 0x80; }))
        return Error { "is not a VALUE" };

    std::string word;
    for (const char32_t c : text)
        word += static_cast<char>(c);
    return ReadWord<Format>(word, mode && TraitsOf(*mode).radix == 16);
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_COMMAND_LINE_VALUE(L)                                                 \
    template CommandLineValueOf<L::Value> ReadCharacterText<L::Format>(std::u32string_view);       \
    template CommandLineValueOf<L::Value> ReadCommandLineValue<L::Format>(                         \
        std::u32string_view, std::optional<DisplayMode>);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_COMMAND_LINE_VALUE)
#undef TALLYVEX_INSTANTIATE_COMMAND_LINE_VALUE
template CommandLineValueOf<Binary16::Bits> ReadCommandLineValue<Binary16>(
    std::u32string_view, std::optional<DisplayMode>);

} // namespace tallyvex
