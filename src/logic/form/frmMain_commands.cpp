#include "logic/form/frmMain.h"
#include "logic/reading/field_readers.h"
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
constexpr ByteExchange TheTwoWords[] = { { 0, 2 }, { 1, 3 } };
// Byte order 0-1-2-3 becomes 3-2-1-0.
constexpr ByteExchange ReverseEndian[] = { { 0, 3 }, { 1, 2 } };

// What each swap button does, by its Index, in the order of its exchanges.
constexpr std::array<std::span<const ByteExchange>, 4> SwapButtons { BytesZeroAndOne,
    BytesTwoAndThree, TheTwoWords, ReverseEndian };

} // namespace

// Each command only writes bit boxes: every bit that changes refreshes all views by itself.

void FrmMain::cmdSet_Click()
{
    for (int i = 0; i <= TopBit; ++i)
        chkBit(i).SetValue(1);
}

void FrmMain::cmdClr_Click()
{
    for (int i = 0; i <= TopBit; ++i)
        chkBit(i).SetValue(0);
}

void FrmMain::cmdInvert_Click()
{
    for (int i = 0; i <= TopBit; ++i)
        chkBit(i).SetValue(chkBit(i).Value() == 1 ? 0 : 1);
}

// A logical shift right by one: bit 0 is lost and a 0 comes in at the top.
void FrmMain::cmdRshift_Click()
{
    for (int i = 0; i < TopBit; ++i)
        chkBit(i).SetValue(chkBit(i + 1).Value());
    chkBit(TopBit).SetValue(0);
}

// A logical shift left by one: bit 31 is lost and a 0 comes in at the bottom.
void FrmMain::cmdLshift_Click()
{
    for (int i = TopBit; i >= 1; --i)
        chkBit(i).SetValue(chkBit(i - 1).Value());
    chkBit(0).SetValue(0);
}

void FrmMain::SwapBits(int a, int b)
{
    const int valueOfA = chkBit(a).Value();
    const int valueOfB = chkBit(b).Value();
    chkBit(a).SetValue(valueOfB);
    chkBit(b).SetValue(valueOfA);
}

void FrmMain::cmdSwap_Click(int Index)
{
    if (Index >= 0 && Index < static_cast<int>(SwapButtons.size())) {
        for (const ByteExchange bytes : SwapButtons[static_cast<std::size_t>(Index)]) {
            for (int k = 0; k < BitsPerByte; ++k)
                SwapBits(FirstBitOfByte(bytes.a) + k, FirstBitOfByte(bytes.b) + k);
        }
    }
    txtBits.SetFocus();
}

// NaN, minus infinity and plus infinity, as single-precision patterns.
void FrmMain::cmdFloats_Click(int Index)
{
    static constexpr const char* Patterns[] = { "FFFFFFFF", "FF800000", "7F800000" };
    if (Index < 0 || Index >= static_cast<int>(std::size(Patterns)))
        return;
    LongToBin(StringTotLong(DisplayMode::Hex, Patterns[Index]));
    txtBits.SetFocus();
}

} // namespace tallyvex
