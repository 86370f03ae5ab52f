#pragma once

// Every view of one 32-bit value: their names, and their texts as the window writes them when
// no field is being edited. The window's refresh, Enter's check of a field, the copied and the
// printed views all take their texts from ViewCodes, and their names from ViewTable.

#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex {

// In the window's order: the bit text, the bytes from byte 3, the words from the high word,
// the characters, the 32-bit value and the float.
enum class View { Bits, Byte3, Byte2, Byte1, Byte0, HighWord, LowWord, Ascii, Value, Float };

struct ViewTraits
{
    View view;
    std::string_view label; // as the window heads the view
    bool inDisplayMode; // written in the display mode: the bytes, words and 32-bit value
};

inline constexpr std::array<ViewTraits, 10> ViewTable { {
    { View::Bits, "Bits", false },
    { View::Byte3, "Byte 3", true },
    { View::Byte2, "Byte 2", true },
    { View::Byte1, "Byte 1", true },
    { View::Byte0, "Byte 0", true },
    { View::HighWord, "High Word", true },
    { View::LowWord, "Low Word", true },
    { View::Ascii, "Ascii", false },
    { View::Value, "32 Bit Value", true },
    { View::Float, "32 Bit IEEE Float", false },
} };

constexpr std::string_view LabelOf(View view)
{
    return ViewTable[static_cast<std::size_t>(view)].label;
}

// The view of byte `tByteNum` and of word `tWordNum` (word 0 the low word).
constexpr View ByteView(int tByteNum)
{
    return static_cast<View>(static_cast<int>(View::Byte0) - tByteNum);
}
constexpr View WordView(int tWordNum)
{
    return static_cast<View>(static_cast<int>(View::LowWord) - tWordNum);
}

// The `count` bits of `value` from bit `first` up, read unsigned: a byte or word of it.
constexpr std::int64_t PartOf(ValueBits value, int first, int count)
{
    return static_cast<std::int64_t>(value >> first & ((std::uint64_t { 1 } << count) - 1));
}

// The bit text: one space, then four groups of nine characters (four bits, ".", four bits),
// bit 31 first, the groups separated by eleven spaces.
std::string BitText(ValueBits value);

// The character field's text as codes of the single-byte character set: byte 0 first, ending
// before the first zero byte.
std::string AsciiCodes(ValueBits value);

// The text of one view as its field holds it, in codes of the single-byte character set, with
// the number views in display mode `mode` (the other views have none).
std::string ViewCodes(ValueBits value, View view, DisplayMode mode);

// The same in UTF-8: the characters as the character field shows them.
std::string ViewUtf8(ValueBits value, View view, DisplayMode mode);

struct ViewText
{
    std::string_view label;
    std::string text; // UTF-8
    bool inDisplayMode;
};

// Every view in the window's order, with the number views in display mode `mode`.
std::array<ViewText, ViewTable.size()> ViewsOf(ValueBits value, DisplayMode mode);

} // namespace tallyvex
