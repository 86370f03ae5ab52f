#include "value_views.h"

#include "field_texts.h"

#include <bit>

namespace tallyvex {

std::string BitText(std::uint32_t value)
{
    std::string text = " ";
    for (int n = 31; n >= 0; --n) {
        if (n == 27 || n == 19 || n == 11 || n == 3)
            text += '.';
        if (n == 23 || n == 15 || n == 7)
            text += std::string(11, ' ');
        text += (value >> n & 1u) != 0 ? '1' : '0';
    }
    return text;
}

std::string AsciiCodes(std::uint32_t value)
{
    std::string codes;
    for (int i = 0; i < 4; ++i) {
        const auto code = static_cast<char>(value >> (8 * i) & 0xFFu);
        if (code == 0)
            break;
        codes += code;
    }
    return codes;
}

std::array<ViewText, 10> ViewsOf(std::uint32_t value, int mode)
{
    const auto part = [value](int first, int bits) {
        return static_cast<std::int64_t>(value >> first & ((std::uint64_t { 1 } << bits) - 1));
    };
    return { {
        { "Bits", BitText(value) },
        { "Byte 3", NumberText(part(24, 8), 8, mode) },
        { "Byte 2", NumberText(part(16, 8), 8, mode) },
        { "Byte 1", NumberText(part(8, 8), 8, mode) },
        { "Byte 0", NumberText(part(0, 8), 8, mode) },
        { "High Word", NumberText(part(16, 16), 16, mode) },
        { "Low Word", NumberText(part(0, 16), 16, mode) },
        { "Ascii", AsciiCodes(value) },
        { "32 Bit Value", NumberText(value, 32, mode) },
        { "32 Bit IEEE Float", SingleToText(std::bit_cast<float>(value)) },
    } };
}

} // namespace tallyvex
