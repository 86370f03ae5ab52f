/*
 * Builds the multi-line detail texts for the byte, value and character fields, each line a caption
 * and its text ending in a newline. InBase and BinaryDigits format the numbers, and AsciiDetails
 * also decodes the field's characters as UTF-8 and judges whether they print.
 */
#include "number_details.h"

#include "display_mode.h"
#include "field_texts.h"
#include "utf8_text.h"
#include "value_layout.h"
#include "value_views.h"

#include <array>
#include <charconv>

namespace tallyvex {

namespace {

std::string InBase(std::uint32_t value, int base)
{
    // 32 characters hold the longest result, 32 binary digits; to_chars writes no terminator, so
    // the string is built from the range it reports.
    std::array<char, 32> digits {};
    return { digits.data(),
        std::to_chars(digits.data(), digits.data() + digits.size(), value, base).ptr };
}

std::string BinaryDigits(std::uint32_t value, int count)
{
    std::string digits;
    for (int n = count - 1; n >= 0; --n) {
        digits += (value >> n & 1u) != 0 ? '1' : '0';
        // Groups of four are split from the low end, with no space after the last digit: 0xA5 with
        // count 8 gives "1010 0101".
        if (n % 4 == 0 && n > 0)
            digits += ' ';
    }
    return digits;
}

bool IsPrintable(char32_t character)
{
    // Control codes below 0x20, DEL, and 0x80 to 0x9F do not print.
    return character >= 0x20 && character != 0x7F && (character < 0x80 || character >= 0xA0);
}

} // namespace

std::string ByteDetails(std::uint8_t byte, std::string_view character)
{
    std::string text = "Binary: " + BinaryDigits(byte, 8) + "\n";
    text += "Octal: " + InBase(byte, 8) + "\n";
    text += byte == 0 ? std::string("Character: none (code 0 ends the text)\n")
                      : "Character: " + std::string(character) + "\n";
    return text;
}

std::string LongDetails(std::uint32_t value, DisplayMode mode)
{
    std::string text;
    for (const DisplayMode other : AllDisplayModes) {
        if (other != mode)
            text += std::string(TraitsOf(other).caption) + ": "
                + NumberText(value, BitsPerValue, other) + "\n";
    }
    text += "Octal: " + InBase(value, 8) + "\n";
    text += "Binary: " + BinaryDigits(value, 32) + "\n";
    return text;
}

std::string AsciiDetails(std::uint32_t value)
{
    std::string text = "Codes, byte 0 first:";
    for (int i = 0; i < BytesPerValue; ++i) {
        const std::uint32_t code = value >> FirstBitOfByte(i) & 0xFFu;
        text += " " + std::to_string(code) + " (0x" + DecToHex(code, 2) + ")";
    }
    text += "\n";
    const std::string codes = AsciiCodes(value);
    const auto characters = DecodedUtf8(codes);
    // An empty or undecodable text does not print, and one unprintable character makes the whole
    // text unprintable.
    bool printable = characters && !characters->empty();
    if (printable) {
        for (char32_t character : *characters)
            printable = printable && IsPrintable(character);
    }
    if (codes.empty())
        text += "No characters: byte 0 is zero\n";
    else
        text += printable ? "As UTF-8: " + Utf8Of(*characters) + "\n" : "Not UTF-8 text\n";
    return text;
}

} // namespace tallyvex
