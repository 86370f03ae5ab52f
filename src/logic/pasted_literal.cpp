/*
 * Turns a pasted literal into the bare digits a number field reads. The text is trimmed of blanks
 * and passed to the helper for its kind, which strips prefixes, suffixes and separators and
 * returns an empty string to refuse. On that empty result PastedLiteral returns the paste
 * untrimmed. JoinedDigits holds the separator rules and WithoutIntegerSuffix the C suffixes that
 * the helpers share.
 */
#include "pasted_literal.h"

#include <cctype>
#include <charconv>

namespace tallyvex {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool HasPrefix(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Removes a C integer suffix: u, l, ul, lu, ll, ull or llu, in any case.
std::string_view WithoutIntegerSuffix(std::string_view text)
{
    // Longer suffixes come first, because matching "l" before "ull" on "10ull" would leave "10ul",
    // which the digit check then refuses; at most one suffix is removed.
    constexpr std::string_view suffixes[] = { "ull", "llu", "ul", "lu", "ll", "u", "l" };
    for (const std::string_view suffix : suffixes) {
        // A suffix must leave at least one character, so a lone "u" or "L" is kept, and the digit
        // check later refuses it.
        if (text.size() <= suffix.size())
            continue;
        const std::string_view end = text.substr(text.size() - suffix.size());
        bool same = true;
        for (std::size_t i = 0; i < suffix.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(end[i])) == suffix[i];
        if (same)
            return text.substr(0, text.size() - suffix.size());
    }
    return text;
}

// The digits of groups joined by single separators, or "" when `text` is not such groups.
template <class IsDigit> std::string JoinedDigits(std::string_view text, IsDigit isDigit)
{
    std::string digits;
    bool afterSeparator = true; // no separator may lead
    for (const char c : text) {
        if (isDigit(c)) {
            digits += c;
            afterSeparator = false;
        } else if ((c == '_' || c == '\'' || c == ' ') && !afterSeparator) {
            afterSeparator = true;
        } else {
            return {};
        }
    }
    // A trailing separator, or an empty text, leaves afterSeparator set, so both refuse: "12_"
    // gives "" and "de ad" gives "dead".
    return afterSeparator ? std::string() : digits;
}

bool IsHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string HexDigits(std::string_view text)
{
    // An h suffix rules out the 0x prefix and a C suffix: "FFh" gives "FF" and "0xffUL" gives
    // "FF".
    if (HasPrefix(text, "0x") || HasPrefix(text, "0X"))
        text = WithoutIntegerSuffix(text.substr(2));
    else if (!text.empty() && (text.back() == 'h' || text.back() == 'H'))
        text.remove_suffix(1);
    else
        text = WithoutIntegerSuffix(text);
    std::string digits = JoinedDigits(text, IsHexDigit);
    for (char& c : digits)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return digits;
}

std::string DecimalDigits(std::string_view text)
{
    std::string sign;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front();
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        const std::string digits = JoinedDigits(WithoutIntegerSuffix(text), IsDecimalDigit);
        // A lone sign leaves no digits, and then "" is returned rather than "-".
        return digits.empty() ? digits : sign + digits;
    }
    const std::string whole = JoinedDigits(text.substr(0, point), IsDecimalDigit);
    const std::string fraction = JoinedDigits(text.substr(point + 1), IsDecimalDigit);
    // Both sides of the point need digits, so ".5" and "5." are refused, while "-1_000.25" gives
    // "-1000.25".
    if (whole.empty() || fraction.empty())
        return {};
    return sign + whole + "." + fraction;
}

std::string FloatDigits(std::string_view text)
{
    if (text.size() < 2 || (text.back() != 'f' && text.back() != 'F'))
        return {};
    text.remove_suffix(1);
    // Only a number may lose its suffix: "inf" is no literal, and neither is "0x1p3f".
    if (!IsDecimalDigit(text.back()) && text.back() != '.')
        return {};
    std::string_view number = text;
    // from_chars takes no leading "+", so the sign is skipped for the check but kept in the
    // result: "-3.14f" gives "-3.14".
    if (number.front() == '-' || number.front() == '+')
        number.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Only an unparsable or partly parsed number refuses, so a value beyond float's range, such as
    // "1e99f", still passes.
    if (error == std::errc::invalid_argument || end != number.data() + number.size())
        return {};
    return std::string(text);
}

} // namespace

std::string PastedLiteral(std::string_view pasted, LiteralKind kind)
{
    const std::string_view text = Trimmed(pasted);
    std::string digits;
    switch (kind) {
    case LiteralKind::Hex:
        digits = HexDigits(text);
        break;
    case LiteralKind::Decimal:
        digits = DecimalDigits(text);
        break;
    case LiteralKind::Float:
        digits = FloatDigits(text);
        break;
    }
    return digits.empty() ? std::string(pasted) : digits;
}

} // namespace tallyvex
