#pragma once

// The display modes of the number views and what each one means. The logic, the command line,
// the round-trip check and the fuzz targets read this table or walk AllDisplayModes; the fields
// write and read any radix of 2 to 36 from the table alone, and the command line reads a VALUE
// as hex in a mode of radix 16 and as without a mode in any other. So a new mode is a new row
// here and a place for its option button in the windows' shared design (designed_controls.cpp,
// whose static_assert asks for it); no switch over the modes is left, and the logic builds none
// that misses one.

#include "logic/value/value_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tallyvex {

// In the order of the option buttons: the index of the selected button is the mode's index.
enum class DisplayMode { Hex, Unsigned, Signed };

inline constexpr std::array AllDisplayModes { DisplayMode::Hex, DisplayMode::Unsigned,
    DisplayMode::Signed };

// The length of the longest text of a number field of `bits` bits (1 to 64) in `radix`: the
// digits of its largest magnitude, and a minus sign where the field is signed.
constexpr int FieldLength(int radix, bool isSigned, int bits)
{
    const std::uint64_t largest = isSigned
        ? std::uint64_t { 1 } << (bits - 1)
        : ~std::uint64_t { 0 } >> (std::numeric_limits<std::uint64_t>::digits - bits);
    const auto base = static_cast<std::uint64_t>(radix);
    int length = isSigned ? 2 : 1;
    for (std::uint64_t rest = largest; rest >= base; rest /= base)
        ++length;
    return length;
}

// The longest text of each number field: as long as typing may make it, and as long as its
// reader takes for a number.
struct FieldLengths
{
    int byte;
    int word;
    int value; // the 32-bit value's own field, as the window was designed
};

constexpr FieldLengths LengthsIn(int radix, bool isSigned)
{
    return { FieldLength(radix, isSigned, BitsPerByte), FieldLength(radix, isSigned, BitsPerWord),
        FieldLength(radix, isSigned, Layout32::bits) };
}

struct DisplayModeTraits
{
    DisplayMode mode;
    int radix; // 2 to 36
    bool isSigned; // each field's top bit is its sign (two's complement)
    bool padded; // written with leading zeros to the field's length, as a bit pattern is
    FieldLengths lengths;
    std::string_view admittedKeys; // what the key filter lets through, Backspace apart
    std::string_view caption; // of the option button
    std::string_view name; // on the command line
    std::string_view help; // what the command line's help calls the views in this mode
    std::string_view cPrefix; // of the field's value copied as a C literal
};

inline constexpr std::array<DisplayModeTraits, AllDisplayModes.size()> DisplayModeTable { {
    { DisplayMode::Hex, 16, false, true, LengthsIn(16, false), "0123456789ABCDEF", "Hex", "hex",
        "hex", "0x" },
    { DisplayMode::Unsigned, 10, false, false, LengthsIn(10, false), "0123456789",
        "Decimal unsigned", "unsigned", "unsigned decimal", "" },
    { DisplayMode::Signed, 10, true, false, LengthsIn(10, true), "-0123456789", "Decimal signed",
        "signed", "signed decimal", "" },
} };

// The length of a field of `bits` bits in a mode: the table's for the byte, word and 32-bit value
// fields.
constexpr int FieldLengthIn(const DisplayModeTraits& traits, int bits)
{
    return bits == BitsPerByte   ? traits.lengths.byte
        : bits == BitsPerWord    ? traits.lengths.word
        : bits == Layout32::bits ? traits.lengths.value
                                 : FieldLength(traits.radix, traits.isSigned, bits);
}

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
        const DisplayModeTraits& row = DisplayModeTable[i];
        if (IndexOf(AllDisplayModes[i]) != i || row.mode != AllDisplayModes[i])
            return false;
        if (row.radix < 2 || row.radix > 36 || row.name.empty() || row.help.empty())
            return false;
    }
    return true;
}
static_assert(EveryModeHasItsRow(),
    "one row for each mode, in the order of the enumeration, each with a radix of 2 to 36 and "
    "its names");

} // namespace tallyvex
