#pragma once

// What one bit of the value stands for: the text shown on hovering over a bit box or its
// number, and given to screen readers as their description. Lines end with "\n".

#include "logic/value/value_layout.h"

#include <string>

namespace tallyvex {

// "Bit n", its weight 2^n, its role in the float of `Format` (sign, exponent bit k or fraction
// bit k), and the byte and word that hold it, and in a 64-bit value the dword (high or low 32 bits)
// too
// ("In byte 7, word 3 and the high 32 bits"); `bit` is 0 to the top bit.
template <typename Format> std::string BitDetails(int bit);

} // namespace tallyvex
