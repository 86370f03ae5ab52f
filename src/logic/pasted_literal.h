#pragma once

// Literals pasted from source code or a debugger, turned into the bare digits a number field
// reads.

#include <string>
#include <string_view>

namespace tallyvex {

enum class LiteralKind {
    Hex, // the integer fields in hex mode
    Decimal, // the integer fields in the decimal modes
    Float, // the float field
};

// The bare digits of `pasted` when it is a literal of `kind`, surrounded by blanks or not:
// - Hex: an optional 0x/0X prefix, digit groups joined by single "_", "'" or spaces, and an
//   h/H suffix (without the prefix) or a C suffix (u, l, ul, lu, ll, ull, llu, any case); the
//   digits come back upper-cased ("0xdead_beef" gives "DEADBEEF").
// - Decimal: an optional sign, digit groups joined as above, then a fraction or a C suffix
//   ("1'000'000" gives "1000000"); a comma is never read as a decimal point.
// - Float: a decimal number with a trailing f or F ("3.14f" gives "3.14").
// Any other text comes back unchanged.
std::string PastedLiteral(std::string_view pasted, LiteralKind kind);

} // namespace tallyvex
