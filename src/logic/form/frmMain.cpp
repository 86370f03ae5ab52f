// The form's procedures are compiled here, in one unit: the files included below define the
// members of each part of them, and the end of this file instantiates the whole class for every
// layout of the list, so that a layout added to it needs no line here, and no member can be left
// out of one. (An explicit instantiation makes only the members defined before it.)
#include "logic/form/frmMain.h"

#include "logic/details/bit_details.h"
#include "logic/expression/expression_evaluator.h"
#include "logic/form/frmMain_commands_inl.h"
#include "logic/form/frmMain_details_and_clipboard_inl.h"
#include "logic/form/frmMain_expression_inl.h"
#include "logic/form/frmMain_history_inl.h"
#include "logic/form/frmMain_keys_inl.h"
#include "logic/form/frmMain_refresh_inl.h"
#include "logic/form/frmMain_writers_inl.h"
#include "logic/value/value_layout.h"

#include <iterator>

namespace tallyvex {

template <typename L>
FrmMainOf<L>::FrmMainOf(FrmMainControls& controls)
    : form_(controls)
    , chkBit(controls.chkBit)
    , lblBit(controls.lblBit)
    , txtBits(*controls.txtBits)
    , txtByte(controls.txtByte)
    , txtWord(controls.txtWord)
    , txtDword(controls.txtDword)
    , txtLong(*controls.txtLong)
    , txtAscii(*controls.txtAscii)
    , txtFloat(*controls.txtFloat)
    , optDec(controls.optDec)
    , txtExpression(*controls.txtExpression)
{
    ConnectEvents();
}

// Which handler each event of the window calls.
template <typename L> void FrmMainOf<L>::ConnectEvents()
{
    form_.Load = [this] { Form_Load(); };
    chkBit.Click = [this](int Index) { chkBit_Click(Index); };
    optDec.Click = [this](int Index) { optDec_Click(Index); };

    for (const ViewTraits& traits : ViewTableOf<L>) {
        if (traits.hasField)
            ConnectField(traits.view);
    }

    txtExpression.Change = [this] { txtExpression_Change(); };
    txtExpression.KeyDown = [this](KeyCode& key) { txtExpression_KeyDown(key); };
    txtExpression.Refused = [this] { txtExpression_Refused(); };

    // Each command is one step, named as its button is captioned.
    form_.cmdSet->Click = [this] { AsOneStep("Set", [this] { cmdSet_Click(); }); };
    form_.cmdClr->Click = [this] { AsOneStep("Clear", [this] { cmdClr_Click(); }); };
    form_.cmdInvert->Click = [this] { AsOneStep("Invert", [this] { cmdInvert_Click(); }); };
    form_.cmdRshift->Click = [this] { AsOneStep("Shift right", [this] { cmdRshift_Click(); }); };
    form_.cmdLshift->Click = [this] { AsOneStep("Shift left", [this] { cmdLshift_Click(); }); };
    form_.cmdSwap.Click
        = [this](int Index) { AsOneStep("Swap", [this, Index] { cmdSwap_Click(Index); }); };
    form_.cmdFloats.Click = [this](int Index) {
        static constexpr const char* Captions[] = { "NAN", "- INF", "+ INF" };
        const bool known = Index >= 0 && Index < static_cast<int>(std::size(Captions));
        AsOneStep(known ? Captions[Index] : "", [this, Index] { cmdFloats_Click(Index); });
    };

    // Undo and redo of the value are the same from every field and from the window.
    form_.UndoValue = [this] { UndoValue(); };
    form_.RedoValue = [this] { RedoValue(); };
    txtExpression.UndoValue = [this] { UndoValue(); };
    txtExpression.RedoValue = [this] { RedoValue(); };
}

// The field's own events are set, not those of its control array: the handlers are told the
// view, which says which element it is, so no view needs a handler of its own, nor a view
// that a window adds to its fields while it runs. A view whose field the window lacks has no
// events to take.
template <typename L> void FrmMainOf<L>::ConnectField(View view)
{
    TextBox* field = form_.Field(view);
    if (!field)
        return;
    field->GotFocus = [this, view] { Field_GotFocus(view); };
    field->LostFocus = [this, view] { Field_LostFocus(view); };
    field->Change = [this, view] { Field_Change(view); };
    field->KeyPress = [this, view](std::int16_t& KeyAscii) { Field_KeyPress(view, KeyAscii); };
    field->Details = [this, view](std::string& Text) { Field_Details(view, Text); };
    field->CopyLiteral = [this, view](std::string& Text) { Field_CopyLiteral(view, Text); };
    field->CopyViews = [this](std::string& Text) { CopyAllViews(Text); };
    field->Paste = [this, view](PastedText& Pasted) { Field_Paste(view, Pasted); };
    field->UndoValue = [this] { UndoValue(); };
    field->RedoValue = [this] { RedoValue(); };
}

template <typename L> int FrmMainOf<L>::FirstBitOf(View view)
{
    switch (view.part) {
    case Part::Byte:
        return FirstBitOfByte(view.index);
    case Part::Word:
        return FirstBitOfWord(view.index);
    case Part::Dword:
        return BitsPerDword * view.index;
    case Part::Bits:
    case Part::Ascii:
    case Part::Value:
    case Part::Float:
        break;
    }
    return 0;
}

template <typename L> int FrmMainOf<L>::WidthOf(View view)
{
    switch (view.part) {
    case Part::Byte:
        return BitsPerByte;
    case Part::Word:
        return BitsPerWord;
    case Part::Dword:
        return BitsPerDword;
    case Part::Bits:
    case Part::Ascii:
    case Part::Value:
    case Part::Float:
        break;
    }
    return L::bits;
}

// The window holds bit 0's box and number; the others are made here as copies of them, each
// further left, with a gap between bytes. A window with a second row of boxes holds the first
// box and number of that row too.
template <typename L> void FrmMainOf<L>::Form_Load()
{
    DescribeBit(0);
    for (int i = 1; i <= L::topBit; ++i) {
        if (!chkBit.Exists(i)) {
            chkBit.Load(i);
            lblBit.Load(i);
            chkBit(i).SetLeft(chkBit(i - 1).Left() - chkBit(0).Width());
            if (BoxGapBefore(i))
                chkBit(i).SetLeft(chkBit(i).Left() - BoxGapBetweenBytes * chkBit(0).Width());
            lblBit(i).SetLeft(chkBit(i).Left());
        }
        chkBit(i).SetVisible(true);
        lblBit(i).SetVisible(true);
        lblBit(i).SetCaption(std::to_string(i));
        DescribeBit(i);
    }
    txtExpression.SetMaxLength(LongestExpression);
    RecalcFromBits();
    Settled = BitsValue();
}

// Each bit's meaning never changes, so its box and number carry it from the start.
template <typename L> void FrmMainOf<L>::DescribeBit(int Index)
{
    const std::string details = BitDetails<Format>(Index);
    chkBit(Index).SetToolTipText(details);
    lblBit(Index).SetToolTipText(details);
}

// Every layout of the list, each once and whole: the members of the files above too.
#define TALLYVEX_INSTANTIATE_FORM(L) template class FrmMainOf<L>;
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_FORM)
#undef TALLYVEX_INSTANTIATE_FORM

} // namespace tallyvex
