#include "logic/value/value_views.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <bit>

namespace tallyvex {

namespace {

// Each byte, word and dword of the layout has its view, once.
template <typename L> constexpr bool EveryViewHasItsRow()
{
    const auto count = [](Part part) {
        int rows = 0;
        for (const ViewTraits& traits : ViewTableOf<L>)
            rows += traits.view.part == part ? 1 : 0;
        return rows;
    };
    return count(Part::Bits) == 1 && count(Part::Byte) == L::bytes && count(Part::Word) == L::words
        && count(Part::Dword) == L::dwords && count(Part::Ascii) == 1 && count(Part::Value) == 1
        && count(Part::Float) == 1;
}
static_assert(EveryViewHasItsRow<Layout32>() && EveryViewHasItsRow<Layout64>());

} // namespace

template <typename L> std::string BitText(typename L::Value value)
{
    std::string text = " ";
    for (int n = L::topBit; n >= 0; --n) {
        if (BitTextMarkBefore(n))
            text += BitTextGroupMark;
        if (BitTextGapBefore(n, L::topBit))
            text += std::string(BitTextByteGap, ' ');
        text += (value >> n & 1u) != 0 ? '1' : '0';
    }
    return text;
}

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
    if (format == kBinary32)
        return FloatViewText<Layout32>(static_cast<Layout32::Value>(pattern));
    if (format == kBinary64)
        return FloatViewText<Layout64>(pattern);
    return FloatPatternText(format, pattern);
}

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
        views[i] = { traits.label, ViewUtf8<L>(value, traits.view, mode), traits.inDisplayMode };
    }
    return views;
}

template std::string BitText<Layout32>(Layout32::Value);
template std::string AsciiCodes<Layout32>(Layout32::Value);
template std::string FloatViewText<Layout32>(Layout32::Value);
template std::string ViewCodes<Layout32>(Layout32::Value, View, DisplayMode);
template std::string ViewUtf8<Layout32>(Layout32::Value, View, DisplayMode);
template std::array<ViewText, ViewTableOf<Layout32>.size()> ViewsOf<Layout32>(
    Layout32::Value, DisplayMode);
template std::string BitText<Layout64>(Layout64::Value);
template std::string AsciiCodes<Layout64>(Layout64::Value);
template std::string FloatViewText<Layout64>(Layout64::Value);
template std::string ViewCodes<Layout64>(Layout64::Value, View, DisplayMode);
template std::string ViewUtf8<Layout64>(Layout64::Value, View, DisplayMode);
template std::array<ViewText, ViewTableOf<Layout64>.size()> ViewsOf<Layout64>(
    Layout64::Value, DisplayMode);

} // namespace tallyvex
