#include "logic/charset/single_byte_charset.h"

#include <array>

namespace tallyvex {

namespace {

constexpr char32_t FirstControlPicture = 0x2400;
constexpr char32_t DeletePicture = 0x2421;
constexpr std::uint8_t SoftHyphen = 0xAD;
constexpr char32_t SoftHyphenStandIn = 0x2E17;

// Windows-1252 bytes 0x80-0x9F; the five unassigned ones are shown by the control pictures
// that follow those of codes 1-31 and 127, in order.
constexpr std::array<char32_t, 32> HighControlRange {
    0x20AC, 0x2422, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x2423, 0x017D, 0x2424, // 0x88
    0x2425, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x2426, 0x017E, 0x0178, // 0x98
};

// An unassigned byte's own code point, which the stand-in replaces on screen, reads as the byte.
bool IsUnassigned(char32_t character)
{
    return character == 0x81 || character == 0x8D || character == 0x8F || character == 0x90
        || character == 0x9D;
}

} // namespace

std::uint8_t CodeOfCharacter(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF) || IsUnassigned(character))
        return static_cast<std::uint8_t>(character);
    // The strict bounds match CharacterOfCode, which never produces U+2400: U+2409 gives code 9,
    // while U+2400 falls through to '?'.
    if (character > FirstControlPicture && character < FirstControlPicture + 0x20)
        return static_cast<std::uint8_t>(character - FirstControlPicture);
    if (character == DeletePicture)
        return 0x7F;
    if (character == SoftHyphenStandIn)
        return SoftHyphen;
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character)
            return static_cast<std::uint8_t>(0x80 + i);
    }
    // Any character that none of the rules above reaches, U+0085 among them, becomes '?'.
    return '?';
}

bool IsInCharacterSet(char32_t character)
{
    // '?' is also CodeOfCharacter's failure value, so a real question mark is accepted by name.
    return CodeOfCharacter(character) != '?' || character == U'?';
}

char32_t CharacterOfCode(std::uint8_t code)
{
    if (code >= 1 && code < 0x20)
        return FirstControlPicture + code;
    if (code == 0x7F)
        return DeletePicture;
    if (code >= 0x80 && code < 0xA0)
        return HighControlRange[code - 0x80u];
    if (code == SoftHyphen)
        return SoftHyphenStandIn;
    return code;
}

std::string CodesOfText(std::u32string_view text)
{
    std::string codes;
    codes.reserve(text.size());
    for (const char32_t character : text)
        codes.push_back(static_cast<char>(CodeOfCharacter(character)));
    return codes;
}

std::u32string TextOfCodes(std::string_view codes)
{
    std::u32string text;
    text.reserve(codes.size());
    // Casting to uint8_t first makes a byte such as 0x80 index the table instead of becoming a
    // negative char value.
    for (const char code : codes)
        text.push_back(CharacterOfCode(static_cast<std::uint8_t>(code)));
    return text;
}

} // namespace tallyvex
