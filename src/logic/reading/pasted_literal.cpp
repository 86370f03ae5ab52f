#include "logic/reading/pasted_literal.h"

#include "logic/charset/ascii.h"
#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/reading/field_readers.h"
#include "logic/value/c_literal.h"
#include "logic/value/field_texts.h"
#include "logic/value/float_pattern.h"
#include "logic/value/float_reading.h"
#include "logic/value/format_names.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <limits>

namespace tallyvex {

namespace {

// The widest field's largest number. Numbers are read as a sign and a magnitude, so that the
// whole of a 64-bit field is in reach, the unsigned half and the signed one alike.
constexpr std::uint64_t kWidest = std::numeric_limits<std::uint64_t>::max();
constexpr int kWidestBits = std::numeric_limits<std::uint64_t>::digits;

// The longest texts the fields read, blanks around them aside. An integer: the widest field's
// number in binary with a separator between every two digits, and a sign, prefix and suffix
// ("-0b1'0'...'1ull", 133 characters), with as much again for leading zeros.
constexpr std::size_t kLongestIntegerText = 256;
// A float: a double's exact value written out, "-0." then 307 zeros before its up to 767
// significant digits (1,077 characters, the largest subnormal's), with room for zeros after
// them, a suffix, or the digits before the point joined in groups.
constexpr std::size_t kLongestFloatText = 2048;

bool StartsWithEither(std::string_view text, std::string_view lower, std::string_view upper)
{
    return text.starts_with(lower) || text.starts_with(upper);
}

bool IsDecimalDigit(char c)
{
    return IsDigitOf(c, 10);
}

// Removes a C integer suffix: u, l, ul, lu, ll, ull or llu, in any case.
std::string_view WithoutIntegerSuffix(std::string_view text)
{
    constexpr std::string_view suffixes[] = { "ull", "llu", "ul", "lu", "ll", "u", "l" };
    for (const std::string_view suffix : suffixes) {
        if (text.size() > suffix.size()
            && EqualIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix))
            return text.substr(0, text.size() - suffix.size());
    }
    return text;
}

// An integer as written: its sign, digits and radix.
struct WrittenInteger
{
    bool negative = false;
    std::string digits;
    int radix = 10;

    // Nothing where the number is beyond every field.
    std::optional<std::uint64_t> Magnitude() const
    {
        const auto base = static_cast<std::uint64_t>(radix);
        std::uint64_t value = 0;
        for (const char digit : digits) {
            const auto next = static_cast<std::uint64_t>(*DigitValue(digit, radix));
            if (value > (kWidest - next) / base)
                return std::nullopt;
            value = value * base + next;
        }
        return value;
    }
};

WrittenInteger DecimalInteger(bool negative, std::uint64_t magnitude)
{
    return { negative && magnitude != 0, std::to_string(magnitude), 10 };
}

std::optional<WrittenInteger> ReadInteger(std::string_view text, int fieldRadix)
{
    WrittenInteger number;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto withDigits = [&number](std::string_view digits, int radix) {
        std::optional<std::string> grouped = GroupedDigits(digits, radix, WrittenSeparators);
        if (!grouped)
            return std::optional<WrittenInteger>();
        number.digits = std::move(*grouped);
        number.radix = radix;
        return std::optional<WrittenInteger>(number);
    };
    if (StartsWithEither(text, "0x", "0X"))
        return withDigits(WithoutIntegerSuffix(text.substr(2)), 16);
    // 0B10 is how the hex fields write 0x0B10, so where B is a digit only code's 0b starts
    // binary.
    if (text.starts_with("0b") || (text.starts_with("0B") && !IsDigitOf('B', fieldRadix))) {
        if (auto binary = withDigits(WithoutIntegerSuffix(text.substr(2)), 2))
            return binary;
    }
    if (fieldRadix == 16 && (text.ends_with('h') || text.ends_with('H')))
        return withDigits(text.substr(0, text.size() - 1), 16);
    return withDigits(WithoutIntegerSuffix(text), fieldRadix);
}

// Decimal digits alone, with a C integer suffix or none ("9223372036854775807LL").
std::optional<std::uint64_t> PlainDecimal(std::string_view text)
{
    const std::string_view digits = WithoutIntegerSuffix(text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || !IsDecimalDigit(digits.front()) || error != std::errc {}
        || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The smallest integer as C writes it, "(-2147483647 - 1)" or "(-9223372036854775807LL - 1)": a
// decimal less a decimal.
std::optional<WrittenInteger> Difference(std::string_view text)
{
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    const std::string_view inside = WithoutBlanks(text.substr(1, text.size() - 2));
    const std::size_t minus = inside.find('-', 1);
    if (minus == std::string_view::npos)
        return std::nullopt;
    std::string_view left = WithoutBlanks(inside.substr(0, minus));
    const bool negative = left.starts_with('-');
    if (negative)
        left.remove_prefix(1);
    const std::optional<std::uint64_t> a = PlainDecimal(left);
    const std::optional<std::uint64_t> b = PlainDecimal(WithoutBlanks(inside.substr(minus + 1)));
    if (!a || !b || (negative && *a > kWidest - *b))
        return std::nullopt;
    if (negative)
        return DecimalInteger(true, *a + *b);
    return *a >= *b ? DecimalInteger(false, *a - *b) : DecimalInteger(true, *b - *a);
}

// A text, or a text made from it, as a refusal names it: short, on one line, so that the reason
// stays a few lines however long the text. The double field's longest text, 24 characters, is
// shown whole.
std::string Shown(std::string_view text)
{
    constexpr std::size_t shownCharacters = 25;
    return Excerpt(text, shownCharacters);
}

std::string Quoted(std::string_view text)
{
    return "\u201C" + Shown(text) + "\u201D";
}

std::string Refused(std::string_view why)
{
    return "Not pasted: " + std::string(why);
}

// Refuses a text, blanks around it aside, longer than `longest` characters, which no number
// of the field is: reading it would only cost time, and its length says enough.
std::optional<std::string> WhyTooLong(std::string_view text, std::size_t longest)
{
    // A character is at least a byte.
    if (text.size() <= longest)
        return std::nullopt;
    const std::size_t characters = CharacterCount(text);
    if (characters <= longest)
        return std::nullopt;
    return Refused(Quoted(text) + " is " + std::to_string(characters)
        + " characters long, and no number this field reads is longer than "
        + std::to_string(longest) + ".");
}

// A number of the field's range as the field writes it, given by its bits.
std::string FieldNumber(std::uint64_t pattern, DisplayMode mode, int bits)
{
    return NumberText(static_cast<std::int64_t>(pattern), bits, mode);
}

// A number in `radix` without padding, as the field reads it.
std::string Digits(bool negative, std::uint64_t magnitude, int radix)
{
    std::array<char, kWidestBits> digits {};
    char* const end
        = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, radix).ptr;
    return (negative && magnitude != 0 ? "-" : "")
        + AsciiUpperCase(std::string(digits.data(), end));
}

// The exponent after e or p, saturated: beyond any float either way.
std::optional<long> ExponentOf(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDecimalDigit))
        return std::nullopt;
    long exponent = 0;
    for (const char digit : text)
        exponent = std::min(exponent * 10 + (digit - '0'), 100000L);
    return negative ? -exponent : exponent;
}

// Digits, one e and digits: a float's form and a hex number's.
bool IsExponentForm(std::string_view text)
{
    const std::size_t e = text.find_first_of("eE");
    if (e == 0 || e == std::string_view::npos || e + 1 == text.size())
        return false;
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), IsDecimalDigit);
    };
    return digits(text.substr(0, e)) && digits(text.substr(e + 1));
}

std::string WhyNoInteger(std::string_view text, const DisplayModeTraits& traits)
{
    if (text.empty())
        return Refused("the text holds no number.");
    if (text.find('.') != std::string_view::npos)
        return Refused("this field takes whole numbers, and " + Quoted(text) + " has a point.");
    std::string_view number = text;
    if (number.front() == '-' || number.front() == '+')
        number.remove_prefix(1);
    const std::string hex = "0x" + AsciiUpperCase(std::string(number));
    if (traits.radix == 10 && IsExponentForm(number)) {
        const std::size_t e = number.find_first_of("eE");
        const std::optional<long> exponent = ExponentOf(number.substr(e + 1));
        const std::string digits = exponent && *exponent <= 12 ? std::string(number.substr(0, e))
                + std::string(static_cast<std::size_t>(*exponent), '0')
                                                               : "its digits";
        return Refused(Quoted(text) + " is a float's form and a hex number's: write "
            + Shown(digits) + ", or " + Shown(hex) + ".");
    }
    if (traits.radix == 10 && text.find(',') != std::string_view::npos)
        return Refused("in " + Quoted(text)
            + " the comma does not join groups of three digits; it is never a decimal point.");
    if (traits.radix == 10 && GroupedDigits(number, 16, WrittenSeparators))
        return Refused(
            Quoted(text) + " is not decimal: write " + Shown(hex) + " for hex, or choose Hex.");
    return Refused(Quoted(text) + " is not a number in " + std::string(traits.caption) + " mode.");
}

// Leading zeros beyond the field's length go; the number itself fits.
std::string WithinLength(std::string digits, std::size_t length)
{
    const std::size_t excess = digits.size() > length ? digits.size() - length : 0;
    const std::size_t zeros = std::min(excess, digits.find_first_not_of('0'));
    return digits.substr(std::min(zeros, digits.size() - 1));
}

// Floats

template <typename Format> struct FloatPaste
{
    std::optional<typename Format::Bits> bits;
    std::string text; // the decimal digits as the field reads them, when the text was decimal
    std::string refusal;
};

template <typename Format>
std::optional<typename Format::Bits> BitCastPattern(std::string_view text)
{
    if (text.starts_with("std::"))
        text.remove_prefix(5);
    const std::string opening = "bit_cast<" + std::string(FormatNames<Format>.cType) + ">(";
    if (!text.starts_with(opening) || !text.ends_with(')'))
        return std::nullopt;
    const std::string_view inside
        = WithoutBlanks(text.substr(opening.size(), text.size() - opening.size() - 1));
    const std::optional<WrittenInteger> pattern = ReadInteger(inside, 10);
    const std::optional<std::uint64_t> bits = pattern ? pattern->Magnitude() : std::nullopt;
    if (!bits || pattern->negative || *bits > std::numeric_limits<typename Format::Bits>::max())
        return std::nullopt;
    return static_cast<typename Format::Bits>(*bits);
}

// A mantissa and its digits before and after the point.
struct Mantissa
{
    std::string_view text;
    std::string_view beforePoint;
    std::string_view afterPoint;
};

Mantissa Split(std::string_view mantissa)
{
    const std::size_t point = mantissa.find('.');
    return { mantissa, mantissa.substr(0, point),
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1) };
}

template <typename Format> typename Format::Bits SignOf(bool negative)
{
    return negative ? Format::signBit : 0;
}

template <typename Format> FloatPaste<Format> NotANumber(std::string_view text)
{
    return { {}, {}, Refused(Quoted(text) + " is not a number.") };
}

template <typename Format>
FloatPaste<Format> OutOfRange(bool large, bool negative, std::string_view text)
{
    if (large)
        return { {}, {},
            Refused(Quoted(text) + " is beyond the " + std::string(FormatNames<Format>.name)
                + " range (largest "
                + FloatFieldText<Format>(
                    static_cast<typename Format::Bits>(Format::format.LargestFinite()))
                + ").") };
    return { SignOf<Format>(negative), {}, {} };
}

// A reading of a format that no C++ type holds, read from its description, with the text's sign.
template <typename Format>
FloatPaste<Format> Described(const FloatReading& described, bool negative, std::string_view text)
{
    switch (described.status) {
    case ReadStatus::Valid:
        return { static_cast<typename Format::Bits>(described.pattern) | SignOf<Format>(negative),
            {}, {} };
    case ReadStatus::BeyondLargestFinite:
        return OutOfRange<Format>(true, negative, text);
    case ReadStatus::Invalid:
        break;
    }
    return NotANumber<Format>(text);
}

template <typename Format>
FloatPaste<Format> PastedHexFloat(std::string_view digits, bool negative, std::string_view text)
{
    const std::size_t p = digits.find_first_of("pP");
    const auto [mantissa, whole, fraction] = Split(digits.substr(0, p));
    const auto hex = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return IsDigitOf(c, 16); });
    };
    if (!hex(whole) || !hex(fraction) || whole.size() + fraction.size() == 0)
        return NotANumber<Format>(text);
    if (p == std::string_view::npos)
        return { {}, {},
            Refused(Quoted(text) + " is a hex integer: a hex float needs its exponent (0x"
                + Shown(mantissa) + "p+0), and the " + std::to_string(Format::totalBits)
                + "-bit field takes bit patterns.") };
    const std::optional<long> exponent = ExponentOf(digits.substr(p + 1));
    if (!exponent)
        return NotANumber<Format>(text);
    if constexpr (!HasCppFloat<Format>) {
        return Described<Format>(
            ReadHexFloat(Format::format, "0x" + std::string(digits)), negative, text);
    } else {
        typename Format::Float value = 0;
        const auto [end, error] = std::from_chars(
            digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
        if (error == std::errc::result_out_of_range)
            return OutOfRange<Format>(!IsBelowOne(digits, std::chars_format::hex), negative, text);
        if (error != std::errc {} || end != digits.data() + digits.size())
            return NotANumber<Format>(text);
        return { std::bit_cast<typename Format::Bits>(value) | SignOf<Format>(negative), {}, {} };
    }
}

template <typename Format>
FloatPaste<Format> PastedDecimalFloat(std::string_view body, bool negative, std::string_view text)
{
    const std::size_t e = body.find_first_of("eE");
    const auto [mantissa, whole, fraction] = Split(body.substr(0, e));
    const std::size_t point = mantissa.find('.');
    const std::optional<std::string> wholeDigits
        = whole.empty() ? std::string() : GroupedDigits(whole, 10, WrittenSeparators);
    const bool fractionDigits = std::all_of(fraction.begin(), fraction.end(), IsDecimalDigit);
    const std::optional<long> exponent
        = e == std::string_view::npos ? 0L : ExponentOf(body.substr(e + 1));
    if (!wholeDigits || !fractionDigits || !exponent
        || wholeDigits->size() + fraction.size() == 0) {
        if (text.find(',') != std::string_view::npos)
            return { {}, {},
                Refused("in " + Quoted(text)
                    + " the comma does not join groups of three digits; the decimal point is "
                      "\".\".") };
        return NotANumber<Format>(text);
    }
    FloatPaste<Format> reading;
    reading.text = (negative ? "-" : "") + *wholeDigits;
    if (point != std::string_view::npos)
        reading.text += "." + std::string(fraction);
    if (e != std::string_view::npos)
        reading.text += std::string(body.substr(e));
    const char* const start = reading.text.data() + (negative ? 1 : 0);
    const char* const end = reading.text.data() + reading.text.size();
    if constexpr (!HasCppFloat<Format>) {
        const FloatPaste<Format> described = Described<Format>(
            ReadDecimalFloat(Format::format, std::string_view(start, end)), negative, text);
        reading.bits = described.bits;
        return described.bits ? reading : described;
    } else {
        typename Format::Float value = 0;
        const auto [stop, error] = std::from_chars(start, end, value);
        if (error == std::errc::result_out_of_range)
            return OutOfRange<Format>(
                !IsBelowOne(std::string_view(start, end), std::chars_format::general), negative,
                text);
        if (error != std::errc {} || stop != end)
            return NotANumber<Format>(text);
        reading.bits = std::bit_cast<typename Format::Bits>(value) | SignOf<Format>(negative);
        return reading;
    }
}

// Whether a float's text after its sign ends in the suffix of a float type, which follows a
// digit or a point; in a hex float, only the exponent's digits.
bool EndsInFloatSuffix(std::string_view body, std::string_view suffix)
{
    const bool hex = StartsWithEither(body, "0x", "0X");
    return !suffix.empty() && body.size() > 1
        && EqualIgnoringAsciiCase(body.substr(body.size() - 1), suffix)
        && (IsDecimalDigit(body[body.size() - 2]) || body[body.size() - 2] == '.')
        && (!hex || body.find_first_of("pP") != std::string_view::npos);
}

template <typename Format> FloatPaste<Format> ReadFloat(std::string_view text)
{
    if (const auto pattern = BitCastPattern<Format>(text))
        return { pattern, {}, {} };
    std::string_view body = text;
    const bool negative = body.starts_with('-');
    if (negative || body.starts_with('+'))
        body.remove_prefix(1);
    const bool hex = StartsWithEither(body, "0x", "0X");
    if (EndsInFloatSuffix(body, FormatNames<Format>.cSuffix))
        body.remove_suffix(1);
    const typename Format::Bits sign = SignOf<Format>(negative);
    // A format without an infinity has no number beyond its largest, and one without NaNs
    // has no NaN.
    if (EqualIgnoringAsciiCase(body, "inf") || EqualIgnoringAsciiCase(body, "infinity")) {
        if (const std::optional<std::uint64_t> infinity = InfinityOf(Format::format))
            return { static_cast<typename Format::Bits>(*infinity | sign), {}, {} };
        return OutOfRange<Format>(true, negative, text);
    }
    if (EqualIgnoringAsciiCase(body, "nan")) {
        if (const std::optional<std::uint64_t> nan = QuietNaNOf(Format::format))
            return { static_cast<typename Format::Bits>(*nan | sign), {}, {} };
        return NotANumber<Format>(text);
    }
    if (hex)
        return PastedHexFloat<Format>(body.substr(2), negative, text);
    return PastedDecimalFloat<Format>(body, negative, text);
}

template <typename Format> typename Format::Bits FieldReads(std::string_view text)
{
    return StringToFloatBits<Format>(text);
}

// Why a single's literal ("0.1f") does not land in the field of a wider format: C rounds it to
// a single, which is another number than the nearest wider float wherever the digits are not
// a single's exactly, and which reading the code meant no text says. Nothing for other text.
template <typename Format> std::optional<std::string> WhySinglesLiteral(std::string_view text)
{
    using Bits = typename Format::Bits;
    std::string_view body = text;
    if (body.starts_with('-') || body.starts_with('+'))
        body.remove_prefix(1);
    if (Format::totalBits <= Binary32::totalBits
        || !EndsInFloatSuffix(body, FormatNames<Binary32>.cSuffix))
        return std::nullopt;
    const std::string_view digits = text.substr(0, text.size() - 1);
    const FloatPaste<Format> nearest = ReadFloat<Format>(digits);
    if (!nearest.bits)
        return std::nullopt;
    std::string why = Quoted(text) + " is a single's literal: write " + Shown(digits)
        + " for the nearest " + std::string(FormatNames<Format>.name);
    if (const std::optional<Binary32::Bits> single = ReadFloat<Binary32>(text).bits) {
        const auto widened = std::bit_cast<Bits>(
            static_cast<typename Format::Float>(std::bit_cast<Binary32::Float>(*single)));
        if (widened != *nearest.bits)
            why += ", or " + FloatFieldText<Format>(widened) + " for the single's value";
    }
    return Refused(why + ".");
}

} // namespace

PasteReading PastedInteger(std::string_view pasted, DisplayMode mode, int bits)
{
    const DisplayModeTraits& traits = TraitsOf(mode);
    const std::string_view text = WithoutBlanks(pasted);
    if (pasted.empty())
        return {};
    if (std::optional<std::string> why = WhyTooLong(text, kLongestIntegerText))
        return { {}, std::move(*why), {} };
    std::optional<WrittenInteger> written = Difference(text);
    if (!written)
        written = ReadInteger(text, traits.radix);
    if (!written)
        return { {}, WhyNoInteger(text, traits), {} };

    const std::uint64_t largest = kWidest >> (kWidestBits - bits); // 2^bits - 1
    const std::uint64_t half = largest / 2 + 1; // the signed field's smallest magnitude
    const std::optional<std::uint64_t> magnitude = written->Magnitude();
    // Hex and binary literals are patterns: in signed mode their top bit is the sign.
    const bool pattern = written->radix != 10 && traits.isSigned && !written->negative && magnitude
        && *magnitude <= largest;
    const bool negative = pattern ? *magnitude >= half : written->negative;
    const std::uint64_t size
        = pattern && negative ? (0 - *magnitude) & largest : magnitude.value_or(0);
    const bool fits = magnitude
        && (negative && size != 0 ? traits.isSigned && size <= half
                                  : size <= (traits.isSigned ? half - 1 : largest));
    if (!fits)
        return { {},
            Refused(Quoted(text) + " is beyond this field, which holds "
                + FieldNumber(traits.isSigned ? half : 0, mode, bits) + " to "
                + FieldNumber(traits.isSigned ? half - 1 : largest, mode, bits) + "."),
            {} };
    if (written->radix != traits.radix || pattern)
        return { Digits(negative, size, traits.radix), {}, {} };
    const bool minus = negative && size != 0;
    const auto length = static_cast<std::size_t>(FieldLengthIn(traits, bits) - (minus ? 1 : 0));
    return { (minus ? "-" : "") + AsciiUpperCase(WithinLength(written->digits, length)), {}, {} };
}

template <typename Format>
PasteReadingOf<typename Format::Bits> PastedFloat(std::string_view pasted)
{
    const std::string_view text = WithoutBlanks(pasted);
    if (pasted.empty())
        return {};
    if (text.empty())
        return { {}, Refused("the text holds no number."), {} };
    if (std::optional<std::string> why = WhyTooLong(text, kLongestFloatText))
        return { {}, std::move(*why), {} };
    // Only a field wider than a single takes a single's literal for another number.
    if constexpr (HasCppFloat<Format>) {
        if (const std::optional<std::string> why = WhySinglesLiteral<Format>(text))
            return { {}, *why, {} };
    }
    const FloatPaste<Format> reading = ReadFloat<Format>(text);
    if (!reading.bits)
        return { {}, reading.refusal, {} };
    const typename Format::Bits bits = *reading.bits;
    if (!reading.text.empty() && FieldReads<Format>(reading.text) == bits)
        return { reading.text, {}, {} };
    PasteReadingOf<typename Format::Bits> landing { FloatFieldText<Format>(bits), {}, {} };
    if (FieldReads<Format>(landing.lands) != bits)
        landing.exactBits = bits;
    return landing;
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_PASTED_FLOAT(L)                                                       \
    template PasteReadingOf<L::Value> PastedFloat<L::Format>(std::string_view);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_PASTED_FLOAT)
#undef TALLYVEX_INSTANTIATE_PASTED_FLOAT
template PasteReadingOf<Binary16::Bits> PastedFloat<Binary16>(std::string_view);

template <typename Bits>
PasteReadingOf<Bits> PastedAmid(std::string_view before, std::string_view pasted,
    std::string_view after,
    const std::type_identity_t<std::function<PasteReadingOf<Bits>(std::string_view)>>& read)
{
    if ((before.empty() && after.empty()) || pasted.empty())
        return read(pasted);
    const std::string whole = std::string(before) + std::string(pasted) + std::string(after);
    PasteReadingOf<Bits> reading = read(whole);
    if (!reading.refusal.empty())
        return reading;
    const std::string_view lands = reading.lands;
    if (lands.size() < before.size() + after.size() || !lands.starts_with(before)
        || !lands.ends_with(after))
        return { {},
            Refused("the field would hold " + Quoted(whole) + ", which it reads only written "
                + Quoted(lands) + ": paste over its whole text."),
            {} };
    reading.lands = lands.substr(before.size(), lands.size() - before.size() - after.size());
    return reading;
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_PASTED_AMID(L)                                                        \
    template PasteReadingOf<L::Value> PastedAmid<L::Value>(std::string_view, std::string_view,     \
        std::string_view, const std::function<PasteReadingOf<L::Value>(std::string_view)>&);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_PASTED_AMID)
#undef TALLYVEX_INSTANTIATE_PASTED_AMID

PasteReading PastedCharacters(
    std::string_view before, std::string_view pasted, std::string_view after, std::size_t length)
{
    if (pasted.empty())
        return {};
    std::optional<std::string> codes = StringLiteralCodes(WithoutBlanks(pasted));
    // Other text is a code a character: counting them spares reading a long text.
    const std::size_t total = CharacterCount(before)
        + (codes ? codes->size() : CharacterCount(pasted)) + CharacterCount(after);
    if (total > length)
        return { {},
            Refused("the field holds " + std::to_string(length)
                + " characters, one for each byte, and with " + Quoted(pasted) + " it would hold "
                + std::to_string(total) + "."),
            {} };
    // A literal's escapes are ASCII, so its characters outside the set are those of its text.
    const std::optional<std::u32string> characters = DecodedUtf8(pasted);
    if (!characters)
        return { {}, Refused(Quoted(pasted) + " is not text."), {} };
    if (!codes)
        codes = CodesOfText(*characters);
    if (codes->find('\0') != std::string::npos)
        return { {},
            Refused(Quoted(pasted)
                + " holds a zero character, which would end the field's text there."),
            {} };
    const auto outside = std::find_if_not(characters->begin(), characters->end(), IsInCharacterSet);
    if (outside != characters->end())
        return { {},
            Refused(Quoted(pasted) + " holds " + LegibleUtf8(std::u32string(1, *outside))
                + ", which is not in the field's character set, Windows-1252."),
            {} };
    return { Utf8Of(TextOfCodes(*codes)), {}, {} };
}

} // namespace tallyvex
