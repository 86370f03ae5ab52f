/*
 * Checks that a text is runs of digits of one radix joined by single separators from a given list,
 * and returns the digits alone; separators that group by three add a decimal grouping rule.
 */
#include "logic/reading/blanks_and_digits.h"

#include <algorithm>
#include <vector>

namespace tallyvex {

namespace {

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
        // A separator needs a non-empty group before it, so a leading or doubled separator
        // refuses.
        if (!separator || groups.back() == 0 || (separator->decimalOnly && radix != 10))
            return std::nullopt;
        inThrees = inThrees || separator->groupsOfThree;
        groups.push_back(0);
        pos += separator->text.size();
    }
    if (groups.back() == 0)
        return std::nullopt;
    // Once any grouping separator appears in decimal, every group is checked: "1,234,567" gives
    // groups 1, 3, 3 and passes, while "12,34" fails.
    if (inThrees && radix == 10
        && (groups.front() > 3
            || std::any_of(groups.begin() + 1, groups.end(), [](std::size_t n) { return n != 3; })))
        return std::nullopt;
    return digits;
}

} // namespace tallyvex
