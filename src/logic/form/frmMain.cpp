#include "logic/form/frmMain.h"

#include "logic/details/bit_details.h"
#include "logic/expression/expression_evaluator.h"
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

    txtByte.GotFocus = [this](int Index) { txtByte_GotFocus(Index); };
    txtByte.LostFocus = [this](int Index) { txtByte_LostFocus(Index); };
    txtWord.GotFocus = [this](int Index) { txtWord_GotFocus(Index); };
    txtWord.LostFocus = [this](int Index) { txtWord_LostFocus(Index); };
    txtDword.GotFocus = [this](int Index) { txtDword_GotFocus(Index); };
    txtDword.LostFocus = [this](int Index) { txtDword_LostFocus(Index); };
    txtLong.GotFocus = [this] { txtLong_GotFocus(); };
    txtLong.LostFocus = [this] { txtLong_LostFocus(); };
    txtAscii.GotFocus = [this] { txtAscii_GotFocus(); };
    txtAscii.LostFocus = [this] { txtAscii_LostFocus(); };
    txtFloat.GotFocus = [this] { txtFloat_GotFocus(); };
    txtFloat.LostFocus = [this] { txtFloat_LostFocus(); };
    txtBits.LostFocus = [this] { txtBits_LostFocus(); };

    txtByte.Change = [this](int Index) { txtByte_Change(Index); };
    txtWord.Change = [this](int Index) { txtWord_Change(Index); };
    txtDword.Change = [this](int Index) { txtDword_Change(Index); };
    txtLong.Change = [this] { txtlong_Change(); };
    txtAscii.Change = [this] { txtAscii_Change(); };
    txtFloat.Change = [this] { txtFloat_Change(); };

    txtByte.KeyPress
        = [this](int Index, std::int16_t& KeyAscii) { txtByte_KeyPress(Index, KeyAscii); };
    txtWord.KeyPress
        = [this](int Index, std::int16_t& KeyAscii) { txtWord_KeyPress(Index, KeyAscii); };
    txtDword.KeyPress
        = [this](int Index, std::int16_t& KeyAscii) { txtDword_KeyPress(Index, KeyAscii); };
    txtLong.KeyPress = [this](std::int16_t& KeyAscii) { txtLong_KeyPress(KeyAscii); };
    txtAscii.KeyPress = [this](std::int16_t& KeyAscii) { txtAscii_KeyPress(KeyAscii); };
    txtFloat.KeyPress = [this](std::int16_t& KeyAscii) { txtFloat_KeyPress(KeyAscii); };
    txtBits.KeyPress = [this](std::int16_t& KeyAscii) { txtBits_KeyPress(KeyAscii); };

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

    // The texts these build are built only when asked for, never in a refresh: hovering and
    // screen readers ask for the details, copying and pasting run the rest.
    txtByte.Details = [this](int Index, std::string& Text) { txtByte_Details(Index, Text); };
    txtWord.Details = [this](int Index, std::string& Text) { txtWord_Details(Index, Text); };
    txtDword.Details = [this](int Index, std::string& Text) { txtDword_Details(Index, Text); };
    txtLong.Details = [this](std::string& Text) { txtLong_Details(Text); };
    txtAscii.Details = [this](std::string& Text) { txtAscii_Details(Text); };
    txtFloat.Details = [this](std::string& Text) { txtFloat_Details(Text); };

    txtBits.CopyLiteral = [this](std::string& Text) { txtBits_CopyLiteral(Text); };
    txtByte.CopyLiteral
        = [this](int Index, std::string& Text) { txtByte_CopyLiteral(Index, Text); };
    txtWord.CopyLiteral
        = [this](int Index, std::string& Text) { txtWord_CopyLiteral(Index, Text); };
    txtDword.CopyLiteral
        = [this](int Index, std::string& Text) { txtDword_CopyLiteral(Index, Text); };
    txtLong.CopyLiteral = [this](std::string& Text) { txtLong_CopyLiteral(Text); };
    txtAscii.CopyLiteral = [this](std::string& Text) { txtAscii_CopyLiteral(Text); };
    txtFloat.CopyLiteral = [this](std::string& Text) { txtFloat_CopyLiteral(Text); };

    const auto allViews = [this](std::string& Text) { CopyAllViews(Text); };
    txtBits.CopyViews = allViews;
    txtByte.CopyViews = [this](int, std::string& Text) { CopyAllViews(Text); };
    txtWord.CopyViews = [this](int, std::string& Text) { CopyAllViews(Text); };
    txtDword.CopyViews = [this](int, std::string& Text) { CopyAllViews(Text); };
    txtLong.CopyViews = allViews;
    txtAscii.CopyViews = allViews;
    txtFloat.CopyViews = allViews;

    txtByte.Paste = [this](int Index, PastedText& Pasted) { txtByte_Paste(Index, Pasted); };
    txtWord.Paste = [this](int Index, PastedText& Pasted) { txtWord_Paste(Index, Pasted); };
    txtDword.Paste = [this](int Index, PastedText& Pasted) { txtDword_Paste(Index, Pasted); };
    txtLong.Paste = [this](PastedText& Pasted) { txtLong_Paste(Pasted); };
    txtAscii.Paste = [this](PastedText& Pasted) { txtAscii_Paste(Pasted); };
    txtFloat.Paste = [this](PastedText& Pasted) { txtFloat_Paste(Pasted); };

    // Undo and redo of the value are the same from every field and from the window.
    const auto undo = [this] { UndoValue(); };
    const auto redo = [this] { RedoValue(); };
    form_.UndoValue = undo;
    form_.RedoValue = redo;
    for (TextBox* field : { &txtBits, &txtLong, &txtAscii, &txtFloat }) {
        field->UndoValue = undo;
        field->RedoValue = redo;
    }
    for (ControlArray<TextBox>* fields : { &txtByte, &txtWord, &txtDword }) {
        fields->UndoValue = [this](int) { UndoValue(); };
        fields->RedoValue = [this](int) { RedoValue(); };
    }
    txtExpression.UndoValue = undo;
    txtExpression.RedoValue = redo;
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

template class FrmMainOf<Layout32>;
template class FrmMainOf<Layout64>;

} // namespace tallyvex
