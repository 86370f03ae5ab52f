#include "logic/details/bit_details.h"

#include "logic/value/value_layout.h"

#include <cstdint>

namespace tallyvex {

namespace {

// Two words are the high and the low one; more are counted from the low one.
std::string WordName(int word, int words)
{
    if (words == 2)
        return word == 1 ? "the high word" : "the low word";
    return "word " + std::to_string(word);
}

} // namespace

template <typename Format> std::string BitDetails(int bit)
{
    using Shape = ValueLayout<Format>;
    std::string text = "Bit " + std::to_string(bit) + "\n";
    text += "Weight: 2^" + std::to_string(bit) + " = " + std::to_string(std::uint64_t { 1 } << bit)
        + "\n";
    if (bit == Shape::topBit)
        text += "Float: the sign\n";
    else if (bit >= Format::fractionBits)
        text += "Float: exponent bit " + std::to_string(bit - Format::fractionBits) + "\n";
    else
        text += "Float: fraction bit " + std::to_string(bit) + "\n";
    text += "In byte " + std::to_string(bit / BitsPerByte) + " and "
        + WordName(bit / BitsPerWord, Shape::words) + "\n";
    return text;
}

template std::string BitDetails<Binary32>(int);

} // namespace tallyvex
