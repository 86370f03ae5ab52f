#pragma once

// Every view of one value, 32 or 64 bits wide: their names, and their texts as the window
// writes them when no field is being edited. The window's refresh, Enter's check of a field,
// the copied and the printed views all take their texts from ViewCodes, and their names from
// the layout's view table.

#include "logic/value/display_mode.h"
#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex {

// The part of the value that a view shows.
enum class Part { Bits, Byte, Word, Dword, Ascii, Value, Float };

// One view: the part, and which byte, word or dword (32 bits) it is (0 the lowest).
struct View
{
    Part part;
    int index = 0;

    friend constexpr bool operator==(View, View) = default;
};

inline constexpr View BitsView { Part::Bits };
inline constexpr View AsciiView { Part::Ascii };
inline constexpr View ValueView { Part::Value };
inline constexpr View FloatView { Part::Float };
constexpr View ByteView(int tByteNum)
{
    return { Part::Byte, tByteNum };
}
constexpr View WordView(int tWordNum)
{
    return { Part::Word, tWordNum };
}
constexpr View DwordView(int dword)
{
    return { Part::Dword, dword };
}

struct ViewTraits
{
    View view;
    std::string_view label; // as the window heads the view
    bool inDisplayMode; // written in the display mode: the bytes, words, dwords and the value
    bool hasField; // the window shows it in a field, whose events the form's handlers take
};

// The views of a layout in the window's order: the bit text, the bytes from the highest, the
// words and dwords from the highest, the characters, the value and the float. Printing shows
// every view; the window connects the field of each view that has one.
template <typename L> inline constexpr std::array<ViewTraits, 0> ViewTableOf {};

template <>
inline constexpr std::array<ViewTraits, 10> ViewTableOf<Layout32> { {
    { BitsView, "Bits", false, true },
    { ByteView(3), "Byte 3", true, true },
    { ByteView(2), "Byte 2", true, true },
    { ByteView(1), "Byte 1", true, true },
    { ByteView(0), "Byte 0", true, true },
    { WordView(1), "High Word", true, true },
    { WordView(0), "Low Word", true, true },
    { AsciiView, "Ascii", false, true },
    { ValueView, "32 Bit Value", true, true },
    { FloatView, "32 Bit IEEE Float", false, true },
} };

template <>
inline constexpr std::array<ViewTraits, 18> ViewTableOf<Layout64> { {
    { BitsView, "Bits", false, true },
    { ByteView(7), "Byte 7", true, true },
    { ByteView(6), "Byte 6", true, true },
    { ByteView(5), "Byte 5", true, true },
    { ByteView(4), "Byte 4", true, true },
    { ByteView(3), "Byte 3", true, true },
    { ByteView(2), "Byte 2", true, true },
    { ByteView(1), "Byte 1", true, true },
    { ByteView(0), "Byte 0", true, true },
    { WordView(3), "Word 3", true, true },
    { WordView(2), "Word 2", true, true },
    { WordView(1), "Word 1", true, true },
    { WordView(0), "Word 0", true, true },
    { DwordView(1), "High 32 Bits", true, true },
    { DwordView(0), "Low 32 Bits", true, true },
    { AsciiView, "Ascii", false, true },
    { ValueView, "64 Bit Value", true, true },
    { FloatView, "64 Bit IEEE Double", false, true },
} };

template <typename L> constexpr std::string_view LabelOf(View view)
{
    for (const ViewTraits& traits : ViewTableOf<L>) {
        if (traits.view == view)
            return traits.label;
    }
    return {};
}

// The `count` bits of `value` from bit `first` up, read unsigned: a byte, word or dword of it.
constexpr std::int64_t PartOf(std::uint64_t value, int first, int count)
{
    return static_cast<std::int64_t>(value >> first & ((std::uint64_t { 1 } << count) - 1));
}

// The bit text: one space, then a group of nine characters (four bits, ".", four bits) for each
// byte, the top bit first, the groups separated by eleven spaces.
template <typename L> std::string BitText(typename L::Value value);

// The character field's text as codes of the single-byte character set: byte 0 first, ending
// before the first zero byte.
template <typename L> std::string AsciiCodes(typename L::Value value);

// The float view's text: a single's with 15 significant digits, a double's the shortest that
// reads back as the same double.
template <typename L> std::string FloatViewText(typename L::Value value);

// The float view's text of the float of `format` whose pattern is `pattern`: the single's and
// the double's as above, any other format's the shortest that reads back as the same pattern,
// written as the double's (FloatPatternText).
std::string FloatViewText(const FloatFormat& format, std::uint64_t pattern);

// The same, but negative zero, which the view writes as 0, keeps its sign ("-0"): for a figure
// that is to read back as the same bits.
inline std::string FloatFieldText(const FloatFormat& format, std::uint64_t pattern)
{
    return pattern == format.SignBit() ? "-0" : FloatViewText(format, pattern);
}

// The same for the float of `Format` whose pattern is `bits`.
template <typename Format> std::string FloatFieldText(typename Format::Bits bits)
{
    if constexpr (HasCppFloat<Format>)
        return bits == Format::signBit ? "-0" : FloatViewText<ValueLayout<Format>>(bits);
    else
        return FloatFieldText(Format::format, bits);
}

// The text of one view as its field holds it, in codes of the single-byte character set, with
// the number views in display mode `mode` (the other views have none).
template <typename L> std::string ViewCodes(typename L::Value value, View view, DisplayMode mode);

// The same in UTF-8: the characters as the character field shows them.
template <typename L> std::string ViewUtf8(typename L::Value value, View view, DisplayMode mode);

struct ViewText
{
    std::string_view label;
    std::string text; // UTF-8
    bool inDisplayMode;
};

// Every view in the window's order, with the number views in display mode `mode`.
template <typename L>
std::array<ViewText, ViewTableOf<L>.size()> ViewsOf(typename L::Value value, DisplayMode mode);

} // namespace tallyvex
