#pragma once

// UTF-8, the encoding of every text that leaves the procedures for people to read.

#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

// The UTF-8 bytes of `characters`; a value that is no Unicode scalar value becomes U+FFFD.
std::string Utf8Of(std::u32string_view characters);

// The characters of `bytes` when they are well-formed UTF-8 (no overlong forms, surrogates or
// values beyond U+10FFFF), otherwise nothing.
std::optional<std::u32string> DecodedUtf8(std::string_view bytes);

} // namespace tallyvex
