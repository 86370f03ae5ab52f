#pragma once

// Every view of one 32-bit value as the window writes it when no field is being edited, for
// the places that show the value outside the window.

#include "logic/value/display_mode.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex {

struct ViewText
{
    std::string_view label; // as the window heads the view: "Byte 3", "Low Word", ...
    std::string text; // UTF-8, the characters as the character field shows them
    bool inDisplayMode; // written in the display mode: the bytes, words and 32-bit value
};

// The bit text: one space, then four groups of nine characters (four bits, ".", four bits),
// bit 31 first, the groups separated by eleven spaces.
std::string BitText(std::uint32_t value);

// The character field's text as codes of the single-byte character set: byte 0 first, ending
// before the first zero byte.
std::string AsciiCodes(std::uint32_t value);

// The bit text, the bytes 3 to 0, the high and low words, the characters, the 32-bit value and
// the float, in that order, with the number views in display mode `mode`.
std::array<ViewText, 10> ViewsOf(std::uint32_t value, DisplayMode mode);

} // namespace tallyvex
