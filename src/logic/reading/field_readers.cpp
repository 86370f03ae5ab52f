#include "logic/reading/field_readers.h"

#include "logic/charset/ascii.h"
#include "logic/contract/key_codes.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/value/float_reading.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>

namespace tallyvex {

namespace {

constexpr std::uint64_t kWidest = std::numeric_limits<std::uint64_t>::max();
constexpr int kWidestBits = std::numeric_limits<std::uint64_t>::digits;
constexpr std::uint16_t kTenThousand = 10000;

// A decimal number as written: the sign, the integer part (saturated) and the fraction digits.
struct Decimal
{
    bool negative = false;
    std::uint64_t whole = 0;
    std::string_view fraction;
};

// The value of the decimal digit at `i` in a run of them, and 0 beyond its end.
std::uint64_t DigitAt(std::string_view digits, std::size_t i)
{
    return i < digits.size() ? static_cast<std::uint64_t>(digits[i] - '0') : 0;
}

// Every field's bounds lie within the widest integer, so a longer number can stop growing
// there without changing the clamped result.
std::uint64_t SaturatingAppend(std::uint64_t number, std::uint64_t digit)
{
    constexpr std::uint64_t kAlwaysGrows = (kWidest - 9) / 10;
    if (number <= kAlwaysGrows)
        return number * 10 + digit;
    return number > (kWidest - digit) / 10 ? kWidest : number * 10 + digit;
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
    const std::size_t wholeEnd = DigitsEnd(text, wholeStart);
    for (pos = wholeStart; pos < wholeEnd; ++pos)
        number.whole = SaturatingAppend(number.whole, static_cast<std::uint64_t>(text[pos] - '0'));

    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = pos + 1;
        number.fraction
            = text.substr(fractionStart, DigitsEnd(text, fractionStart) - fractionStart);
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

// The number kept to `places` (0 or 4) decimal places, rounded on the digits so that no binary
// rounding can move a half.
ValueReading Rounded(const Decimal& number, std::size_t places)
{
    std::uint64_t kept = 0;
    std::uint64_t scale = 1;
    for (std::size_t i = 0; i < places; ++i, scale *= 10)
        kept = kept * 10 + DigitAt(number.fraction, i);
    std::uint64_t whole = number.whole;
    const std::string_view dropped
        = number.fraction.substr(std::min(places, number.fraction.size()));
    if (RoundsUp(dropped, (places == 0 ? whole : kept) % 2 == 1) && ++kept == scale) {
        kept = 0;
        whole = whole == kWidest ? whole : whole + 1;
    }
    return { whole, static_cast<std::uint16_t>(kept * (kTenThousand / scale)), number.negative };
}

// The digits of a whole bit pattern of the value: eight hex digits fill 32 bits, and the top
// bit is the sign, as the field shows it.
ValueReading ReadPattern(std::string_view text, int radix, int valueBits)
{
    const std::uint64_t mask = kWidest >> (kWidestBits - valueBits);
    std::uint64_t bits = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, bits, radix);
    if (error != std::errc {} || stop != end || bits > mask)
        return {};
    const bool negative = (bits >> (valueBits - 1) & 1) != 0;
    return { negative ? (0 - bits) & mask : bits, 0, negative };
}

// Beyond `highest` in magnitude: clamped to it.
void ClampMagnitude(ValueReading& reading, std::uint64_t highest)
{
    if (reading.whole > highest || (reading.whole == highest && reading.tenThousandths > 0))
        reading = { highest, 0, reading.negative };
}

// Shared by the three integer readers of a value of `valueBits` bits: a field of `bits` bits,
// whose reading keeps `places` decimal places. The length and the bounds follow from the
// field's width: 0 to 2^bits - 1, or the signed half of that; the unsigned modes have no lower
// bound (a pasted negative number reads as itself).
ValueReading ReadField(
    int bits, int valueBits, DisplayMode mode, std::string_view text, std::size_t places)
{
    const DisplayModeTraits& traits = TraitsOf(mode);
    if (text.size() > static_cast<std::size_t>(FieldLengthIn(traits, bits)))
        return {};
    ValueReading reading;
    if (traits.radix != 10) {
        reading = ReadPattern(text, traits.radix, valueBits);
    } else if (const std::optional<Decimal> number = ParseLeadingDecimal(text)) {
        reading = Rounded(*number, places);
    }
    const std::uint64_t count = kWidest >> (kWidestBits - bits); // 2^bits - 1
    if (!reading.negative)
        ClampMagnitude(reading, traits.isSigned ? count / 2 : count);
    else if (traits.isSigned)
        ClampMagnitude(reading, count / 2 + 1);
    return reading;
}

// A reading of a byte or a word, which keeps no decimal places, as the integer it is.
std::int32_t WholeNumber(const ValueReading& reading)
{
    const auto magnitude = static_cast<std::int32_t>(reading.whole);
    return reading.negative ? -magnitude : magnitude;
}

} // namespace

// A byte's or word's hex digits are read as a pattern of a value wider than the field, so they
// never reach a sign bit, whatever the width of the value the field is part of.
std::int16_t StringToByte(DisplayMode mode, std::string_view text)
{
    return static_cast<std::int16_t>(
        WholeNumber(ReadField(BitsPerByte, kWidestBits, mode, text, 0)));
}

std::int32_t StringToWord(DisplayMode mode, std::string_view text)
{
    return WholeNumber(ReadField(BitsPerWord, kWidestBits, mode, text, 0));
}

template <typename Format> ValueReading ReadValueField(DisplayMode mode, std::string_view text)
{
    return ReadField(Format::totalBits, Format::totalBits, mode, text, 4);
}

std::int64_t StringTotLong(DisplayMode mode, std::string_view text)
{
    // Within the 32-bit field's length no whole part comes near the limits of the count.
    const ValueReading reading = ReadValueField<Binary32>(mode, text);
    const auto count
        = static_cast<std::int64_t>(reading.whole) * kTenThousand + reading.tenThousandths;
    return reading.negative ? -count : count;
}

template <typename Format> typename Format::Bits PatternOf(const ValueReading& reading)
{
    constexpr std::uint16_t half = kTenThousand / 2;
    std::uint64_t whole = reading.whole;
    if (reading.tenThousandths > half || (reading.tenThousandths == half && whole % 2 != 0))
        ++whole;
    // Two's complement keeps the low bits whether the integer is read signed or unsigned.
    return static_cast<typename Format::Bits>(reading.negative ? 0 - whole : whole);
}

Binary32::Bits LongPattern(std::int64_t tLong)
{
    const auto pattern = static_cast<std::uint64_t>(tLong);
    const std::uint64_t magnitude = tLong < 0 ? 0 - pattern : pattern;
    return PatternOf<Binary32>({ magnitude / kTenThousand,
        static_cast<std::uint16_t>(magnitude % kTenThousand), tLong < 0 });
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_VALUE_FIELD(L)                                                        \
    template ValueReading ReadValueField<L::Format>(DisplayMode, std::string_view);                \
    template L::Value PatternOf<L::Format>(const ValueReading&);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_VALUE_FIELD)
#undef TALLYVEX_INSTANTIATE_VALUE_FIELD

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

namespace {

// The number without a plus sign before it, which std::from_chars does not take, or nothing
// for a second sign after it.
std::optional<std::string_view> WithoutPlus(std::string_view number)
{
    if (!number.starts_with('+'))
        return number;
    number.remove_prefix(1);
    if (number.starts_with('+') || number.starts_with('-'))
        return std::nullopt;
    return number;
}

// The number without an exponent that has no digits yet: "1E", "1E+" or "1E-" after a digit or
// a point. Its end is looked at first, as most texts end in a digit.
std::string_view WithoutUnfinishedExponent(std::string_view number)
{
    std::string_view mantissa = number;
    if (mantissa.ends_with('+') || mantissa.ends_with('-'))
        mantissa.remove_suffix(1);
    if (mantissa.size() < 2 || !(mantissa.ends_with('E') || mantissa.ends_with('e')))
        return number;
    mantissa.remove_suffix(1);
    const char before = mantissa.back();
    const bool afterANumber = IsDigitOf(before, 10) || before == '.';
    return afterANumber && mantissa.find_first_of("eE") == std::string_view::npos ? mantissa
                                                                                  : number;
}

} // namespace

template <typename Format> typename Format::Float StringToFloat(std::string_view text)
{
    using Float = typename Format::Float;
    const std::optional<std::string_view> written = WithoutPlus(WithoutBlanks(text));
    if (!written || written->empty())
        return 0;
    const std::string_view number = WithoutUnfinishedExponent(*written);
    const char* const end = number.data() + number.size();
    Float value = 0;
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc {} || stop != end)
        return 0;
    // The sign of a NaN is not promised by every library, and the field shows it.
    if (std::isnan(value))
        return std::copysign(value, number.front() == '-' ? Float { -1 } : Float { 1 });
    return value;
}

std::uint64_t StringToFloatBits(const FloatFormat& format, std::string_view text)
{
    const std::optional<std::string_view> written = WithoutPlus(WithoutBlanks(text));
    if (!written || written->empty())
        return 0;
    const std::string_view number = WithoutUnfinishedExponent(*written);
    FloatReading reading = ReadFloatWord(format, number);
    if (reading.status == ReadStatus::Invalid)
        reading = ReadDecimalFloat(format, number);
    return reading.status == ReadStatus::Valid ? reading.pattern : 0;
}

template <typename Format> typename Format::Bits StringToFloatBits(std::string_view text)
{
    if constexpr (HasCppFloat<Format>)
        return std::bit_cast<typename Format::Bits>(StringToFloat<Format>(text));
    else
        return static_cast<typename Format::Bits>(StringToFloatBits(Format::format, text));
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_FLOAT_FIELD(L)                                                        \
    template L::Format::Float StringToFloat<L::Format>(std::string_view);                          \
    template L::Value StringToFloatBits<L::Format>(std::string_view);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_FLOAT_FIELD)
#undef TALLYVEX_INSTANTIATE_FLOAT_FIELD
template Binary16::Bits StringToFloatBits<Binary16>(std::string_view);

std::int16_t FilterKey(std::int16_t KeyAscii, KeyClass keys)
{
    if (KeyAscii == Backspace)
        return Backspace;
    if (KeyAscii < 1 || KeyAscii > 255)
        return 0;

    const std::int16_t key = AsciiUpper(KeyAscii);
    const bool admitted = keys.admitted.find(static_cast<char>(key)) != std::string_view::npos;
    return admitted ? key : 0;
}

} // namespace tallyvex
