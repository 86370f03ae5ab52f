#pragma once

namespace tallyvex {

// The display mode is the index of the selected base button; the key filter adds a mode of its
// own for the float field.
inline constexpr int ModeHex = 0;
inline constexpr int ModeUnsigned = 1;
inline constexpr int ModeSigned = 2;
inline constexpr int ModeFloat = 4;

} // namespace tallyvex
