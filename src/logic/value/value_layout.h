#pragma once

// The layout of the 32-bit value: its bits, bytes and words, and how the bit text and the row
// of bit boxes group them. Bit k carries the weight 2^k.

#include <cstdint>

namespace tallyvex {

inline constexpr int BitsPerValue = 32;
inline constexpr int TopBit = BitsPerValue - 1;
inline constexpr int BitsPerByte = 8;
inline constexpr int BitsPerWord = 16;
inline constexpr int BytesPerValue = BitsPerValue / BitsPerByte;
inline constexpr int WordsPerValue = BitsPerValue / BitsPerWord;

// Byte i is bits 8i to 8i+7 and word i bits 16i to 16i+15 (word 0 the low word), the first
// bit the least significant.
constexpr int FirstBitOfByte(int tByteNum)
{
    return BitsPerByte * tByteNum;
}
constexpr int FirstBitOfWord(int tWordNum)
{
    return BitsPerWord * tWordNum;
}

// The bit text writes bit 31 first, a "." between the two halves of each byte and eleven
// spaces between bytes.
inline constexpr int BitsPerTextGroup = 4;
inline constexpr char BitTextGroupMark = '.';
inline constexpr int BitTextByteGap = 11;
constexpr bool BitTextMarkBefore(int bit)
{
    return bit % BitsPerByte == BitsPerTextGroup - 1;
}
constexpr bool BitTextGapBefore(int bit)
{
    return bit != TopBit && bit % BitsPerByte == BitsPerByte - 1;
}

// The row of bit boxes: bit 31 leftmost, and between bytes a gap of this many boxes.
inline constexpr int BoxGapBetweenBytes = 1;
constexpr bool BoxGapBefore(int bit)
{
    return bit != 0 && bit % BitsPerByte == 0;
}

// The value read as an IEEE 754 single: the sign at the top bit, then the biased exponent,
// then the fraction.
inline constexpr int FractionBits = 23;
inline constexpr std::uint32_t FractionMask = (std::uint32_t { 1 } << FractionBits) - 1;
inline constexpr std::uint32_t ExponentAllOnes = 0xFF; // infinities and NaNs
inline constexpr int ExponentBias = 127;

struct SingleFields
{
    bool negative;
    std::uint32_t biased; // the exponent field
    std::uint32_t fraction;
};

constexpr SingleFields FieldsOfSingle(std::uint32_t bits)
{
    return { (bits >> TopBit) != 0, bits >> FractionBits & ExponentAllOnes, bits & FractionMask };
}

// The power of two that the fraction's last bit weighs; subnormals share the exponent of the
// smallest normals.
constexpr int LastFractionBitPower(std::uint32_t biased)
{
    return (biased == 0 ? 1 : static_cast<int>(biased)) - ExponentBias - FractionBits;
}

} // namespace tallyvex
