#pragma once

// The display modes of the number views and what each one means. Everything that depends on
// the mode reads this table or walks AllDisplayModes, so a new mode is a new row here (and a
// place for its option button in the window).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tallyvex {

// In the order of the option buttons: the index of the selected button is the mode's index.
enum class DisplayMode { Hex, Unsigned, Signed };

inline constexpr std::array AllDisplayModes { DisplayMode::Hex, DisplayMode::Unsigned,
    DisplayMode::Signed };

// The longest text of each number field: as long as typing may make it, and as long as its
// reader takes for a number.
struct FieldLengths
{
    int byte;
    int word;
    int value; // the 32-bit field
};

struct DisplayModeTraits
{
    DisplayMode mode;
    int radix;
    bool isSigned; // each field's top bit is its sign (two's complement)
    FieldLengths lengths;
    std::string_view admittedKeys; // what the key filter lets through, Backspace apart
    std::string_view caption; // of the option button
    std::string_view name; // on the command line
};

inline constexpr std::array<DisplayModeTraits, AllDisplayModes.size()> DisplayModeTable { {
    { DisplayMode::Hex, 16, false, { 2, 4, 8 }, "0123456789ABCDEF", "Hex", "hex" },
    { DisplayMode::Unsigned, 10, false, { 3, 5, 10 }, "0123456789", "Decimal unsigned",
        "unsigned" },
    { DisplayMode::Signed, 10, true, { 4, 6, 11 }, "-0123456789", "Decimal signed", "signed" },
} };

constexpr std::size_t IndexOf(DisplayMode mode)
{
    return static_cast<std::size_t>(mode);
}

constexpr const DisplayModeTraits& TraitsOf(DisplayMode mode)
{
    return DisplayModeTable[IndexOf(mode)];
}

// The mode of an option button's index, or nothing for an index that names no mode.
constexpr std::optional<DisplayMode> DisplayModeAt(long long index)
{
    if (index < 0 || index >= static_cast<long long>(AllDisplayModes.size()))
        return std::nullopt;
    return AllDisplayModes[static_cast<std::size_t>(index)];
}

constexpr bool EveryModeHasItsRow()
{
    for (std::size_t i = 0; i < AllDisplayModes.size(); ++i) {
        if (IndexOf(AllDisplayModes[i]) != i || DisplayModeTable[i].mode != AllDisplayModes[i])
            return false;
    }
    return true;
}
static_assert(EveryModeHasItsRow(), "one row for each mode, in the order of the enumeration");

} // namespace tallyvex
