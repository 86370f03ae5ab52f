#pragma once

// UTF-8, the encoding of every text that leaves the procedures for people to read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

// The UTF-8 bytes of `characters`; a value that is no Unicode scalar value becomes U+FFFD.
std::string Utf8Of(std::u32string_view characters);

// `characters` in UTF-8 as a person can read them on one line: each control code 1-31 and 127
// as its control picture, as the character field shows it, and every code point that is not
// seen for itself (ShowsAsItself) but the space as "[U+XXXX]": "A\u00A0" gives "A[U+00A0]".
std::string LegibleUtf8(std::u32string_view characters);

// The number of characters of UTF-8 `text`: its bytes that start one.
std::size_t CharacterCount(std::string_view text);

// The start of UTF-8 `text` as a refusal quotes it, on one short line: the whole text where it
// has at most `characters` characters, otherwise its first `characters` - 1 and "\u2026"; each
// control code (C0, DEL and C1) is shown as U+FFFD, so that it neither breaks the line nor
// vanishes.
std::string Excerpt(std::string_view text, std::size_t characters);

// The characters of `bytes` when they are well-formed UTF-8 (no overlong forms, surrogates or
// values beyond U+10FFFF), otherwise nothing.
std::optional<std::u32string> DecodedUtf8(std::string_view bytes);

} // namespace tallyvex
