#pragma once

// Text pasted into a field, from source code, a debugger or the program itself, read as the
// field would read it. A number field never reads a number as another one: text that it could
// read only in part, or as a different number, is refused with the reason, and nothing lands.

#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tallyvex {

// What a paste puts into a field: the text that lands, or why nothing does.
template <typename Bits> struct PasteReadingOf
{
    std::string lands; // UTF-8
    std::string refusal; // one line; empty when the text lands
    // The float field's bits where the text that lands reads back as other bits: a NaN's
    // payload, which no text of the field carries.
    std::optional<Bits> exactBits;
};

// The reading of an integer or character paste, which carries no float's bits.
using PasteReading = PasteReadingOf<Binary32::Bits>;

// An integer field of `bits` bits (8, 16, 32 or 64) in display mode `mode`. Read, surrounding
// blanks ignored:
// - the field's own digits, with a sign in the decimal modes ("+1" too) and a C suffix (u, l,
//   ul, lu, ll, ull, llu, any case); in hex mode also an h suffix ("0FFh");
// - a radix prefix 0x (hex) or 0b (binary: lower-case b, or either case outside hex mode,
//   where "0B10" is the field's own hex), landing as the field's digits ("0xFF" is 255 in the
//   decimal modes, "0b1010" is A in hex mode); in signed mode a hex or binary literal is the
//   field's bit pattern ("0xFF" in a byte is -1);
// - digit groups joined by "_" or "'" as in code, or by commas, spaces, no-break or thin spaces
//   into groups of three ("1,000,000"); a comma is never a decimal point;
// - the smallest integer as C code writes it, "(-2147483647 - 1)", with or without suffixes
//   ("(-9223372036854775807LL - 1)").
// Leading zeros beyond the field's length are dropped. Refused: a value beyond the field in
// this mode, a fraction or a point, an exponent form, and any other text.
PasteReading PastedInteger(std::string_view pasted, DisplayMode mode, int bits);

// The float field of `Format` (read for Binary32 and Binary64). Read, surrounding blanks
// ignored, with a sign ("+" too) and the type's C suffix (f or F for a single, none for a
// double): decimal numbers (digit groups as above before the point), hex floats
// ("0x1.921fb6p+1", read exactly), INF, INFINITY and NAN in any case, and the C++ form of a
// pattern "std::bit_cast<float>(0x7FC00001u)", "std::bit_cast<double>(0x7FF8000000000001ull)".
// A magnitude too small for the format gives the nearest float (zero of the same sign or the
// smallest subnormal). Refused: a magnitude beyond the largest float, a hex integer without an
// exponent, a single's literal ("0.1f") in a double's field, whose digits give another number
// there than in the code (the reason names both), and any other text.
template <typename Format>
PasteReadingOf<typename Format::Bits> PastedFloat(std::string_view pasted);

// A paste amid the field's text, whose parts `before` and `after` stay: `read` (one of the
// readings above) reads the field's whole text as it would then be, and what lands is the
// part between them. Refused when the whole would not read, or would not read as itself
// (with "00" before it, "12" would make a hex byte of four digits).
// The float field's reading carries the format's bits.
template <typename Bits>
PasteReadingOf<Bits> PastedAmid(std::string_view before, std::string_view pasted,
    std::string_view after,
    const std::type_identity_t<std::function<PasteReadingOf<Bits>(std::string_view)>>& read);

// A paste into the character field, which holds `length` characters, one for each byte of the
// value, amid its text `before` and `after`, which stay. A whole C string literal
// ("\"AB\\t\"") lands as its characters, any other text as it is; each lands as the field
// shows its code (a tab as its control picture). Refused when the field could not hold it
// whole: when the field would hold more than `length` characters, when it holds a zero
// character, where the field's text ends, and when it holds a character outside the set
// (single_byte_charset.h), which the field would read as "?".
PasteReading PastedCharacters(
    std::string_view before, std::string_view pasted, std::string_view after, std::size_t length);

} // namespace tallyvex
