#pragma once

// The controls of the main window that the form's procedures address, by their design names.

#include "logic/contract/control_array.h"
#include "logic/contract/controls.h"
#include "logic/value/value_views.h"

namespace tallyvex {

struct FrmMainControls
{
    // The text box that shows `view`: txtBits, txtByte(i), txtWord(i), txtDword(i), txtLong,
    // txtAscii or txtFloat; null where the window has none.
    TextBox* Field(View view) const;

    ControlArray<CheckBox> chkBit { { "chkBit", "Bit " } };
    ControlArray<Label> lblBit { { "lblBit", "" } };
    std::unique_ptr<TextBox> txtBits;
    ControlArray<TextBox> txtByte;
    ControlArray<TextBox> txtWord;
    // The high and low 32 bits of a 64-bit value (High32, Low32); the 32-bit window has none.
    ControlArray<TextBox> txtDword;
    std::unique_ptr<TextBox> txtLong;
    std::unique_ptr<TextBox> txtAscii;
    std::unique_ptr<TextBox> txtFloat;
    ControlArray<OptionButton> optDec;
    std::unique_ptr<CommandButton> cmdInvert;
    std::unique_ptr<CommandButton> cmdSet;
    std::unique_ptr<CommandButton> cmdClr;
    std::unique_ptr<CommandButton> cmdLshift;
    std::unique_ptr<CommandButton> cmdRshift;
    ControlArray<CommandButton> cmdSwap;
    ControlArray<CommandButton> cmdFloats;
    // The line of expressions below the design's controls.
    std::unique_ptr<ExpressionBox> txtExpression;

    // The form's load event, raised once before the window is first shown.
    Event<> Load;
    // The undo and redo keys anywhere in the window that no text box takes them.
    Event<> UndoValue;
    Event<> RedoValue;
};

// Inline: every key typed into a field asks for it.
inline TextBox* FrmMainControls::Field(View view) const
{
    const auto element = [&view](const ControlArray<TextBox>& fields) {
        return fields.Exists(view.index) ? &fields(view.index) : nullptr;
    };
    switch (view.part) {
    case Part::Bits:
        return txtBits.get();
    case Part::Byte:
        return element(txtByte);
    case Part::Word:
        return element(txtWord);
    case Part::Dword:
        return element(txtDword);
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
