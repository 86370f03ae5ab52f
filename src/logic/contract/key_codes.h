#pragma once

// The KeyAscii codes that the text boxes and the field procedures treat apart from characters.

#include <cstdint>

namespace tallyvex {

inline constexpr std::int16_t Backspace = 8;
inline constexpr std::int16_t Enter = 13;

} // namespace tallyvex
