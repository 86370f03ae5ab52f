#include "display_mode.h"
#include "field_readers.h"
#include "frmMain.h"

namespace tallyvex {

// Each command only writes bit boxes: every bit that changes refreshes all views by itself.

void FrmMain::cmdSet_Click()
{
    for (int i = 0; i <= 31; ++i)
        chkBit(i).SetValue(1);
}

void FrmMain::cmdClr_Click()
{
    for (int i = 0; i <= 31; ++i)
        chkBit(i).SetValue(0);
}

void FrmMain::cmdInvert_Click()
{
    for (int i = 0; i <= 31; ++i)
        chkBit(i).SetValue(chkBit(i).Value() == 1 ? 0 : 1);
}

// A logical shift right by one: bit 0 is lost and a 0 comes in at the top.
void FrmMain::cmdRshift_Click()
{
    for (int i = 0; i <= 30; ++i)
        chkBit(i).SetValue(chkBit(i + 1).Value());
    chkBit(31).SetValue(0);
}

// A logical shift left by one: bit 31 is lost and a 0 comes in at the bottom.
void FrmMain::cmdLshift_Click()
{
    for (int i = 31; i >= 1; --i)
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
    switch (Index) {
    case 0: // bytes 0 and 1
        for (int i = 0; i <= 7; ++i)
            SwapBits(i, i + 8);
        break;
    case 1: // bytes 2 and 3
        for (int i = 16; i <= 23; ++i)
            SwapBits(i, i + 8);
        break;
    case 2: // the two words
        for (int i = 0; i <= 15; ++i)
            SwapBits(i, i + 16);
        break;
    case 3: // byte order 0-1-2-3 becomes 3-2-1-0
        for (int i = 0; i <= 7; ++i)
            SwapBits(i, i + 24);
        for (int i = 8; i <= 15; ++i)
            SwapBits(i, i + 8);
        break;
    default:
        break;
    }
    txtBits.SetFocus();
}

// NaN, minus infinity and plus infinity, as single-precision patterns.
void FrmMain::cmdFloats_Click(int Index)
{
    static constexpr const char* Patterns[] = { "FFFFFFFF", "FF800000", "7F800000" };
    if (Index < 0 || Index > 2)
        return;
    LongToBin(StringTotLong(ModeHex, Patterns[Index]));
    txtBits.SetFocus();
}

} // namespace tallyvex
