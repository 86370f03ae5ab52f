#include "logic/value/value_views.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <bit>

namespace tallyvex {

std::string BitText(std::uint32_t value)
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

std::string AsciiCodes(std::uint32_t value)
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

std::array<ViewText, 10> ViewsOf(std::uint32_t value, DisplayMode mode)
{
    const auto part = [value](int first, int bits) {
        return static_cast<std::int64_t>(value >> first & ((std::uint64_t { 1 } << bits) - 1));
    };
    const auto byte = [&](int i) {
        return NumberText(part(FirstBitOfByte(i), BitsPerByte), BitsPerByte, mode);
    };
    const auto word = [&](int i) {
        return NumberText(part(FirstBitOfWord(i), BitsPerWord), BitsPerWord, mode);
    };
    return { {
        { "Bits", BitText(value), false },
        { "Byte 3", byte(3), true },
        { "Byte 2", byte(2), true },
        { "Byte 1", byte(1), true },
        { "Byte 0", byte(0), true },
        { "High Word", word(1), true },
        { "Low Word", word(0), true },
        { "Ascii", Utf8Of(TextOfCodes(AsciiCodes(value))), false },
        { "32 Bit Value", NumberText(value, BitsPerValue, mode), true },
        { "32 Bit IEEE Float", SingleToText(std::bit_cast<float>(value)), false },
    } };
}

} // namespace tallyvex
