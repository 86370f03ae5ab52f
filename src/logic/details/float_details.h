#pragma once

// What the bits mean as floating-point numbers: the texts shown on hovering over the float
// and word fields and given to screen readers as their descriptions. Lines end with "\n".

#include "logic/value/value_layout.h"

#include <cstdint>
#include <string>

namespace tallyvex {

// The float of `Format` whose IEEE 754 pattern is `bits`: its class, sign, biased and unbiased
// exponent, fraction field, exact decimal value, hexadecimal float form as C writes it,
// neighbours and the gap between neighbours (one ulp) as the format's float field writes numbers
// (the single's 15 digits, the double's shortest that read back), and for a NaN its payload and
// quiet bit.
template <typename Format> std::string FloatDetails(typename Format::Bits bits);

// The 16 bits of `word` read as an IEEE 754 half (binary16) and as bfloat16, each exactly.
std::string WordFloatDetails(std::uint16_t word);

} // namespace tallyvex
