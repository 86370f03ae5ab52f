#pragma once

// What the integer and character fields hold, read in other ways: the texts shown on hovering
// over them and given to screen readers as their descriptions. Lines end with "\n".

#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyvex {

// The byte in binary and octal, as the OCP 8-bit floats E4M3 and E5M2, and as the character the
// field shows for it (UTF-8, given by the caller since the character set belongs to the window),
// named where it shows as a picture or as nothing: "␉ (HT, tab)", "space", "⸗ (soft hyphen)",
// "(unassigned in Windows-1252)".
std::string ByteDetails(std::uint8_t byte, std::string_view character);

// The value in the display modes other than `mode`, in octal, and in binary in groups of four.
template <typename Format> std::string LongDetails(typename Format::Bits value, DisplayMode mode);

// Each byte's code, byte 0 first, and the bytes before the first zero read as UTF-8 when they
// are well formed, written legibly (LegibleUtf8).
template <typename Format> std::string AsciiDetails(typename Format::Bits value);

} // namespace tallyvex
