#pragma once

// The procedures of the main window. The value lives only in the 32 bit boxes; every view is
// derived from them by RecalcFromBits and every edit writes into them.

#include "ui/frmMain_controls.h"

#include <cstdint>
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

    // View formatting
    void BitsToText();
    void BinToBytes(int tDec);
    void BinToWords(int tDec);
    void BinToLong(int tDec);
    void BinToAscii();
    void BinToFloat();

private:
    void ConnectEvents();
    void LockField(ui::TextBox& field);
    void UnlockField(ui::TextBox& field);
    // The value of `count` bits from bit `first` up, bit `first` the least significant.
    std::int64_t BitsValue(int first, int count) const;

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
