#pragma once

// The procedures of the main window. The value lives only in the 32 bit boxes; every view is
// derived from them by RecalcFromBits and every edit writes into them.
//
// The road of one keystroke, say 7 typed into byte 1 in hex mode: the text box raises KeyPress
// (frmMain_keys.cpp), where the length limit of the mode and FilterKey (field_readers) decide
// whether the key goes through. The text changes and raises Change (frmMain_writers.cpp): the
// reader StringToByte turns the text into a number and the writer ByteToBin sets bits 8 to 15.
// Each bit box whose value changes raises its Click before the write returns, and chkBit_Click
// runs RecalcFromBits (frmMain_refresh.cpp): the formatters (frmMain_views.cpp) rewrite every
// view from the bits, skipping the field being edited, which its Tag locks from GotFocus to
// LostFocus. While the refresh runs, Recalculating makes every Change return at once, so the
// rewritten texts never flow back into the bits. What a mode means is in display_mode.h, the
// places of the bits in value_layout.h, and the controls' contract in controls.h.

#include "logic/form/frmMain_controls.h"
#include "logic/value/display_mode.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tallyvex {

class FrmMain
{
public:
    // Connects every control event to its handler.
    explicit FrmMain(FrmMainControls& controls);
    FrmMain(const FrmMain&) = delete;
    FrmMain& operator=(const FrmMain&) = delete;

    // Start-up and the refresh cycle
    void Form_Load();
    void RecalcFromBits();
    DisplayMode GetOption() const;
    void chkBit_Click(int Index);
    void optDec_Click(int Index);
    void txtByte_GotFocus(int Index);
    void txtByte_LostFocus(int Index);
    void txtWord_GotFocus(int Index);
    void txtWord_LostFocus(int Index);
    void txtLong_GotFocus();
    void txtLong_LostFocus();
    void txtAscii_GotFocus();
    void txtAscii_LostFocus();
    void txtFloat_GotFocus();
    void txtFloat_LostFocus();
    void txtBits_LostFocus();

    // View formatting
    void BitsToText();
    void BinToBytes(DisplayMode tDec);
    void BinToWords(DisplayMode tDec);
    void BinToLong(DisplayMode tDec);
    void BinToAscii();
    void BinToFloat();

    // Writing values into the bits
    void ByteToBin(std::int16_t tByte, int tByteNum);
    void WordToBin(std::int32_t tWord, int tWordNum);
    void LongToBin(std::int64_t tLong);
    void FloatToBin(float tFloat);
    void txtByte_Change(int Index);
    void txtWord_Change(int Index);
    void txtlong_Change();
    void txtAscii_Change();
    void txtFloat_Change();

    // Keystroke rules
    void txtByte_KeyPress(int Index, std::int16_t& KeyAscii);
    void txtWord_KeyPress(int Index, std::int16_t& KeyAscii);
    void txtLong_KeyPress(std::int16_t& KeyAscii);
    void txtAscii_KeyPress(std::int16_t& KeyAscii);
    void txtFloat_KeyPress(std::int16_t& KeyAscii);
    void txtBits_KeyPress(std::int16_t& KeyAscii);

    // Bit commands
    void cmdSet_Click();
    void cmdClr_Click();
    void cmdInvert_Click();
    void cmdRshift_Click();
    void cmdLshift_Click();
    void cmdSwap_Click(int Index);
    void cmdFloats_Click(int Index);

    // Opens on a given value: selects the mode's option button, as a click on it does, and
    // writes its bits as the writers do, so every view follows as after an edit.
    void ShowGivenValue(std::uint32_t pattern, DisplayMode mode);

    // Details on hover and for screen readers, copying as code, pasting literals
    void txtByte_Details(int Index, std::string& Text);
    void txtWord_Details(int Index, std::string& Text);
    void txtLong_Details(std::string& Text);
    void txtAscii_Details(std::string& Text);
    void txtFloat_Details(std::string& Text);
    void txtBits_CopyLiteral(std::string& Text);
    void txtByte_CopyLiteral(int Index, std::string& Text);
    void txtWord_CopyLiteral(int Index, std::string& Text);
    void txtLong_CopyLiteral(std::string& Text);
    void txtAscii_CopyLiteral(std::string& Text);
    void txtFloat_CopyLiteral(std::string& Text);
    void CopyAllViews(std::string& Text);
    void txtByte_Paste(int Index, PastedText& Pasted);
    void txtWord_Paste(int Index, PastedText& Pasted);
    void txtLong_Paste(PastedText& Pasted);
    void txtAscii_Paste(PastedText& Pasted);
    void txtFloat_Paste(PastedText& Pasted);

private:
    void ConnectEvents();
    void ConnectDetails();
    void DescribeBit(int Index);
    void NumberField_Paste(int bits, PastedText& Pasted);
    void LockField(TextBox& field);
    void UnlockField(TextBox& field);
    // `written` gives the text the refresh writes into the field for the bits as they are.
    void CommitOnEnter(TextBox& field, std::int16_t& KeyAscii, const std::function<void()>& change,
        const std::function<std::string()>& written);
    // `maxLength` picks the field's length out of the mode's lengths.
    void FilterNumberKey(
        const TextBox& field, int FieldLengths::*maxLength, std::int16_t& KeyAscii);
    void SwapBits(int a, int b);
    // The value of `count` bits from bit `first` up, bit `first` the least significant.
    std::int64_t BitsValue(int first, int count) const;
    // All 32 bits as the value's pattern.
    std::uint32_t BitsValue32() const;
    // The texts the refresh writes into each field for the bits as they are.
    std::string ByteText(int Index, DisplayMode tDec) const;
    std::string WordText(int Index, DisplayMode tDec) const;
    std::string LongText(DisplayMode tDec) const;
    std::string AsciiText() const;
    std::string FloatText() const;
    // Sets `count` bits from bit `first` up to the low bits of `pattern`, in ascending order.
    void WriteBits(int first, int count, std::uint64_t pattern);

    FrmMainControls& form_;
    ControlArray<CheckBox>& chkBit;
    ControlArray<Label>& lblBit;
    TextBox& txtBits;
    ControlArray<TextBox>& txtByte;
    ControlArray<TextBox>& txtWord;
    TextBox& txtLong;
    TextBox& txtAscii;
    TextBox& txtFloat;
    ControlArray<OptionButton>& optDec;

    bool Recalculating = false;
    // A pasted float whose bits its text cannot carry (a NaN's payload): while the float
    // field's text is the one that landed, it stands for these bits.
    struct ExactPaste
    {
        std::string text;
        std::uint32_t bits;
    };
    std::optional<ExactPaste> PastedFloatBits;
};

} // namespace tallyvex
