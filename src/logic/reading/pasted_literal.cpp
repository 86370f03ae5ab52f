#include "logic/reading/pasted_literal.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/reading/field_readers.h"
#include "logic/value/c_literal.h"
#include "logic/value/field_texts.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <vector>

namespace tallyvex {

namespace {

// Beyond every field: a longer number stops growing here, and no arithmetic can overflow.
constexpr std::uint64_t kSaturation = std::uint64_t { 1 } << 40;

constexpr std::uint32_t kSignBit = 0x80000000u;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool StartsWithEither(std::string_view text, std::string_view lower, std::string_view upper)
{
    return text.starts_with(lower) || text.starts_with(upper);
}

bool SameLetters(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size()
        && std::equal(text.begin(), text.end(), lower.begin(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string UpperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsDigitOf(char c, int radix)
{
    if (radix == 2)
        return c == '0' || c == '1';
    if (radix == 10)
        return IsDecimalDigit(c);
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::uint64_t DigitValue(char c)
{
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return static_cast<std::uint64_t>(IsDecimalDigit(lower) ? lower - '0' : lower - 'a' + 10);
}

// What may join digit groups: code joins them anywhere with "_" or "'"; people join groups of
// three with commas and spaces, which hex and binary digits take in any grouping but the comma.
struct Separator
{
    std::string_view text;
    bool groupsOfThree;
};

constexpr Separator kSeparators[] = { { "_", false }, { "'", false }, { ",", true }, { " ", true },
    { "\u00A0", true }, { "\u2009", true }, { "\u202F", true } };

const Separator* SeparatorAt(std::string_view text, std::size_t pos)
{
    for (const Separator& separator : kSeparators) {
        if (text.substr(pos).starts_with(separator.text))
            return &separator;
    }
    return nullptr;
}

// The digits of `text` when it is digit groups of `radix` joined by single separators.
std::optional<std::string> GroupedDigits(std::string_view text, int radix)
{
    std::string digits;
    std::vector<std::size_t> groups { 0 };
    bool spaced = false;
    for (std::size_t pos = 0; pos < text.size();) {
        if (IsDigitOf(text[pos], radix)) {
            digits += text[pos++];
            ++groups.back();
            continue;
        }
        const Separator* separator = SeparatorAt(text, pos);
        if (!separator || groups.back() == 0 || (separator->text == "," && radix != 10))
            return std::nullopt;
        spaced = spaced || separator->groupsOfThree;
        groups.push_back(0);
        pos += separator->text.size();
    }
    if (groups.back() == 0)
        return std::nullopt;
    if (spaced && radix == 10
        && (groups.front() > 3
            || std::any_of(groups.begin() + 1, groups.end(), [](std::size_t n) { return n != 3; })))
        return std::nullopt;
    return digits;
}

// Removes a C integer suffix: u, l, ul, lu, ll, ull or llu, in any case.
std::string_view WithoutIntegerSuffix(std::string_view text)
{
    constexpr std::string_view suffixes[] = { "ull", "llu", "ul", "lu", "ll", "u", "l" };
    for (const std::string_view suffix : suffixes) {
        if (text.size() > suffix.size()
            && SameLetters(text.substr(text.size() - suffix.size()), suffix))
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

    std::uint64_t Magnitude() const
    {
        std::uint64_t value = 0;
        for (const char digit : digits)
            value = std::min(
                value * static_cast<std::uint64_t>(radix) + DigitValue(digit), kSaturation);
        return value;
    }
};

std::optional<WrittenInteger> ReadInteger(std::string_view text, int fieldRadix)
{
    WrittenInteger number;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto withDigits = [&number](std::string_view digits, int radix) {
        std::optional<std::string> grouped = GroupedDigits(digits, radix);
        if (!grouped)
            return std::optional<WrittenInteger>();
        number.digits = std::move(*grouped);
        number.radix = radix;
        return std::optional<WrittenInteger>(number);
    };
    if (StartsWithEither(text, "0x", "0X"))
        return withDigits(WithoutIntegerSuffix(text.substr(2)), 16);
    // 0B10 is how the hex fields write 0x0B10, so in hex mode only code's 0b starts binary.
    if (text.starts_with("0b") || (text.starts_with("0B") && fieldRadix != 16)) {
        if (auto binary = withDigits(WithoutIntegerSuffix(text.substr(2)), 2))
            return binary;
    }
    if (fieldRadix == 16 && (text.ends_with('h') || text.ends_with('H')))
        return withDigits(text.substr(0, text.size() - 1), 16);
    return withDigits(WithoutIntegerSuffix(text), fieldRadix);
}

// The smallest integer as C writes it, "(-2147483647 - 1)": a decimal less a decimal.
std::optional<std::int64_t> Difference(std::string_view text)
{
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    const std::string_view inside = Trimmed(text.substr(1, text.size() - 2));
    const std::size_t minus = inside.find('-', 1);
    if (minus == std::string_view::npos)
        return std::nullopt;
    const std::string_view left = Trimmed(inside.substr(0, minus));
    const std::string_view right = Trimmed(inside.substr(minus + 1));
    std::int64_t a = 0;
    std::int64_t b = 0;
    const auto leftRead = std::from_chars(left.data(), left.data() + left.size(), a);
    const auto rightRead = std::from_chars(right.data(), right.data() + right.size(), b);
    if (leftRead.ec != std::errc {} || leftRead.ptr != left.data() + left.size()
        || rightRead.ec != std::errc {} || rightRead.ptr != right.data() + right.size()
        || right.front() == '-' || a < -(std::int64_t { 1 } << 40)
        || b > (std::int64_t { 1 } << 40))
        return std::nullopt;
    return a - b;
}

// The text as the refusal names it: short, on one line.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t shownCharacters = 24;
    std::string shown;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80 && ++characters > shownCharacters) {
            shown += "\u2026";
            break;
        }
        shown += byte < 0x20 ? ' ' : c;
    }
    return "\u201C" + shown + "\u201D";
}

std::string Refused(std::string_view why)
{
    return "Not pasted: " + std::string(why);
}

int LengthOf(const DisplayModeTraits& traits, int bits)
{
    return bits == 8 ? traits.lengths.byte
        : bits == 16 ? traits.lengths.word
                     : traits.lengths.value;
}

std::string FieldNumber(std::int64_t value, const DisplayModeTraits& traits, int bits)
{
    return traits.radix == 16 ? DecToHex(value, bits / 4) : DecimalText(value);
}

// The exponent after e or p, saturated: beyond any single either way.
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
    const std::string hex = "0x" + UpperCase(std::string(number));
    if (traits.radix == 10 && IsExponentForm(number)) {
        const std::size_t e = number.find_first_of("eE");
        const std::optional<long> exponent = ExponentOf(number.substr(e + 1));
        const std::string digits = exponent && *exponent <= 12 ? std::string(number.substr(0, e))
                + std::string(static_cast<std::size_t>(*exponent), '0')
                                                               : "its digits";
        return Refused(Quoted(text) + " is a float's form and a hex number's: write " + digits
            + ", or " + hex + ".");
    }
    if (traits.radix == 10 && text.find(',') != std::string_view::npos)
        return Refused("in " + Quoted(text)
            + " the comma does not join groups of three digits; it is never a decimal point.");
    if (traits.radix == 10 && GroupedDigits(number, 16))
        return Refused(Quoted(text) + " is not decimal: write " + hex + " for hex, or choose Hex.");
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

struct FloatReading
{
    std::optional<std::uint32_t> bits;
    std::string text; // the decimal digits as the field reads them, when the text was decimal
    std::string refusal;
};

std::optional<std::uint32_t> BitCastPattern(std::string_view text)
{
    if (text.starts_with("std::"))
        text.remove_prefix(5);
    constexpr std::string_view opening = "bit_cast<float>(";
    if (!text.starts_with(opening) || !text.ends_with(')'))
        return std::nullopt;
    const std::string_view inside
        = Trimmed(text.substr(opening.size(), text.size() - opening.size() - 1));
    const std::optional<WrittenInteger> pattern = ReadInteger(inside, 10);
    if (!pattern || pattern->negative || pattern->Magnitude() > 0xFFFFFFFFu)
        return std::nullopt;
    return static_cast<std::uint32_t>(pattern->Magnitude());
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

FloatReading OutOfRange(bool large, bool negative, std::string_view text)
{
    if (large)
        return { {}, {},
            Refused(Quoted(text) + " is beyond the single range (largest 3.40282346638529E+38).") };
    return { negative ? kSignBit : 0u, {}, {} };
}

FloatReading ReadHexFloat(std::string_view digits, bool negative, std::string_view text)
{
    const std::size_t p = digits.find_first_of("pP");
    const auto [mantissa, whole, fraction] = Split(digits.substr(0, p));
    const auto hex = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return IsDigitOf(c, 16); });
    };
    if (!hex(whole) || !hex(fraction) || whole.size() + fraction.size() == 0)
        return { {}, {}, Refused(Quoted(text) + " is not a number.") };
    if (p == std::string_view::npos)
        return { {}, {},
            Refused(Quoted(text) + " is a hex integer: a hex float needs its exponent (0x"
                + std::string(mantissa) + "p+0), and the 32-bit field takes bit patterns.") };
    const std::optional<long> exponent = ExponentOf(digits.substr(p + 1));
    if (!exponent)
        return { {}, {}, Refused(Quoted(text) + " is not a number.") };
    float value = 0;
    const auto [end, error] = std::from_chars(
        digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
    if (error == std::errc::result_out_of_range)
        return OutOfRange(!IsBelowOne(digits, std::chars_format::hex), negative, text);
    if (error != std::errc {} || end != digits.data() + digits.size())
        return { {}, {}, Refused(Quoted(text) + " is not a number.") };
    return { std::bit_cast<std::uint32_t>(value) | (negative ? kSignBit : 0u), {}, {} };
}

FloatReading ReadDecimalFloat(std::string_view body, bool negative, std::string_view text)
{
    const std::size_t e = body.find_first_of("eE");
    const auto [mantissa, whole, fraction] = Split(body.substr(0, e));
    const std::size_t point = mantissa.find('.');
    const std::optional<std::string> wholeDigits
        = whole.empty() ? std::string() : GroupedDigits(whole, 10);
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
        return { {}, {}, Refused(Quoted(text) + " is not a number.") };
    }
    FloatReading reading;
    reading.text = (negative ? "-" : "") + *wholeDigits;
    if (point != std::string_view::npos)
        reading.text += "." + std::string(fraction);
    if (e != std::string_view::npos)
        reading.text += std::string(body.substr(e));
    float value = 0;
    const char* const start = reading.text.data() + (negative ? 1 : 0);
    const char* const end = reading.text.data() + reading.text.size();
    const auto [stop, error] = std::from_chars(start, end, value);
    if (error == std::errc::result_out_of_range)
        return OutOfRange(
            !IsBelowOne(std::string_view(start, end), std::chars_format::general), negative, text);
    if (error != std::errc {} || stop != end)
        return { {}, {}, Refused(Quoted(text) + " is not a number.") };
    reading.bits = std::bit_cast<std::uint32_t>(value) | (negative ? kSignBit : 0u);
    return reading;
}

FloatReading ReadFloat(std::string_view text)
{
    if (const std::optional<std::uint32_t> pattern = BitCastPattern(text))
        return { pattern, {}, {} };
    std::string_view body = text;
    const bool negative = body.starts_with('-');
    if (negative || body.starts_with('+'))
        body.remove_prefix(1);
    const bool hex = StartsWithEither(body, "0x", "0X");
    // The suffix follows a digit or a point; in a hex float, only the exponent's digits.
    if (body.size() > 1 && (body.back() == 'f' || body.back() == 'F')
        && (IsDecimalDigit(body[body.size() - 2]) || body[body.size() - 2] == '.')
        && (!hex || body.find_first_of("pP") != std::string_view::npos))
        body.remove_suffix(1);
    const std::uint32_t sign = negative ? kSignBit : 0u;
    if (SameLetters(body, "inf") || SameLetters(body, "infinity"))
        return { 0x7F800000u | sign, {}, {} };
    if (SameLetters(body, "nan"))
        return { 0x7FC00000u | sign, {}, {} };
    if (hex)
        return ReadHexFloat(body.substr(2), negative, text);
    return ReadDecimalFloat(body, negative, text);
}

std::uint32_t FieldReads(std::string_view text)
{
    return std::bit_cast<std::uint32_t>(StringToFloat(text));
}

} // namespace

PasteReading PastedInteger(std::string_view pasted, DisplayMode mode, int bits)
{
    const DisplayModeTraits& traits = TraitsOf(mode);
    const std::string_view text = Trimmed(pasted);
    if (pasted.empty())
        return {};
    std::optional<WrittenInteger> written = ReadInteger(text, traits.radix);
    if (const std::optional<std::int64_t> difference = Difference(text)) {
        written = WrittenInteger { *difference < 0,
            std::to_string(*difference < 0 ? -*difference : *difference), 10 };
    }
    if (!written)
        return { {}, WhyNoInteger(text, traits), {} };

    const std::int64_t count = std::int64_t { 1 } << bits;
    const auto magnitude = static_cast<std::int64_t>(written->Magnitude());
    // Hex and binary literals are patterns: in signed mode their top bit is the sign.
    const bool pattern
        = written->radix != 10 && traits.isSigned && !written->negative && magnitude < count;
    const std::int64_t value = pattern ? (magnitude >= count / 2 ? magnitude - count : magnitude)
                                       : (written->negative ? -magnitude : magnitude);
    const std::int64_t low = traits.isSigned ? -count / 2 : 0;
    const std::int64_t high = traits.isSigned ? count / 2 - 1 : count - 1;
    if (value < low || value > high)
        return { {},
            Refused(Quoted(text) + " is beyond this field, which holds "
                + FieldNumber(low, traits, bits) + " to " + FieldNumber(high, traits, bits) + "."),
            {} };
    if (written->radix != traits.radix || pattern)
        return { traits.radix == 16 ? DecToHex(value, 0) : DecimalText(value), {}, {} };
    const bool minus = written->negative && value != 0;
    const auto length = static_cast<std::size_t>(LengthOf(traits, bits) - (minus ? 1 : 0));
    return { (minus ? "-" : "") + UpperCase(WithinLength(written->digits, length)), {}, {} };
}

PasteReading PastedFloat(std::string_view pasted)
{
    const std::string_view text = Trimmed(pasted);
    if (pasted.empty())
        return {};
    if (text.empty())
        return { {}, Refused("the text holds no number."), {} };
    const FloatReading reading = ReadFloat(text);
    if (!reading.bits)
        return { {}, reading.refusal, {} };
    const std::uint32_t bits = *reading.bits;
    if (!reading.text.empty() && FieldReads(reading.text) == bits)
        return { reading.text, {}, {} };
    // The field's own text of the bits; negative zero, which the field writes as 0, keeps its sign.
    PasteReading landing { bits == kSignBit ? "-0" : SingleToText(std::bit_cast<float>(bits)), {},
        {} };
    if (FieldReads(landing.lands) != bits)
        landing.exactBits = bits;
    return landing;
}

PasteReading PastedAmid(std::string_view before, std::string_view pasted, std::string_view after,
    const std::function<PasteReading(std::string_view)>& read)
{
    if ((before.empty() && after.empty()) || pasted.empty())
        return read(pasted);
    const std::string whole = std::string(before) + std::string(pasted) + std::string(after);
    PasteReading reading = read(whole);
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

PasteReading PastedCharacters(std::string_view pasted)
{
    std::optional<std::string> codes = StringLiteralCodes(Trimmed(pasted));
    if (!codes)
        return { std::string(pasted), {}, {} };
    codes->erase(std::min(codes->find('\0'), codes->size()));
    return { Utf8Of(TextOfCodes(*codes)), {}, {} };
}

} // namespace tallyvex
