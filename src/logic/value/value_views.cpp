#include "logic/value/value_views.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <bit>

namespace tallyvex {

namespace {

constexpr bool EveryViewHasItsRow()
{
    for (std::size_t i = 0; i < ViewTable.size(); ++i) {
        if (static_cast<std::size_t>(ViewTable[i].view) != i)
            return false;
    }
    return ByteView(3) == View::Byte3 && ByteView(0) == View::Byte0 && WordView(1) == View::HighWord
        && WordView(0) == View::LowWord;
}
static_assert(EveryViewHasItsRow(), "one row for each view, in the order of the enumeration");

} // namespace

std::string BitText(ValueBits value)
{
    std::string text = " ";
    for (int n = TopBit; n >= 0; --n) {
        if (BitTextMarkBefore(n))
            text += BitTextGroupMark;
        if (BitTextGapBefore(n))
            text += std::string(BitTextByteGap, ' ');
        text += (value >> n & 1u) != 0 ? '1' : '0';
    }
    return text;
}

std::string AsciiCodes(ValueBits value)
{
    std::string codes;
    for (int i = 0; i < BytesPerValue; ++i) {
        const auto code = static_cast<char>(value >> FirstBitOfByte(i) & 0xFFu);
        if (code == 0)
            break;
        codes += code;
    }
    return codes;
}

std::string ViewCodes(ValueBits value, View view, DisplayMode mode)
{
    switch (view) {
    case View::Bits:
        return BitText(value);
    case View::Byte3:
    case View::Byte2:
    case View::Byte1:
    case View::Byte0: {
        const int first = FirstBitOfByte(static_cast<int>(View::Byte0) - static_cast<int>(view));
        return NumberText(PartOf(value, first, BitsPerByte), BitsPerByte, mode);
    }
    case View::HighWord:
    case View::LowWord: {
        const int first = FirstBitOfWord(static_cast<int>(View::LowWord) - static_cast<int>(view));
        return NumberText(PartOf(value, first, BitsPerWord), BitsPerWord, mode);
    }
    case View::Ascii:
        return AsciiCodes(value);
    case View::Value:
        // Hex is written from the value too, not joined from the word fields: a word being
        // edited would otherwise leak its unfinished text into this field.
        return NumberText(value, BitsPerValue, mode);
    case View::Float:
        return SingleToText(std::bit_cast<float>(value));
    }
    return {};
}

std::string ViewUtf8(ValueBits value, View view, DisplayMode mode)
{
    return Utf8Of(TextOfCodes(ViewCodes(value, view, mode)));
}

std::array<ViewText, ViewTable.size()> ViewsOf(ValueBits value, DisplayMode mode)
{
    std::array<ViewText, ViewTable.size()> views;
    for (std::size_t i = 0; i < ViewTable.size(); ++i) {
        const ViewTraits& traits = ViewTable[i];
        views[i] = { traits.label, ViewUtf8(value, traits.view, mode), traits.inDisplayMode };
    }
    return views;
}

} // namespace tallyvex
