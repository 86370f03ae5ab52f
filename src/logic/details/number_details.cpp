/*
 * Builds the hover texts for the byte, integer and character fields, each line ending in a
 * newline. ByteDetails joins binary, octal, the two 8-bit float readings from ByteFloatDetails and
 * a named character. LongDetails lists the value in every display mode but the one given, then
 * octal and grouped binary. AsciiDetails lists each byte's code, then reads the bytes before the
 * first zero as UTF-8. The macro at the end instantiates both templates for every layout.
 */
#include "logic/details/number_details.h"

#include "logic/charset/utf8_text.h"
#include "logic/details/float_details.h"
#include "logic/value/display_mode.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

#include <array>
#include <charconv>

namespace tallyvex {

namespace {

// to_chars writes no padding and no terminator, and the text ends at the returned ptr. A 64-bit
// value needs at most 64 digits, even in base 2, so the buffer always has room.
std::string InBase(std::uint64_t value, int base)
{
    std::array<char, 64> digits {};
    return { digits.data(),
        std::to_chars(digits.data(), digits.data() + digits.size(), value, base).ptr };
}

// Writes the low `count` bits, most significant first, with a space after each bit whose index is
// a nonzero multiple of four. Leading zeros are kept: 0xA5 with count 8 gives "1010 0101".
std::string BinaryDigits(std::uint64_t value, int count)
{
    std::string digits;
    for (int n = count - 1; n >= 0; --n) {
        digits += (value >> n & 1u) != 0 ? '1' : '0';
        if (n % 4 == 0 && n > 0)
            digits += ' ';
    }
    return digits;
}

// The names of the codes whose character shows as a picture or as nothing.
constexpr std::string_view kControlNames[] = { "NUL", "SOH, start of heading", "STX, start of text",
    "ETX, end of text", "EOT, end of transmission", "ENQ, enquiry", "ACK, acknowledge", "BEL, bell",
    "BS, backspace", "HT, tab", "LF, line feed", "VT, vertical tab", "FF, form feed",
    "CR, carriage return", "SO, shift out", "SI, shift in", "DLE, data link escape",
    "DC1, device control 1", "DC2, device control 2", "DC3, device control 3",
    "DC4, device control 4", "NAK, negative acknowledge", "SYN, synchronous idle",
    "ETB, end of transmission block", "CAN, cancel", "EM, end of medium", "SUB, substitute",
    "ESC, escape", "FS, file separator", "GS, group separator", "RS, record separator",
    "US, unit separator" };

// Byte 0, the space and the no-break space are described only in words because they show nothing.
// Codes 1 to 31 index kControlNames by their value, and the check below 0x20 keeps that index
// within the table's 32 entries.
std::string CharacterLine(std::uint8_t byte, std::string_view character)
{
    const std::string shown(character);
    if (byte == 0)
        return "none: NUL, code 0, ends the text";
    if (byte < 0x20)
        return shown + " (" + std::string(kControlNames[byte]) + ")";
    switch (byte) {
    case 0x20:
        return "space";
    case 0x7F:
        return shown + " (DEL, delete)";
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return shown + " (unassigned in Windows-1252)";
    case 0xA0:
        return "no-break space";
    case 0xAD:
        return shown + " (soft hyphen)";
    default:
        return shown;
    }
}

} // namespace

std::string ByteDetails(std::uint8_t byte, std::string_view character)
{
    std::string text = "Binary: " + BinaryDigits(byte, BitsPerByte) + "\n";
    text += "Octal: " + InBase(byte, 8) + "\n";
    text += ByteFloatDetails(byte);
    text += "Character: " + CharacterLine(byte, character) + "\n";
    return text;
}

template <typename Format> std::string LongDetails(typename Format::Bits value, DisplayMode mode)
{
    std::string text;
    for (const DisplayMode other : AllDisplayModes) {
        if (other != mode)
            text += std::string(TraitsOf(other).caption) + ": "
                + NumberText(static_cast<std::int64_t>(value), Format::totalBits, other) + "\n";
    }
    text += "Octal: " + InBase(value, 8) + "\n";
    text += "Binary: " + BinaryDigits(value, Format::totalBits) + "\n";
    return text;
}

template <typename Format> std::string AsciiDetails(typename Format::Bits value)
{
    std::string text = "Codes, byte 0 first:";
    // Byte i is the eight bits starting at FirstBitOfByte(i), written in decimal and as two hex
    // digits, so a byte 0x41 gives " 65 (0x41)".
    for (int i = 0; i < ValueLayout<Format>::bytes; ++i) {
        const auto code = static_cast<std::int64_t>(value >> FirstBitOfByte(i) & 0xFFu);
        text += " " + std::to_string(code) + " (0x" + DecToHex(code, 2) + ")";
    }
    text += "\n";
    // An empty code string means byte 0 is zero. Otherwise the codes are shown legibly when
    // DecodedUtf8 accepts them, and refused as not UTF-8 when it does not.
    const std::string codes = AsciiCodes<ValueLayout<Format>>(value);
    const auto characters = DecodedUtf8(codes);
    if (codes.empty())
        text += "No characters: byte 0 is zero\n";
    else
        text += characters ? "As UTF-8: " + LegibleUtf8(*characters) + "\n" : "Not UTF-8 text\n";
    return text;
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_NUMBER_DETAILS(L)                                                     \
    template std::string LongDetails<L::Format>(L::Value, DisplayMode);                            \
    template std::string AsciiDetails<L::Format>(L::Value);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_NUMBER_DETAILS)
#undef TALLYVEX_INSTANTIATE_NUMBER_DETAILS

} // namespace tallyvex
