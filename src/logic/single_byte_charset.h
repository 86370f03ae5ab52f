#pragma once

// The system's single-byte character set: Windows-1252, whose five unassigned bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D stand for U+0081, U+008D, U+008F, U+0090 and U+009D, so that every
// byte 1-255 has a character and reads back as itself.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex {

// The code of a character: 0 for U+0000, 63 ("?") for a character outside the set. The control
// pictures U+2401-U+241F and U+2421, which show codes 1-31 and 127, read as those codes.
std::uint8_t CodeOfCharacter(char32_t character);

// The character shown for a code. Codes 1-31 and 127 have no visible glyph of their own, so
// they are shown as their control pictures; 0 gives U+0000.
char32_t CharacterOfCode(std::uint8_t code);

// Whole texts: UTF-32 to codes, and codes to UTF-32 (no zero handling of their own).
std::string CodesOfText(std::u32string_view text);
std::u32string TextOfCodes(std::string_view codes);

} // namespace tallyvex
