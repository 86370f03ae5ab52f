#include "logic/details/bit_details.h"

#include "logic/value/value_layout.h"

#include <cstdint>

namespace tallyvex {

std::string BitDetails(int bit)
{
    std::string text = "Bit " + std::to_string(bit) + "\n";
    text += "Weight: 2^" + std::to_string(bit) + " = " + std::to_string(std::uint64_t { 1 } << bit)
        + "\n";
    if (bit == TopBit)
        text += "Float: the sign\n";
    else if (bit >= FractionBits)
        text += "Float: exponent bit " + std::to_string(bit - FractionBits) + "\n";
    else
        text += "Float: fraction bit " + std::to_string(bit) + "\n";
    text += "In byte " + std::to_string(bit / BitsPerByte) + " and the "
        + (bit >= FirstBitOfWord(1) ? "high" : "low") + " word\n";
    return text;
}

} // namespace tallyvex
