#pragma once

// The procedures of the main window. The value lives only in the 32 bit boxes; every view is
// derived from them by RecalcFromBits and every edit writes into them.

#include "field_lengths.h"
#include "ui/frmMain_controls.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tallyvex {

class FrmMain
{
public:
    // Connects every control event to its handler.
    explicit FrmMain(ui::FrmMainControls& controls);
    FrmMain(const FrmMain&) = delete;
    FrmMain& operator=(const FrmMain&) = delete;

    // Start-up and the refresh cycle
    void Form_Load();
    void RecalcFromBits();
    int GetOption() const;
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
    void BinToBytes(int tDec);
    void BinToWords(int tDec);
    void BinToLong(int tDec);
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
    void NumberField_Paste(std::string& Text);
    void txtFloat_Paste(std::string& Text);

private:
    void ConnectEvents();
    void ConnectDetails();
    void DescribeBit(int Index);
    std::uint32_t BitsValue32() const;
    void LockField(ui::TextBox& field);
    void UnlockField(ui::TextBox& field);
    void CommitOnEnter(
        ui::TextBox& field, std::int16_t& KeyAscii, const std::function<void()>& change);
    void FilterNumberKey(
        const ui::TextBox& field, const LengthByMode& maxLength, std::int16_t& KeyAscii);
    void SwapBits(int a, int b);
    // The value of `count` bits from bit `first` up, bit `first` the least significant.
    std::int64_t BitsValue(int first, int count) const;
    // Sets `count` bits from bit `first` up to the low bits of `pattern`, in ascending order.
    void WriteBits(int first, int count, std::uint64_t pattern);

    ui::FrmMainControls& form_;
    ui::ControlArray<ui::CheckBox>& chkBit;
    ui::ControlArray<ui::Label>& lblBit;
    ui::TextBox& txtBits;
    ui::ControlArray<ui::TextBox>& txtByte;
    ui::ControlArray<ui::TextBox>& txtWord;
    ui::TextBox& txtLong;
    ui::TextBox& txtAscii;
    ui::TextBox& txtFloat;
    ui::ControlArray<ui::OptionButton>& optDec;

    bool Recalculating = false;
};

} // namespace tallyvex
