#include "logic/reading/blanks_and_digits.h"

#include <algorithm>
#include <vector>

namespace tallyvex {

namespace {

template <typename Char>
std::size_t DigitsEndIn(
    std::basic_string_view<Char> text, std::size_t pos, int radix, std::size_t most)
{
    const std::size_t last = pos + std::min(most, text.size() - std::min(pos, text.size()));
    while (pos < last && IsDigitOf(text[pos], radix))
        ++pos;
    return pos;
}

const DigitSeparator* SeparatorAt(
    std::string_view text, std::size_t pos, std::span<const DigitSeparator> separators)
{
    for (const DigitSeparator& separator : separators) {
        if (text.substr(pos).starts_with(separator.text))
            return &separator;
    }
    return nullptr;
}

} // namespace

std::size_t SkipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

std::string_view WithoutBlanks(std::string_view text)
{
    const std::size_t first = SkipBlanks(text, 0);
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::size_t DigitsEnd(std::string_view text, std::size_t pos, int radix, std::size_t most)
{
    return DigitsEndIn(text, pos, radix, most);
}

std::size_t DigitsEnd(std::u32string_view text, std::size_t pos, int radix, std::size_t most)
{
    return DigitsEndIn(text, pos, radix, most);
}

std::optional<std::string> GroupedDigits(
    std::string_view text, int radix, std::span<const DigitSeparator> separators)
{
    std::string digits;
    std::vector<std::size_t> groups { 0 };
    bool inThrees = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = DigitsEnd(text, pos, radix);
        if (end > pos) {
            digits += text.substr(pos, end - pos);
            groups.back() += end - pos;
            pos = end;
            continue;
        }
        const DigitSeparator* separator = SeparatorAt(text, pos, separators);
        if (!separator || groups.back() == 0 || (separator->decimalOnly && radix != 10))
            return std::nullopt;
        inThrees = inThrees || separator->groupsOfThree;
        groups.push_back(0);
        pos += separator->text.size();
    }
    if (groups.back() == 0)
        return std::nullopt;
    if (inThrees && radix == 10
        && (groups.front() > 3
            || std::any_of(groups.begin() + 1, groups.end(), [](std::size_t n) { return n != 3; })))
        return std::nullopt;
    return digits;
}

} // namespace tallyvex
