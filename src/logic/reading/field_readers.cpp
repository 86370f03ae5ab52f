#include "logic/reading/field_readers.h"

#include "logic/contract/key_codes.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>

namespace tallyvex {

namespace {

// Every field's bounds lie within this magnitude, so a longer number can stop growing here
// without changing the clamped result, and no arithmetic below can overflow.
constexpr std::uint64_t kSaturation = std::uint64_t { 1 } << 32;

// A number field as its reader sees it: its width, its length in each mode, and the lower bound
// of the unsigned modes, which is the result type's own minimum (the length limit keeps it out
// of reach).
struct FieldShape
{
    int bits;
    int FieldLengths::*length;
    std::int64_t noLowerBound;
};

// A decimal number as written: the sign, the integer part (saturated) and the fraction digits.
struct Decimal
{
    bool negative = false;
    std::uint64_t whole = 0;
    std::string_view fraction;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::uint64_t DigitValue(char c)
{
    return static_cast<std::uint64_t>(c - '0');
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// The number at the start of the text; whatever follows it is ignored.
std::optional<Decimal> ParseLeadingDecimal(std::string_view text)
{
    Decimal number;
    std::size_t pos = SkipBlanks(text, 0);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t wholeStart = pos;
    const std::size_t wholeEnd = SkipDigits(text, wholeStart);
    for (pos = wholeStart; pos < wholeEnd; ++pos)
        number.whole = std::min(number.whole * 10 + DigitValue(text[pos]), kSaturation);

    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = pos + 1;
        number.fraction
            = text.substr(fractionStart, SkipDigits(text, fractionStart) - fractionStart);
    }

    if (wholeEnd == wholeStart && number.fraction.empty())
        return std::nullopt;
    return number;
}

// Whether the dropped digits push the kept value up, halves going to the even neighbour.
bool RoundsUp(std::string_view dropped, bool keptIsOdd)
{
    if (dropped.empty() || dropped.front() < '5')
        return false;
    if (dropped.front() > '5')
        return true;
    const bool aboveHalf = dropped.substr(1).find_first_not_of('0') != std::string_view::npos;
    return aboveHalf || keptIsOdd;
}

// The magnitude in units of 10^-places, computed on the digits so that no binary rounding
// can move a half.
std::uint64_t ScaledMagnitude(const Decimal& number, std::size_t places)
{
    std::uint64_t scaled = number.whole;
    for (std::size_t i = 0; i < places; ++i) {
        const std::uint64_t digit = i < number.fraction.size() ? DigitValue(number.fraction[i]) : 0;
        scaled = scaled * 10 + digit;
    }
    const std::string_view dropped
        = number.fraction.substr(std::min(places, number.fraction.size()));
    if (RoundsUp(dropped, scaled % 2 == 1))
        ++scaled;
    return scaled;
}

std::int64_t ReadDecimal(std::string_view text, std::size_t places)
{
    const std::optional<Decimal> number = ParseLeadingDecimal(text);
    if (!number)
        return 0;
    const auto magnitude = static_cast<std::int64_t>(ScaledMagnitude(*number, places));
    return number->negative ? -magnitude : magnitude;
}

// The digits of a whole bit pattern: eight hex digits fill 32 bits, and the top bit is the
// sign, as the field shows it.
std::int64_t ReadPattern(std::string_view text, int radix)
{
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, bits, radix);
    if (error != std::errc {} || stop != end)
        return 0;
    return static_cast<std::int32_t>(bits);
}

std::int64_t PowerOfTen(std::size_t exponent)
{
    std::int64_t power = 1;
    for (std::size_t i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Shared by the three integer readers: `places` is how many decimal places the result keeps.
// The bounds follow from the field's width: 0 to 2^bits - 1, or the signed half of that.
std::int64_t ReadField(
    const FieldShape& field, DisplayMode mode, std::string_view text, std::size_t places)
{
    const DisplayModeTraits& traits = TraitsOf(mode);
    if (text.empty())
        text = "0";
    if (text.size() > static_cast<std::size_t>(traits.lengths.*field.length))
        return 0;

    const std::int64_t scale = PowerOfTen(places);
    const std::int64_t value
        = traits.radix == 10 ? ReadDecimal(text, places) : ReadPattern(text, traits.radix) * scale;
    const std::int64_t count = std::int64_t { 1 } << field.bits;
    const std::int64_t low = traits.isSigned ? -(count / 2) * scale : field.noLowerBound;
    const std::int64_t high = (traits.isSigned ? count / 2 - 1 : count - 1) * scale;
    return std::clamp(value, low, high);
}

template <typename Result>
constexpr std::int64_t kNoLowerBound = std::numeric_limits<Result>::min();

constexpr FieldShape kByte { BitsPerByte, &FieldLengths::byte, kNoLowerBound<std::int16_t> };
constexpr FieldShape kWord { BitsPerWord, &FieldLengths::word, kNoLowerBound<std::int32_t> };
constexpr FieldShape kLong { BitsPerValue, &FieldLengths::value, kNoLowerBound<std::int64_t> };

constexpr std::int64_t kTenThousand = 10000;

constexpr std::string_view kFloatBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kFloatBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kFloatBlanks);
    return text.substr(first, last - first + 1);
}

} // namespace

std::int16_t StringToByte(DisplayMode mode, std::string_view text)
{
    return static_cast<std::int16_t>(ReadField(kByte, mode, text, 0));
}

std::int32_t StringToWord(DisplayMode mode, std::string_view text)
{
    return static_cast<std::int32_t>(ReadField(kWord, mode, text, 0));
}

std::int64_t StringTotLong(DisplayMode mode, std::string_view text)
{
    return ReadField(kLong, mode, text, 4);
}

std::uint32_t LongPattern(std::int64_t tLong)
{
    std::int64_t whole = tLong / kTenThousand;
    std::int64_t rest = tLong % kTenThousand;
    if (rest < 0) {
        rest += kTenThousand;
        --whole;
    }
    if (rest > kTenThousand / 2 || (rest == kTenThousand / 2 && whole % 2 != 0))
        ++whole;
    // Two's complement keeps the low 32 bits whether the integer is read signed or unsigned.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole));
}

bool IsBelowOne(std::string_view number, std::chars_format format)
{
    const bool hex = format == std::chars_format::hex;
    const std::size_t exponentLetter
        = std::min(number.find_first_of(hex ? "pP" : "eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentLetter);
    std::string_view exponentText = number.substr(std::min(exponentLetter + 1, number.size()));
    const bool negativeExponent = exponentText.starts_with('-');
    if (exponentText.starts_with('-') || exponentText.starts_with('+'))
        exponentText.remove_prefix(1);

    // Far beyond any mantissa's length, yet far from the ends of the type.
    constexpr std::int64_t kFar = std::int64_t { 1 } << 40;
    std::int64_t exponent = 0;
    const auto [stop, error]
        = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (error == std::errc::result_out_of_range || exponent > kFar)
        exponent = kFar;
    if (negativeExponent)
        exponent = -exponent;

    // The mantissa is at least radix^(order - 1) and below radix^order; a hex digit is four
    // binary places of the exponent.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of(hex ? "123456789ABCDEFabcdef" : "123456789");
    if (first == std::string_view::npos)
        return true;
    const std::int64_t order = first < point ? static_cast<std::int64_t>(point - first)
                                             : -static_cast<std::int64_t>(first - point - 1);
    return (hex ? 4 * order : order) + exponent <= 0;
}

float StringToFloat(std::string_view text)
{
    const std::string_view number = Trim(text);
    if (number.empty())
        return 0.0f;
    const char* const end = number.data() + number.size();
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc {} || stop != end)
        return 0.0f;
    // The sign of a NaN is not promised by every library, and the field shows it.
    if (std::isnan(value))
        return std::copysign(value, number.front() == '-' ? -1.0f : 1.0f);
    return value;
}

std::int16_t FilterKey(std::int16_t KeyAscii, KeyClass keys)
{
    if (KeyAscii == Backspace)
        return Backspace;
    if (KeyAscii < 1 || KeyAscii > 255)
        return 0;

    std::int16_t key = KeyAscii;
    if (key >= 'a' && key <= 'z')
        key = static_cast<std::int16_t>(key - 'a' + 'A');
    const bool admitted = keys.admitted.find(static_cast<char>(key)) != std::string_view::npos;
    return admitted ? key : 0;
}

} // namespace tallyvex
