#include "logic/details/bit_details.h"

#include "logic/value/format_names.h"
#include "logic/value/value_layout.h"

#include <cstdint>
#include <string_view>

namespace tallyvex {

namespace {

// Two words are the high and the low one; more are counted from the low one.
std::string WordName(int word, int words)
{
    if (words == 2)
        return word == 1 ? "the high word" : "the low word";
    return "word " + std::to_string(word);
}

// Where the value has high and low 32 bits, the dword that holds the bit.
std::string DwordName(int bit, int bits)
{
    if (bits <= BitsPerDword)
        return {};
    return bit >= BitsPerDword ? "the high 32 bits" : "the low 32 bits";
}

} // namespace

template <typename Format> std::string BitDetails(int bit)
{
    using Shape = ValueLayout<Format>;
    std::string text = "Bit " + std::to_string(bit) + "\n";
    text += "Weight: 2^" + std::to_string(bit) + " = " + std::to_string(std::uint64_t { 1 } << bit)
        + "\n";
    // The role line calls the number the bits make by the float view's name for it.
    text += std::string(FormatNames<Format>.caption) + ": ";
    if (bit == Shape::topBit)
        text += "the sign\n";
    else if (bit >= Format::fractionBits)
        text += "exponent bit " + std::to_string(bit - Format::fractionBits) + "\n";
    else
        text += "fraction bit " + std::to_string(bit) + "\n";
    text += "In byte " + std::to_string(bit / BitsPerByte);
    const std::string word = WordName(bit / BitsPerWord, Shape::words);
    const std::string dword = DwordName(bit, Shape::bits);
    text += dword.empty() ? " and " + word : ", " + word + " and " + dword;
    return text + "\n";
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_BIT_DETAILS(L) template std::string BitDetails<L::Format>(int);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_BIT_DETAILS)
#undef TALLYVEX_INSTANTIATE_BIT_DETAILS

} // namespace tallyvex
