#pragma once

// Reads a VALUE written as a view of the whole value, as the window and --print write it, when
// the user names the view: the text then means what it means in that view, never what it would
// mean as a VALUE of its own ("2141" as a double's text is the double 2141, not the integer).
// Pure function: no window, no locale, no exceptions; any text is safe input.

#include "logic/reading/command_line_value.h"
#include "logic/value/value_layout.h"

#include <string_view>

namespace tallyvex {

// The views that a VALUE may be written in, besides the forms of ReadCommandLineValue.
enum class WrittenView { Bits, Characters, Float };

// Reads `text` as view `view` of a value of `Format`'s width:
// - Bits: the bit text, the top bit first: as many 0s and 1s as the width has bits, with the
//   view's points and blanks anywhere among them;
// - Characters: the character field's text, as ReadCharacterText reads it;
// - Float: the float field's text (the double's at 64 bits), read by the field's own reader,
//   StringToFloat, except that a text which that reader takes as 0 for want of a number or for
//   a magnitude beyond the format's range is refused: only a written zero reads as 0.
// The float view does not carry every pattern back: it writes every NaN as "NAN" or "-NAN",
// which read as the quiet NaN of that sign, and negative zero as "0".
template <typename Format>
CommandLineValueOf<typename Format::Bits> ReadViewValue(std::u32string_view text, WrittenView view);

} // namespace tallyvex
