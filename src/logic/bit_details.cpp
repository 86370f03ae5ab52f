/*
 * Describes one bit of a 32-bit value: its weight, its role in an IEEE single, and its byte and
 * 16-bit word; for example, bit 30 gives "exponent bit 7", byte 3, high word.
 */
#include "bit_details.h"

#include <cstdint>

namespace tallyvex {

std::string BitDetails(int bit)
{
    std::string text = "Bit " + std::to_string(bit) + "\n";
    text += "Weight: 2^" + std::to_string(bit) + " = " + std::to_string(std::uint64_t { 1 } << bit)
        + "\n";
    if (bit == 31)
        text += "Float: the sign\n";
    else if (bit >= 23)
        text += "Float: exponent bit " + std::to_string(bit - 23) + "\n";
    else
        text += "Float: fraction bit " + std::to_string(bit) + "\n";
    text += "In byte " + std::to_string(bit / 8) + " and the " + (bit >= 16 ? "high" : "low")
        + " word\n";
    return text;
}

} // namespace tallyvex
