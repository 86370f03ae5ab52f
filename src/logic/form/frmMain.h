#pragma once

// The procedures of the main window. The value lives only in the bit boxes; every view is
// derived from them by RecalcFromBits and every edit writes into them. What a mode means is in
// display_mode.h, the views and their names in value_views.h, the places of the bits in
// value_layout.h, and the controls' contract, with its ordering rules, in controls.h.
//
// The road of one keystroke, say 7 typed over the selected "00" of byte 1 in hex mode, the value
// 0, there and back:
//  1. Qt hands the key event to the field's line edit, TextBoxWidget::keyPressEvent
//     (src/ui/text_box_widget.cpp). KeyAsciiOf makes it the character's code; a key that types
//     no character (an arrow, a shortcut) goes straight to the line edit and no further here.
//  2. RaiseKeyPress raises the KeyPress event of the field's TextBox, txtByte(1), which
//     ConnectField (frmMain.cpp) connected from the view table to Field_KeyPress with the
//     field's view, ByteView(1) (frmMain_keys_inl.h; the design's txtByte_KeyPress). Enter
//     commits the field (CommitOnEnter); any other key meets the mode's length limit and
//     FilterKey (field_readers.h), which may discard it (KeyAscii 0) or upper-case it.
//  3. Back in keyPressEvent, a key left as it was goes to the line edit, which types it over
//     the selection; a replaced one is typed by TypeInstead. The line edit's textChanged signal
//     makes the TextBox (src/ui/widget_controls.cpp) raise Change: Field_Change(ByteView(1))
//     (frmMain_writers_inl.h; the design's txtByte_Change) reads the text with StringToByte and
//     ByteToBin writes bits 8 to 15, one box at a time, in ascending order.
//  4. Each box whose state changes (here bits 8, 9 and 10) emits toggled before the write
//     returns; its CheckBox raises Click, and chkBit_Click runs RecalcFromBits
//     (frmMain_refresh_inl.h): the 32 boxes are read once, and BitsToText, BinToBytes and the
//     other formatters write each field's text from that value with ViewCodes (value_views.h).
//     The field being typed in keeps its text: its Tag locks it from GotFocus to LostFocus.
//  5. TextBox::SetText leaves a text that is already there alone; another goes into the line
//     edit through TextBoxWidget::Write, and ShowWhole picks the size in which the text shows
//     whole, for the next paint. The write raises Change too, but while the refresh runs,
//     Recalculating makes every Change return at once, so the texts never flow back into the
//     bits. After each Change an open tooltip of details is queued to be rewritten.
//  6. So the key refreshes the views three times, once for each bit it changed, and returns to
//     the event loop, which paints what changed.
//  7. When the user leaves the field, or presses Enter, the bits it changed since it took the
//     focus become one step of the value's history (frmMain_history_inl.h), which Ctrl+Z takes
//     back once the field's own text has nothing left to undo.

#include "logic/expression/expression_recall.h"
#include "logic/form/frmMain_controls.h"
#include "logic/value/display_mode.h"
#include "logic/value/value_history.h"
#include "logic/value/value_views.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tallyvex {

// The procedures of a window of the layout `L`: 32 or 64 bits. The 32-bit window is the design's;
// the 64-bit one has eight bytes, four words, the high and low 32 bits, the 64-bit value and the
// double, with the same rules.
template <typename L> class FrmMainOf
{
public:
    using Layout = L;
    using Value = typename L::Value;
    using Format = typename L::Format;

    // Made and wired (frmMain.cpp): every control event is connected to its handler below, so
    // the form runs from the controls alone, the window's Load event first.
    explicit FrmMainOf(FrmMainControls& controls);
    FrmMainOf(const FrmMainOf&) = delete;
    FrmMainOf& operator=(const FrmMainOf&) = delete;

    // The refresh (frmMain_refresh_inl.h): the bits read once, every view not being edited
    // written from them in the mode that the option buttons select.
    void RecalcFromBits();
    DisplayMode GetOption() const;
    // The value the bit boxes hold: each box is read once.
    Value BitsValue() const;

    // Writing values into the bits (frmMain_writers_inl.h), as the fields' edits and the commands
    // do: bytes and words take the low bits of the two's complement, and LongToBin takes a
    // count of ten-thousandths, as the 32-bit field reads its text.
    void ByteToBin(std::int16_t tByte, int tByteNum);
    void WordToBin(std::int32_t tWord, int tWordNum);
    void LongToBin(std::int64_t tLong) requires(L::bits == Layout32::bits);
    void FloatToBin(typename Format::Float tFloat);
    // Opens on a given value: selects the mode's option button, as a click on it does, and
    // writes its bits as the writers do, so every view follows as after an edit.
    void ShowGivenValue(Value pattern, DisplayMode mode);

    // Undo and redo of the value (frmMain_history_inl.h). A step is one bit box clicked, one
    // command, or one field's edit from the moment it took the focus, or was last committed,
    // until Enter or leaving it; a mode is no step. Undo and redo write the bits back, and
    // every view, the field being edited too, shows them. The descriptions name the step in
    // the window's words ("Invert", "Bit 5", "Byte 2"), empty when there is none.
    void UndoValue();
    void RedoValue();
    bool CanUndo() const;
    bool CanRedo() const;
    std::string UndoDescription() const;
    std::string RedoDescription() const;

    // The expressions applied in the line, which Up and Down bring back: a window just made
    // takes those of an earlier one.
    ExpressionRecall& AppliedExpressions() { return Recall; }

private:
    // Everything below runs from the controls' events, as the user acts on them.
    void ConnectEvents();
    // Makes the other bit boxes from the design's first one.
    void Form_Load();
    void DescribeBit(int Index);

    // One handler for each event of the fields, connected in frmMain.cpp to the field of every
    // view of the layout's view table that has one: the handler is told the view, and goes by
    // its part only where the fields differ. txtByte_KeyPress(Index, KeyAscii) is thus
    // Field_KeyPress(ByteView(Index), KeyAscii), txtlong_Change is Field_Change(ValueView), and
    // so on for every field and event.
    // The lock while a field holds the focus (frmMain_refresh_inl.h).
    void Field_GotFocus(View view);
    void Field_LostFocus(View view);
    // Edits read back into the bits (frmMain_writers_inl.h).
    void Field_Change(View view);
    // The keys a field admits (frmMain_keys_inl.h).
    void Field_KeyPress(View view, std::int16_t& KeyAscii);
    // Built only when asked for, never in a refresh: hovering and screen readers ask for the
    // details, copying and pasting run the rest (frmMain_details_and_clipboard_inl.h).
    void Field_Details(View view, std::string& Text);
    void Field_CopyLiteral(View view, std::string& Text);
    void Field_Paste(View view, PastedText& Pasted);
    void ConnectField(View view);
    // The field of a view connected to the handlers: the window has it.
    TextBox& FieldOf(View view) const { return *form_.Field(view); }
    // The bits a view shows: a byte, a word or a dword from its first bit, or the whole value.
    static int FirstBitOf(View view);
    static int WidthOf(View view);

    // The refresh's parts and its events (frmMain_refresh_inl.h); a field holding the focus is
    // locked. `tDec`, as the design names it, is the display mode, hex as well as decimal.
    void BitsToText(Value value, DisplayMode tDec);
    void BinToBytes(Value value, DisplayMode tDec);
    void BinToWords(Value value, DisplayMode tDec);
    void BinToDwords(Value value, DisplayMode tDec);
    void BinToLong(Value value, DisplayMode tDec);
    void BinToAscii(Value value, DisplayMode tDec);
    void BinToFloat(Value value, DisplayMode tDec);
    void chkBit_Click(int Index);
    void optDec_Click(int Index);
    // Writes the view's text into `field` unless the field is locked.
    void ShowView(TextBox& field, Value value, View view, DisplayMode tDec);
    // `view` is the field's, which names the step its edit makes.
    void LockField(TextBox& field, View view);
    void UnlockField(TextBox& field);

    // The writers' parts (frmMain_writers_inl.h).
    // Sets `count` bits from bit `first` up to the low bits of `pattern`, in ascending order.
    void WriteBits(int first, int count, std::uint64_t pattern);
    // Ends a write of the procedures' own; when the outermost ends, the expression's result
    // follows the value it left.
    void EndWrite();
    void WriteCharacters();
    void WriteFloatText();

    // The keystroke rules' parts (frmMain_keys_inl.h).
    // Enter commits the field of `view`: its text stands for the bits while it is the view's.
    void CommitOnEnter(View view, std::int16_t& KeyAscii);
    // `bits` is the field's width, which with the mode gives its length.
    void FilterNumberKey(const TextBox& field, int bits, std::int16_t& KeyAscii);

    // Bit commands (frmMain_commands_inl.h)
    void cmdSet_Click();
    void cmdClr_Click();
    void cmdInvert_Click();
    void cmdRshift_Click();
    void cmdLshift_Click();
    void cmdSwap_Click(int Index);
    void cmdFloats_Click(int Index);
    void SwapBits(int a, int b);

    // The history's parts (frmMain_history_inl.h)
    // Records what changed the value since the last step, if anything did.
    void RecordStep(std::string description);
    // Ends the edit of the field holding the focus, or of the last one, as a step.
    void EndEdit();
    // Runs a command as one step, however many bits it writes.
    void AsOneStep(std::string description, const std::function<void()>& command);
    // Writes a value taken from the history, which is no new step, and shows it in every view.
    void ShowFromHistory(Value value);

    // The line of expressions (frmMain_expression_inl.h): its result follows the value and the
    // mode; Enter writes the result into the bits as one step.
    void txtExpression_Change();
    void txtExpression_KeyDown(KeyCode& key);
    void txtExpression_Refused();
    void ShowExpressionResult();
    void ApplyExpression();
    void RecallExpression(KeyCode key);
    // Shows `result` under the line unless it shows already.
    void ShowResult(LineResult result);

    // The details' and the clipboard's parts (frmMain_details_and_clipboard_inl.h).
    void CopyAllViews(std::string& Text);
    void NumberField_Paste(int bits, PastedText& Pasted);
    void PasteFloat(PastedText& Pasted);

    FrmMainControls& form_;
    ControlArray<CheckBox>& chkBit;
    ControlArray<Label>& lblBit;
    TextBox& txtBits;
    ControlArray<TextBox>& txtByte;
    ControlArray<TextBox>& txtWord;
    ControlArray<TextBox>& txtDword;
    TextBox& txtLong;
    TextBox& txtAscii;
    TextBox& txtFloat;
    ControlArray<OptionButton>& optDec;
    ExpressionBox& txtExpression;

    bool Recalculating = false;
    // Set while the procedures write bit boxes themselves, so that only a box the user clicks
    // makes a step of its own.
    int WritingBits = 0;
    ValueHistory<Value> History;
    // The value after the last step: an edit in progress has moved the bits away from it.
    Value Settled = 0;
    // The field holding the focus, whose edit is the step in progress, and its view.
    TextBox* EditedField = nullptr;
    View EditedView = BitsView;
    // Set while a value from the history is shown: the field being edited shows it too.
    bool RewritingLocked = false;
    // A pasted float whose bits its text cannot carry (a NaN's payload): while the float
    // field's text is the one that landed, it stands for these bits.
    struct ExactPaste
    {
        std::string text;
        Value bits;
    };
    std::optional<ExactPaste> PastedFloatBits;
    // The line's text, kept here so that a refresh asks the line for nothing, and the result
    // it shows.
    std::u32string ExpressionText;
    LineResult ShownResult;
    ExpressionRecall Recall;
    // Set while an expression brought back is written into the line: that is no edit.
    bool ShowingRecalled = false;
};

// The design's window, and the wider one.
using FrmMain = FrmMainOf<Layout32>;
using FrmMain64 = FrmMainOf<Layout64>;

// frmMain.cpp instantiates the procedures, whole, for every layout of the list.
#define TALLYVEX_DECLARE_FORM(L) extern template class FrmMainOf<L>;
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_DECLARE_FORM)
#undef TALLYVEX_DECLARE_FORM

} // namespace tallyvex
