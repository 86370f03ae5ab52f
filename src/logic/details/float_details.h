#pragma once

// What the bits mean as floating-point numbers: the texts shown on hovering over the float
// and word fields and given to screen readers as their descriptions. Lines end with "\n".

#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <string>

namespace tallyvex {

// The float of `format` whose pattern is `pattern`: its class, sign, biased and unbiased
// exponent, fraction field, exact decimal value, hexadecimal float form as C writes it,
// neighbours and the gap between neighbours (one ulp) as the format's float field writes numbers
// (the single's 15 digits, the double's and every other format's shortest that read back), and
// for a NaN of an IEEE format its payload and quiet bit. Bits above the format's are ignored.
std::string FloatDetails(const FloatFormat& format, std::uint64_t pattern);

// The same for the format of `Format`.
template <typename Format> std::string FloatDetails(typename Format::Bits bits);

// The 16 bits of `word` read as an IEEE 754 half (binary16) and as bfloat16, each exactly.
std::string WordFloatDetails(std::uint16_t word);

// The 8 bits of `byte` read as the OCP 8-bit floats E4M3 and E5M2, each exactly.
std::string ByteFloatDetails(std::uint8_t byte);

} // namespace tallyvex
