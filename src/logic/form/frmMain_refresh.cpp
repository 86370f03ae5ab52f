#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"

namespace tallyvex {

namespace {

bool IsLocked(const TextBox& field)
{
    return field.Tag() == "1";
}

} // namespace

ValueBits FrmMain::BitsValue() const
{
    ValueBits value = 0;
    for (int k = 0; k < BitsPerValue; ++k) {
        if (chkBit(k).Value() == 1)
            value |= ValueBits { 1 } << k;
    }
    return value;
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

// The bits are read once: nothing a refresh does writes them. While it runs, Recalculating
// makes every Change return at once, so the texts it writes never flow back into the bits.
void FrmMain::RecalcFromBits()
{
    Recalculating = true;
    const ValueBits value = BitsValue();
    const DisplayMode mode = GetOption();
    BitsToText(value, mode);
    BinToBytes(value, mode);
    BinToWords(value, mode);
    BinToLong(value, mode);
    BinToAscii(value, mode);
    BinToFloat(value, mode);
    Recalculating = false;
}

// A locked field keeps its text as the user typed it, and costs no formatting.
void FrmMain::ShowView(TextBox& field, ValueBits value, View view, DisplayMode tDec)
{
    if (!IsLocked(field))
        field.SetText(ViewCodes(value, view, tDec));
}

// The bit text is never locked: it takes no edits.
void FrmMain::BitsToText(ValueBits value, DisplayMode tDec)
{
    txtBits.SetText(ViewCodes(value, BitsView, tDec));
}

void FrmMain::BinToBytes(ValueBits value, DisplayMode tDec)
{
    for (int i = 0; i < BytesPerValue; ++i)
        ShowView(txtByte(i), value, ByteView(i), tDec);
}

void FrmMain::BinToWords(ValueBits value, DisplayMode tDec)
{
    for (int i = 0; i < WordsPerValue; ++i)
        ShowView(txtWord(i), value, WordView(i), tDec);
}

void FrmMain::BinToLong(ValueBits value, DisplayMode tDec)
{
    ShowView(txtLong, value, ValueView, tDec);
}

void FrmMain::BinToAscii(ValueBits value, DisplayMode tDec)
{
    ShowView(txtAscii, value, AsciiView, tDec);
}

void FrmMain::BinToFloat(ValueBits value, DisplayMode tDec)
{
    ShowView(txtFloat, value, FloatView, tDec);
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
