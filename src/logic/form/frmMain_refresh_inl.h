#pragma once

// The refresh cycle and the fields' lock, compiled in frmMain.cpp.

#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"

namespace tallyvex {

namespace {

// The edit lock lives in the field's Tag, "1" while it holds the focus; "0", or empty before
// it first had the focus, leaves it free.
bool IsLocked(const TextBox& field)
{
    return field.Tag() == "1";
}

} // namespace

template <typename L> typename FrmMainOf<L>::Value FrmMainOf<L>::BitsValue() const
{
    Value value = 0;
    for (int k = 0; k < L::bits; ++k) {
        if (chkBit(k).Value() == 1)
            value |= Value { 1 } << k;
    }
    return value;
}

// The last selected button wins; with none selected the mode is hex.
template <typename L> DisplayMode FrmMainOf<L>::GetOption() const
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
template <typename L> void FrmMainOf<L>::RecalcFromBits()
{
    Recalculating = true;
    const Value value = BitsValue();
    const DisplayMode mode = GetOption();
    BitsToText(value, mode);
    BinToBytes(value, mode);
    BinToWords(value, mode);
    BinToDwords(value, mode);
    BinToLong(value, mode);
    BinToAscii(value, mode);
    BinToFloat(value, mode);
    Recalculating = false;
    // Within a write of the procedures' own, the result follows once it ends (EndWrite).
    if (WritingBits == 0 && !ExpressionText.empty())
        ShowExpressionResult();
}

// A locked field keeps its text as the user typed it, and costs no formatting.
template <typename L>
void FrmMainOf<L>::ShowView(TextBox& field, Value value, View view, DisplayMode tDec)
{
    if (!IsLocked(field) || RewritingLocked)
        field.SetText(ViewCodes<L>(value, view, tDec));
}

// The bit text is never locked: it takes no edits.
template <typename L> void FrmMainOf<L>::BitsToText(Value value, DisplayMode tDec)
{
    txtBits.SetText(ViewCodes<L>(value, BitsView, tDec));
}

template <typename L> void FrmMainOf<L>::BinToBytes(Value value, DisplayMode tDec)
{
    for (int i = 0; i < L::bytes; ++i)
        ShowView(txtByte(i), value, ByteView(i), tDec);
}

template <typename L> void FrmMainOf<L>::BinToWords(Value value, DisplayMode tDec)
{
    for (int i = 0; i < L::words; ++i)
        ShowView(txtWord(i), value, WordView(i), tDec);
}

// The high and low 32 bits of a wider value each have a field of their own.
template <typename L> void FrmMainOf<L>::BinToDwords(Value value, DisplayMode tDec)
{
    for (int i = 0; i < L::dwords; ++i)
        ShowView(txtDword(i), value, DwordView(i), tDec);
}

template <typename L> void FrmMainOf<L>::BinToLong(Value value, DisplayMode tDec)
{
    ShowView(txtLong, value, ValueView, tDec);
}

template <typename L> void FrmMainOf<L>::BinToAscii(Value value, DisplayMode tDec)
{
    ShowView(txtAscii, value, AsciiView, tDec);
}

template <typename L> void FrmMainOf<L>::BinToFloat(Value value, DisplayMode tDec)
{
    ShowView(txtFloat, value, FloatView, tDec);
}

// Only a box the user clicks is a step of its own; the procedures' writes belong to theirs.
template <typename L> void FrmMainOf<L>::chkBit_Click(int Index)
{
    RecalcFromBits();
    if (WritingBits == 0)
        RecordStep("Bit " + std::to_string(Index));
}

template <typename L> void FrmMainOf<L>::optDec_Click(int)
{
    RecalcFromBits();
}

// A field that holds the focus is locked: refreshes leave its text as the user typed it.
template <typename L> void FrmMainOf<L>::LockField(TextBox& field, View view)
{
    EditedField = &field;
    EditedView = view;
    field.SetTag("1");
    field.SetBackColor(FocusColour);
}

// Leaving a field ends its edit as one step, unlocks it and rewrites it in canonical form.
template <typename L> void FrmMainOf<L>::UnlockField(TextBox& field)
{
    EndEdit();
    EditedField = nullptr;
    field.SetTag("0");
    field.SetBackColor(FieldColour);
    RecalcFromBits();
}

// The focus handlers of every field: txtByte_GotFocus, txtWord_GotFocus, txtDword_GotFocus,
// txtLong_GotFocus, txtAscii_GotFocus and txtFloat_GotFocus lock the field. The bit text takes no
// edits, so nothing locks it.
template <typename L> void FrmMainOf<L>::Field_GotFocus(View view)
{
    if (view.part != Part::Bits)
        LockField(FieldOf(view), view);
}

// txtByte_LostFocus and the others unlock the field. The bit text is never read back, and the
// window lets no edit into it; should a toolkit let one through, txtBits_LostFocus undoes it: no
// view may disagree with the bits once the focus moves on.
template <typename L> void FrmMainOf<L>::Field_LostFocus(View view)
{
    if (view.part == Part::Bits)
        RecalcFromBits();
    else
        UnlockField(FieldOf(view));
}

} // namespace tallyvex
