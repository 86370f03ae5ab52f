#include "field_readers.h"

#include "display_mode.h"
#include "field_lengths.h"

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

// How one field reads its text in one display mode; the lower bound of the hex and unsigned
// modes is the result type's own minimum, which the length limit keeps out of reach.
struct FieldRules
{
    int maxLength;
    std::int64_t low;
    std::int64_t high;
};

// Indexed by ModeHex, ModeUnsigned, ModeSigned.
using ModeRules = std::array<FieldRules, 3>;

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

// Eight digits fill 32 bits, and the top bit is the sign, as the field shows it.
std::int64_t ReadHex(std::string_view text)
{
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, bits, 16);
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
std::int64_t ReadField(const ModeRules& rules, int mode, std::string_view text, std::size_t places)
{
    if (mode != ModeHex && mode != ModeUnsigned && mode != ModeSigned)
        return 0;
    const FieldRules& field = rules[static_cast<std::size_t>(mode)];
    if (text.empty())
        text = "0";
    if (text.size() > static_cast<std::size_t>(field.maxLength))
        return 0;

    const std::int64_t value
        = mode == ModeHex ? ReadHex(text) * PowerOfTen(places) : ReadDecimal(text, places);
    return std::clamp(value, field.low, field.high);
}

constexpr std::int64_t kTenThousand = 10000;

template <typename Result>
constexpr std::int64_t kNoLowerBound = std::numeric_limits<Result>::min();

constexpr ModeRules kByteRules { {
    { ByteLength[ModeHex], kNoLowerBound<std::int16_t>, 255 },
    { ByteLength[ModeUnsigned], kNoLowerBound<std::int16_t>, 255 },
    { ByteLength[ModeSigned], -128, 127 },
} };

constexpr ModeRules kWordRules { {
    { WordLength[ModeHex], kNoLowerBound<std::int32_t>, 65535 },
    { WordLength[ModeUnsigned], kNoLowerBound<std::int32_t>, 65535 },
    { WordLength[ModeSigned], -32768, 32767 },
} };

constexpr ModeRules kLongRules { {
    { LongLength[ModeHex], kNoLowerBound<std::int64_t>, 4294967295 * kTenThousand },
    { LongLength[ModeUnsigned], kNoLowerBound<std::int64_t>, 4294967295 * kTenThousand },
    { LongLength[ModeSigned], -2147483648 * kTenThousand, 2147483647 * kTenThousand },
} };

constexpr std::string_view kFloatBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kFloatBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kFloatBlanks);
    return text.substr(first, last - first + 1);
}

std::string_view AdmittedKeys(int mode)
{
    switch (mode) {
    case ModeHex:
        return "0123456789ABCDEF";
    case ModeUnsigned:
        return "0123456789";
    case ModeSigned:
        return "-0123456789";
    case ModeFloat:
        return ".-0123456789";
    default:
        return {};
    }
}

} // namespace

std::int16_t StringToByte(int mode, std::string_view text)
{
    return static_cast<std::int16_t>(ReadField(kByteRules, mode, text, 0));
}

std::int32_t StringToWord(int mode, std::string_view text)
{
    return static_cast<std::int32_t>(ReadField(kWordRules, mode, text, 0));
}

std::int64_t StringTotLong(int mode, std::string_view text)
{
    return ReadField(kLongRules, mode, text, 4);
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

std::int16_t FilterKey(std::int16_t KeyAscii, int mode)
{
    constexpr std::int16_t kBackspace = 8;
    if (KeyAscii == kBackspace)
        return kBackspace;
    if (KeyAscii < 1 || KeyAscii > 255)
        return 0;

    std::int16_t key = KeyAscii;
    if (key >= 'a' && key <= 'z')
        key = static_cast<std::int16_t>(key - 'a' + 'A');
    const bool admitted = AdmittedKeys(mode).find(static_cast<char>(key)) != std::string_view::npos;
    return admitted ? key : 0;
}

} // namespace tallyvex
