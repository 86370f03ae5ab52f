/*
 * Handles the UTF-8 text that people read. Utf8Of encodes code points, and DecodedUtf8 strictly
 * decodes bytes back. CharacterCount counts the bytes that start a character. Excerpt cuts a text
 * to a one-line quote with an ellipsis and replacement marks. LegibleUtf8 rewrites characters that
 * cannot be seen into visible forms and then encodes the result through Utf8Of.
 */
#include "logic/charset/utf8_text.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/visible_characters.h"
#include "logic/value/field_texts.h"

#include <algorithm>
#include <cstdint>

namespace tallyvex {

namespace {

// A scalar value is at most U+10FFFF and is not a surrogate (U+D800 to U+DFFF); Utf8Of replaces
// any other value and DecodedUtf8 refuses it.
bool IsScalarValue(char32_t character)
{
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

// A byte that carries on the character that an earlier byte starts.
bool ContinuesACharacter(char byte)
{
    return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80;
}

// Where the first `count` characters of `text` end.
std::size_t EndOfCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        // The post-decrement breaks on the start byte of character number `count`, counting from
        // 0. For "aéb" (61 C3 A9 62) and count 2, the break comes at byte 3, so the end is 3. A
        // count past the last character gives the whole size.
        if (!ContinuesACharacter(text[end]) && count-- == 0)
            break;
    }
    return end;
}

} // namespace

std::size_t CharacterCount(std::string_view text)
{
    // Continuation bytes are skipped, so each multi-byte character is counted once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return !ContinuesACharacter(byte); }));
}

std::string Excerpt(std::string_view text, std::size_t characters)
{
    // The ellipsis is one of the characters.
    characters = std::max<std::size_t>(characters, 1);
    // With characters 3 and "abcd", the end is 3, which is less than 4, so the text is cut. Two
    // characters are kept and the ellipsis makes the third.
    const bool cut = EndOfCharacters(text, characters) < text.size();
    const std::string_view kept
        = text.substr(0, cut ? EndOfCharacters(text, characters - 1) : text.size());
    std::string shown;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(kept[i]);
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F.
        const bool c1
            = byte == 0xC2 && i + 1 < kept.size() && static_cast<std::uint8_t>(kept[i + 1]) < 0xA0;
        if (byte < 0x20 || byte == 0x7F || c1) {
            shown += "\uFFFD";
            // Skips the second byte of a C1 pair so that it is not copied as a lone continuation
            // byte.
            i += c1 ? 1 : 0;
        } else {
            shown += kept[i];
        }
    }
    return cut ? shown + "\u2026" : shown;
}

std::string Utf8Of(std::u32string_view characters)
{
    std::string bytes;
    for (char32_t character : characters) {
        if (!IsScalarValue(character))
            character = 0xFFFD;
        const auto byte = [&bytes](std::uint32_t value) { bytes += static_cast<char>(value); };
        if (character < 0x80) {
            byte(character);
        } else if (character < 0x800) {
            // U+00E9 gives 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
            byte(0xC0 | character >> 6);
            byte(0x80 | (character & 0x3F));
        } else if (character < 0x10000) {
            byte(0xE0 | character >> 12);
            byte(0x80 | (character >> 6 & 0x3F));
            byte(0x80 | (character & 0x3F));
        } else {
            byte(0xF0 | character >> 18);
            byte(0x80 | (character >> 12 & 0x3F));
            byte(0x80 | (character >> 6 & 0x3F));
            byte(0x80 | (character & 0x3F));
        }
    }
    return bytes;
}

std::string LegibleUtf8(std::u32string_view characters)
{
    std::u32string legible;
    for (const char32_t character : characters) {
        // The space is kept as itself even though ShowsAsItself rejects it; U+0000 is not a
        // control code here, so it is written as "[U+…]".
        if (character == U' ' || ShowsAsItself(character))
            legible += character;
        else if ((character > 0 && character < 0x20) || character == 0x7F)
            // The control codes as the character field shows them.
            legible += CharacterOfCode(static_cast<std::uint8_t>(character));
        else
            for (const char c : "[U+" + DecToHex(character, 4) + "]")
                legible += static_cast<char32_t>(c);
    }
    return Utf8Of(legible);
}

std::optional<std::u32string> DecodedUtf8(std::string_view bytes)
{
    std::u32string characters;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        // A continuation byte (10xxxxxx) or a byte 0xF8 or above as lead gives length 0 and is
        // refused.
        const int length = lead < 0x80 ? 1
            : lead >> 5 == 0x6         ? 2
            : lead >> 4 == 0xE         ? 3
            : lead >> 3 == 0x1E        ? 4
                                       : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size())
            return std::nullopt;
        // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + static_cast<std::size_t>(k)]);
            if (next >> 6 != 0x2)
                return std::nullopt;
            character = character << 6 | (next & 0x3F);
        }
        // Each length has a smallest value it may encode; anything below it is overlong, so C0 80
        // decodes to 0, which is below 0x80, and is refused.
        constexpr char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (character < smallest[length] || !IsScalarValue(character))
            return std::nullopt;
        characters += character;
        i += static_cast<std::size_t>(length);
    }
    return characters;
}

} // namespace tallyvex
