/*
 * Turns a value of each listed layout into the texts of its views: the bit text, each byte, word
 * and dword as a number in the display mode, the characters of its bytes, the whole value and its
 * float. ViewCodes picks a text by the view's part, ViewUtf8 carries those single-byte codes over
 * to UTF-8, and ViewsOf walks the layout's view table in its order, pairing each label with its
 * text. The templates are instantiated once for each layout of the list at the end, and a
 * compile-time check holds each layout's table to its byte, word and dword counts.
 */
#include "logic/value/value_views.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <bit>
#include <type_traits>

namespace tallyvex {

namespace {

// Each byte, word and dword of the layout has its view, once.
template <typename L> constexpr bool EveryViewHasItsRow()
{
    // Counts the table's rows of one part; for Layout64, Part::Byte gives 8, which must equal
    // L::bytes.
    const auto count = [](Part part) {
        int rows = 0;
        for (const ViewTraits& traits : ViewTableOf<L>)
            rows += traits.view.part == part ? 1 : 0;
        return rows;
    };
    // Layout32 has no dwords (L::dwords is 0), so its table may have no Dword row; every other
    // part appears once.
    return count(Part::Bits) == 1 && count(Part::Byte) == L::bytes && count(Part::Word) == L::words
        && count(Part::Dword) == L::dwords && count(Part::Ascii) == 1 && count(Part::Value) == 1
        && count(Part::Float) == 1;
}
// One static_assert per listed layout: a layout left on the general empty table counts 0 bits
// views and fails to build here.
#define TALLYVEX_CHECK_VIEW_TABLE(L)                                                               \
    static_assert(EveryViewHasItsRow<L>(), "each layout names its views in ViewTableOf");
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_CHECK_VIEW_TABLE)
#undef TALLYVEX_CHECK_VIEW_TABLE

} // namespace

// Goes from the top bit down, adding the mark before bit 3 of each byte and the gap before bit 7
// of each byte but the top one. For 0x80000001 the text starts " 1000.0000", then eleven spaces,
// and ends "0000.0001".
template <typename L> std::string BitText(typename L::Value value)
{
    std::string text = " ";
    for (int n = L::topBit; n >= 0; --n) {
        if (BitTextMarkBefore(n))
            text += BitTextGroupMark;
        if (BitTextGapBefore(n, L::topBit))
            text += std::string(BitTextByteGap, ' ');
        // The shift binds tighter than the mask, so this reads bit n alone.
        text += (value >> n & 1u) != 0 ? '1' : '0';
    }
    return text;
}

// Reads byte 0 upward and stops at the first zero byte, so nothing above it shows: 0x00434241
// gives the codes 0x41, 0x42, 0x43, and a value whose byte 0 is zero gives an empty text.
template <typename L> std::string AsciiCodes(typename L::Value value)
{
    std::string codes;
    for (int i = 0; i < L::bytes; ++i) {
        const auto code = static_cast<char>(value >> FirstBitOfByte(i) & 0xFFu);
        if (code == 0)
            break;
        codes += code;
    }
    return codes;
}

// Chosen at compile time by format: binary32 and binary64 go through their C++ float, reading the
// same bits with bit_cast; any other format goes through its pattern.
template <typename L> std::string FloatViewText(typename L::Value value)
{
    using Format = typename L::Format;
    if constexpr (Format::format == kBinary32)
        return SingleToText<Format>(std::bit_cast<typename Format::Float>(value));
    else if constexpr (Format::format == kBinary64)
        return DoubleToText(std::bit_cast<typename Format::Float>(value));
    else
        return FloatPatternText(Format::format, value);
}

std::string FloatViewText(const FloatFormat& format, std::uint64_t pattern)
{
    // The cast keeps only the low 32 bits of the pattern.
    if (format == kBinary32)
        return FloatViewText<Layout32>(static_cast<Layout32::Value>(pattern));
    if (format == kBinary64)
        return FloatViewText<Layout64>(pattern);
    return FloatPatternText(format, pattern);
}

// Bytes, words and dwords are cut out from bits 8i, 16i and 32i up; WordView(1) of 0x12345678
// reads 0x1234 and writes it as a 16-bit number in the mode.
template <typename L> std::string ViewCodes(typename L::Value value, View view, DisplayMode mode)
{
    switch (view.part) {
    case Part::Bits:
        return BitText<L>(value);
    case Part::Byte:
        return NumberText(
            PartOf(value, FirstBitOfByte(view.index), BitsPerByte), BitsPerByte, mode);
    case Part::Word:
        return NumberText(
            PartOf(value, FirstBitOfWord(view.index), BitsPerWord), BitsPerWord, mode);
    case Part::Dword:
        return NumberText(
            PartOf(value, BitsPerDword * view.index, BitsPerDword), BitsPerDword, mode);
    case Part::Ascii:
        return AsciiCodes<L>(value);
    case Part::Value:
        // Hex is written from the value too, not joined from the word fields: a word being
        // edited would otherwise leak its unfinished text into this field.
        return NumberText(static_cast<std::int64_t>(value), L::bits, mode);
    case Part::Float:
        return FloatViewText<L>(value);
    }
    // Reached only by a part outside the enum's listed values.
    return {};
}

template <typename L> std::string ViewUtf8(typename L::Value value, View view, DisplayMode mode)
{
    return Utf8Of(TextOfCodes(ViewCodes<L>(value, view, mode)));
}

template <typename L>
std::array<ViewText, ViewTableOf<L>.size()> ViewsOf(typename L::Value value, DisplayMode mode)
{
    std::array<ViewText, ViewTableOf<L>.size()> views;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const ViewTraits& traits = ViewTableOf<L>[i];
        // Row i of the result is row i of the table, so the views keep the window's order.
        views[i] = { traits.label, ViewUtf8<L>(value, traits.view, mode), traits.inDisplayMode };
    }
    return views;
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_VIEWS(L)                                                              \
    template std::string BitText<L>(L::Value);                                                     \
    template std::string AsciiCodes<L>(L::Value);                                                  \
    template std::string FloatViewText<L>(L::Value);                                               \
    template std::string ViewCodes<L>(L::Value, View, DisplayMode);                                \
    template std::string ViewUtf8<L>(L::Value, View, DisplayMode);                                 \
    template std::array<ViewText, ViewTableOf<L>.size()> ViewsOf<L>(L::Value, DisplayMode);
// The definitions stay in this file; each listed layout gets its instantiations here.
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_VIEWS)
#undef TALLYVEX_INSTANTIATE_VIEWS

} // namespace tallyvex
