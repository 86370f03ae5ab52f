/*
 * Writes the texts of the 32-bit value's ten views in the window's order: the bit text, the bytes
 * from 3 down, the high and low words, the characters up to the first zero byte, the value in the
 * display mode and the value read as a float.
 */
#include "value_views.h"

#include "field_texts.h"
#include "value_layout.h"

#include <bit>

namespace tallyvex {

std::string BitText(std::uint32_t value)
{
    std::string text = " ";
    for (int n = TopBit; n >= 0; --n) {
        if (BitTextMarkBefore(n))
            text += BitTextGroupMark;
        // The gap is left out before bit 31, so the text opens with one space, not a gap.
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
    // The mask is built in 64 bits; part(8, 8) of 0x12345678 gives 0x56.
    const auto part = [value](int first, int bits) {
        return static_cast<std::int64_t>(value >> first & ((std::uint64_t { 1 } << bits) - 1));
    };
    const auto byte = [&](int i) {
        return NumberText(part(FirstBitOfByte(i), BitsPerByte), BitsPerByte, mode);
    };
    const auto word = [&](int i) {
        return NumberText(part(FirstBitOfWord(i), BitsPerWord), BitsPerWord, mode);
    };
    // Each row is a label and its text; the float row reads the same 32 bits as a float, so
    // 0x3F800000 shows 1.
    return { {
        { "Bits", BitText(value) },
        { "Byte 3", byte(3) },
        { "Byte 2", byte(2) },
        { "Byte 1", byte(1) },
        { "Byte 0", byte(0) },
        { "High Word", word(1) },
        { "Low Word", word(0) },
        { "Ascii", AsciiCodes(value) },
        { "32 Bit Value", NumberText(value, BitsPerValue, mode) },
        { "32 Bit IEEE Float", SingleToText(std::bit_cast<float>(value)) },
    } };
}

} // namespace tallyvex
