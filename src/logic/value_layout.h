#pragma once

// The layout of the 32-bit value: its bits, bytes and words, and how the bit text and the row
// of bit boxes group them. Bit k carries the weight 2^k.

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

} // namespace tallyvex
