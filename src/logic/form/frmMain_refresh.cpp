#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"

namespace tallyvex {

void FrmMain::Form_Load()
{
    DescribeBit(0);
    for (int i = 1; i <= TopBit; ++i) {
        chkBit.Load(i);
        lblBit.Load(i);
        chkBit(i).SetLeft(chkBit(i - 1).Left() - chkBit(0).Width());
        if (BoxGapBefore(i))
            chkBit(i).SetLeft(chkBit(i).Left() - BoxGapBetweenBytes * chkBit(0).Width());
        lblBit(i).SetLeft(chkBit(i).Left());
        chkBit(i).SetVisible(true);
        lblBit(i).SetVisible(true);
        lblBit(i).SetCaption(std::to_string(i));
        DescribeBit(i);
    }
    RecalcFromBits();
}

void FrmMain::RecalcFromBits()
{
    Recalculating = true;
    BitsToText();
    const DisplayMode mode = GetOption();
    BinToBytes(mode);
    BinToWords(mode);
    BinToLong(mode);
    BinToAscii();
    BinToFloat();
    Recalculating = false;
}

// The last selected button wins; with none selected the mode is hex.
DisplayMode FrmMain::GetOption() const
{
    DisplayMode mode = DisplayMode::Hex;
    for (const DisplayMode each : AllDisplayModes) {
        if (optDec(static_cast<int>(IndexOf(each))).Value())
            mode = each;
    }
    return mode;
}

void FrmMain::chkBit_Click(int)
{
    RecalcFromBits();
}

void FrmMain::optDec_Click(int)
{
    RecalcFromBits();
}

// A field that holds the focus is locked: refreshes leave its text as the user typed it.
void FrmMain::LockField(TextBox& field)
{
    field.SetTag("1");
    field.SetBackColor(FocusColour);
}

// Leaving a field unlocks it and rewrites it in canonical form.
void FrmMain::UnlockField(TextBox& field)
{
    field.SetTag("0");
    field.SetBackColor(FieldColour);
    RecalcFromBits();
}

void FrmMain::txtByte_GotFocus(int Index)
{
    LockField(txtByte(Index));
}
void FrmMain::txtByte_LostFocus(int Index)
{
    UnlockField(txtByte(Index));
}
void FrmMain::txtWord_GotFocus(int Index)
{
    LockField(txtWord(Index));
}
void FrmMain::txtWord_LostFocus(int Index)
{
    UnlockField(txtWord(Index));
}
void FrmMain::txtLong_GotFocus()
{
    LockField(txtLong);
}
void FrmMain::txtLong_LostFocus()
{
    UnlockField(txtLong);
}
void FrmMain::txtAscii_GotFocus()
{
    LockField(txtAscii);
}
void FrmMain::txtAscii_LostFocus()
{
    UnlockField(txtAscii);
}
void FrmMain::txtFloat_GotFocus()
{
    LockField(txtFloat);
}
void FrmMain::txtFloat_LostFocus()
{
    UnlockField(txtFloat);
}

// The bit text is never read back, and the window lets no edit into it; should a toolkit let
// one through, it is undone as soon as the user leaves the field: no view may disagree with the
// bits once the focus moves on.
void FrmMain::txtBits_LostFocus()
{
    RecalcFromBits();
}

} // namespace tallyvex
