#pragma once

// The system's single-byte character set: Windows-1252, in which every byte 1-255 is shown as a
// visible character of its own that reads back as that byte. Bytes without a visible character
// are shown by stand-ins: codes 1-31 and 127 by their control pictures (U+2401-U+241F, U+2421),
// the five bytes the set leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) by the next five
// pictures (U+2422-U+2426), and the soft hyphen (0xAD), which fonts draw as nothing, by the
// double oblique hyphen (U+2E17).

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex {

// The code of a character: 0 for U+0000, 63 ("?") for a character outside the set. A stand-in
// reads as the code it shows, and so does the character it stands for (a pasted U+00AD is 0xAD).
std::uint8_t CodeOfCharacter(char32_t character);

// Whether `character` reads as a code of its own: a character of the set, a stand-in, or
// U+0000; any other character reads as "?".
bool IsInCharacterSet(char32_t character);

// The character shown for a code, a stand-in where the code has no visible character; 0 gives
// U+0000.
char32_t CharacterOfCode(std::uint8_t code);

// Whole texts: UTF-32 to codes, and codes to UTF-32 (no zero handling of their own).
std::string CodesOfText(std::u32string_view text);
std::u32string TextOfCodes(std::string_view codes);

} // namespace tallyvex
