#include "logic/reading/view_value.h"

#include "logic/reading/blanks_and_digits.h"
#include "logic/reading/field_readers.h"
#include "logic/value/format_names.h"

#include <algorithm>
#include <bit>
#include <string>

namespace tallyvex {

namespace {

// Whether `number` writes a zero as the float field's reader reads one: an optional sign, only
// zeros with at most one point among them, and an optional exponent.
bool WritesZero(std::string_view number)
{
    if (number.starts_with('-') || number.starts_with('+'))
        number.remove_prefix(1);
    const std::size_t letter = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, letter);
    const bool zeros = mantissa.find_first_not_of("0.") == std::string_view::npos
        && mantissa.find('0') != std::string_view::npos && std::ranges::count(mantissa, '.') <= 1;
    if (!zeros || letter == number.size())
        return zeros;
    std::string_view exponent = number.substr(letter + 1);
    if (exponent.starts_with('-') || exponent.starts_with('+'))
        exponent.remove_prefix(1);
    return !exponent.empty() && DigitsEnd(exponent, 0) == exponent.size();
}

// The field admits ASCII alone, so any other character makes the text unreadable, as the
// reader's other failures do.
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadFloatView(std::u32string_view text)
{
    using Bits = typename Format::Bits;
    const CommandLineValueOf<Bits> unreadable { 0,
        "is no " + std::string(FormatNames<Format>.name)
            + " that the float field reads: a number within its range, INF or NAN" };
    std::string codes;
    for (const char32_t c : text) {
        if (c >= 0x80)
            return unreadable;
        codes += static_cast<char>(c);
    }
    const Bits pattern = StringToFloatBits<Format>(codes);
    // A zero of either sign is read only from a text that writes a zero.
    if ((pattern & ~Format::signBit) == 0 && !WritesZero(WithoutBlanks(codes)))
        return unreadable;
    return { pattern, {} };
}

bool IsBlankCode(char32_t c)
{
    return c < 0x80 && IsBlank(static_cast<char>(c));
}

template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadBitView(std::u32string_view text)
{
    using Bits = typename Format::Bits;
    constexpr auto kBits = static_cast<std::size_t>(Format::totalBits);
    Bits pattern = 0;
    std::size_t count = 0;
    for (const char32_t c : text) {
        if (c == U'0' || c == U'1') {
            if (count < kBits)
                pattern = static_cast<Bits>(pattern << 1 | (c - U'0'));
            ++count;
        } else if (c != static_cast<char32_t>(BitTextGroupMark) && !IsBlankCode(c)) {
            return { 0, "holds a character other than 0, 1, a point and a blank" };
        }
    }
    if (count != kBits)
        return { 0,
            "holds " + std::to_string(count) + " bits where the bit text holds "
                + std::to_string(kBits) };
    return { pattern, {} };
}

} // namespace

template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadViewValue(std::u32string_view text, WrittenView view)
{
    switch (view) {
    case WrittenView::Bits:
        return ReadBitView<Format>(text);
    case WrittenView::Characters:
        return ReadCharacterText<Format>(text);
    case WrittenView::Float:
        return ReadFloatView<Format>(text);
    }
    return { 0, "is in no view" };
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_VIEW_VALUE(L)                                                         \
    template CommandLineValueOf<L::Value> ReadViewValue<L::Format>(                                \
        std::u32string_view, WrittenView);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_VIEW_VALUE)
#undef TALLYVEX_INSTANTIATE_VIEW_VALUE

} // namespace tallyvex
