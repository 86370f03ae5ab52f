/*
 * Gives the text box that shows a view. The bits, character, value and float fields come from
 * their owning pointers. The byte, word and dword fields come from their control arrays. A view
 * with an index the array lacks, or with a part outside the switch, gets null.
 */
#include "logic/form/frmMain_controls.h"

namespace tallyvex {

namespace {

TextBox* ElementOf(const ControlArray<TextBox>& fields, int Index)
{
    // Checking the index first means an index with no element gives null rather than an element.
    return fields.Exists(Index) ? &fields(Index) : nullptr;
}

} // namespace

TextBox* FrmMainControls::Field(View view) const
{
    switch (view.part) {
    case Part::Bits:
        return txtBits.get();
    case Part::Byte:
        return ElementOf(txtByte, view.index);
    case Part::Word:
        return ElementOf(txtWord, view.index);
    case Part::Dword:
        return ElementOf(txtDword, view.index);
    case Part::Ascii:
        return txtAscii.get();
    case Part::Value:
        return txtLong.get();
    case Part::Float:
        return txtFloat.get();
    }
    return nullptr;
}

} // namespace tallyvex
