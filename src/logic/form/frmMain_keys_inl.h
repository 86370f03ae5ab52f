#pragma once

// The keys each field admits, compiled in frmMain.cpp.

#include "logic/contract/key_codes.h"
#include "logic/form/frmMain.h"
#include "logic/reading/field_readers.h"
#include "logic/value/value_layout.h"

namespace tallyvex {

namespace {

bool IsFull(const TextBox& field, int maxLength)
{
    // Only a pasted text can be longer; it must not block typing.
    return static_cast<int>(field.Text().size()) == maxLength && field.SelLength() == 0;
}

} // namespace

// Enter commits the field: its text is read back into the bits, and every view is rewritten
// from them, this field too, in canonical form. A text that is still the one the refresh wrote
// already stands for the bits, so it is not read back: the float text of negative zero, or of a
// NaN with a payload, would read back as other bits. The field keeps the focus, so it is
// locked again, with the caret at its end; the Enter itself is discarded.
template <typename L> void FrmMainOf<L>::CommitOnEnter(View view, std::int16_t& KeyAscii)
{
    if (KeyAscii != Enter)
        return;
    TextBox& field = FieldOf(view);
    field.SetTag("0");
    if (field.Text() != ViewCodes<L>(BitsValue(), view, GetOption()))
        Field_Change(view);
    EndEdit();
    RecalcFromBits();
    field.SetTag("1");
    field.SetSelStart(static_cast<int>(field.Text().size()));
    KeyAscii = 0;
}

template <typename L>
void FrmMainOf<L>::FilterNumberKey(const TextBox& field, int bits, std::int16_t& KeyAscii)
{
    if (KeyAscii == Backspace)
        return;
    const DisplayMode mode = GetOption();
    if (IsFull(field, FieldLengthIn(TraitsOf(mode), bits))) {
        KeyAscii = 0;
        return;
    }
    KeyAscii = FilterKey(KeyAscii, KeysOf(mode));
}

// The KeyPress of every field: txtByte_KeyPress, txtWord_KeyPress, txtDword_KeyPress and
// txtLong_KeyPress admit the mode's digits up to the field's length, txtAscii_KeyPress any
// character up to one for each byte, txtFloat_KeyPress a number's characters at any length; and
// each commits its field on Enter.
template <typename L> void FrmMainOf<L>::Field_KeyPress(View view, std::int16_t& KeyAscii)
{
    switch (view.part) {
    case Part::Bits:
        // txtBits_KeyPress: the bit text is never read back; the bit boxes are where bits are
        // set.
        KeyAscii = 0;
        return;
    case Part::Byte:
    case Part::Word:
    case Part::Dword:
    case Part::Value:
        CommitOnEnter(view, KeyAscii);
        FilterNumberKey(FieldOf(view), WidthOf(view), KeyAscii);
        return;
    case Part::Ascii:
        CommitOnEnter(view, KeyAscii);
        if (KeyAscii != Backspace && IsFull(txtAscii, L::bytes))
            KeyAscii = 0;
        return;
    case Part::Float:
        CommitOnEnter(view, KeyAscii);
        if (KeyAscii != Backspace)
            KeyAscii = FilterKey(KeyAscii, FloatFieldKeys);
        return;
    }
}

} // namespace tallyvex
