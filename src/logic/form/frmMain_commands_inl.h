#pragma once

// The bit commands, compiled in frmMain.cpp.

#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"

#include <array>
#include <span>

namespace tallyvex {

namespace {

// Two bytes that change places, bit k of one with bit k of the other, k upward.
struct ByteExchange
{
    int a;
    int b;
};

constexpr ByteExchange BytesZeroAndOne[] = { { 0, 1 } };
constexpr ByteExchange BytesTwoAndThree[] = { { 2, 3 } };
constexpr ByteExchange BytesFourAndFive[] = { { 4, 5 } };
constexpr ByteExchange BytesSixAndSeven[] = { { 6, 7 } };
constexpr ByteExchange WordsZeroAndOne[] = { { 0, 2 }, { 1, 3 } };
constexpr ByteExchange WordsTwoAndThree[] = { { 4, 6 }, { 5, 7 } };
constexpr ByteExchange TheTwoHalves[] = { { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };
// Byte order 0-1-2-3 becomes 3-2-1-0, and 0-1-...-7 becomes 7-6-...-0.
constexpr ByteExchange ReverseEndian32[] = { { 0, 3 }, { 1, 2 } };
constexpr ByteExchange ReverseEndian64[] = { { 0, 7 }, { 1, 6 }, { 2, 5 }, { 3, 4 } };

using SwapButtonTable = std::span<const std::span<const ByteExchange>>;

// What each swap button does, by its Index, in the order of its exchanges: the pairs of bytes
// from the lowest, the pairs of words, the dwords, and the whole value's byte order.
constexpr std::array<std::span<const ByteExchange>, 4> SwapButtons32 { BytesZeroAndOne,
    BytesTwoAndThree, WordsZeroAndOne, ReverseEndian32 };
constexpr std::array<std::span<const ByteExchange>, 8> SwapButtons64 { BytesZeroAndOne,
    BytesTwoAndThree, BytesFourAndFive, BytesSixAndSeven, WordsZeroAndOne, WordsTwoAndThree,
    TheTwoHalves, ReverseEndian64 };

template <typename L> constexpr SwapButtonTable SwapButtons()
{
    if constexpr (L::bits == Layout32::bits)
        return SwapButtons32;
    else if constexpr (L::bits == Layout64::bits)
        return SwapButtons64;
    else
        static_assert(L::bits == Layout64::bits, "a layout with a window needs its swap buttons");
}

} // namespace

// Each command only writes bit boxes: every bit that changes refreshes all views by itself.

template <typename L> void FrmMainOf<L>::cmdSet_Click()
{
    for (int i = 0; i <= L::topBit; ++i)
        chkBit(i).SetValue(1);
}

template <typename L> void FrmMainOf<L>::cmdClr_Click()
{
    for (int i = 0; i <= L::topBit; ++i)
        chkBit(i).SetValue(0);
}

template <typename L> void FrmMainOf<L>::cmdInvert_Click()
{
    for (int i = 0; i <= L::topBit; ++i)
        chkBit(i).SetValue(chkBit(i).Value() == 1 ? 0 : 1);
}

// A logical shift right by one: bit 0 is lost and a 0 comes in at the top.
template <typename L> void FrmMainOf<L>::cmdRshift_Click()
{
    for (int i = 0; i < L::topBit; ++i)
        chkBit(i).SetValue(chkBit(i + 1).Value());
    chkBit(L::topBit).SetValue(0);
}

// A logical shift left by one: the top bit is lost and a 0 comes in at the bottom.
template <typename L> void FrmMainOf<L>::cmdLshift_Click()
{
    for (int i = L::topBit; i >= 1; --i)
        chkBit(i).SetValue(chkBit(i - 1).Value());
    chkBit(0).SetValue(0);
}

template <typename L> void FrmMainOf<L>::SwapBits(int a, int b)
{
    const int valueOfA = chkBit(a).Value();
    const int valueOfB = chkBit(b).Value();
    chkBit(a).SetValue(valueOfB);
    chkBit(b).SetValue(valueOfA);
}

template <typename L> void FrmMainOf<L>::cmdSwap_Click(int Index)
{
    constexpr SwapButtonTable swapButtons = SwapButtons<L>();
    if (Index >= 0 && Index < static_cast<int>(swapButtons.size())) {
        for (const ByteExchange bytes : swapButtons[static_cast<std::size_t>(Index)]) {
            for (int k = 0; k < BitsPerByte; ++k)
                SwapBits(FirstBitOfByte(bytes.a) + k, FirstBitOfByte(bytes.b) + k);
        }
    }
    txtBits.SetFocus();
}

// NaN (every bit set), minus infinity and plus infinity.
template <typename L> void FrmMainOf<L>::cmdFloats_Click(int Index)
{
    static constexpr Value Patterns[]
        = { ~Value { 0 }, Format::signBit | Format::infinity, Format::infinity };
    if (Index < 0 || Index >= static_cast<int>(std::size(Patterns)))
        return;
    WriteBits(0, L::bits, Patterns[Index]);
    txtBits.SetFocus();
}

} // namespace tallyvex
