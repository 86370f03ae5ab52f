/*
 * Connects the main window's controls to the FrmMain procedures. The constructor first binds a
 * reference to each control the procedures use, then ConnectEvents hands the load, bit-click,
 * option-click and focus events to their handlers through lambdas that capture this.
 */
#include "frmMain.h"

namespace tallyvex {

// txtBits, txtLong, txtAscii and txtFloat are pointers in the controls, dereferenced here, so each
// must be set before construction.
FrmMain::FrmMain(ui::FrmMainControls& controls)
    : form_(controls)
    , chkBit(controls.chkBit)
    , lblBit(controls.lblBit)
    , txtBits(*controls.txtBits)
    , txtByte(controls.txtByte)
    , txtWord(controls.txtWord)
    , txtLong(*controls.txtLong)
    , txtAscii(*controls.txtAscii)
    , txtFloat(*controls.txtFloat)
    , optDec(controls.optDec)
{
    ConnectEvents();
}

// Which handler each event of the window calls.
void FrmMain::ConnectEvents()
{
    // Each lambda holds this, so the FrmMain must outlive any event the controls can still raise.
    form_.Load = [this] { Form_Load(); };
    chkBit.Click = [this](int Index) { chkBit_Click(Index); };
    optDec.Click = [this](int Index) { optDec_Click(Index); };

    txtByte.GotFocus = [this](int Index) { txtByte_GotFocus(Index); };
    txtByte.LostFocus = [this](int Index) { txtByte_LostFocus(Index); };
    txtWord.GotFocus = [this](int Index) { txtWord_GotFocus(Index); };
    txtWord.LostFocus = [this](int Index) { txtWord_LostFocus(Index); };
    txtLong.GotFocus = [this] { txtLong_GotFocus(); };
    txtLong.LostFocus = [this] { txtLong_LostFocus(); };
    txtAscii.GotFocus = [this] { txtAscii_GotFocus(); };
    txtAscii.LostFocus = [this] { txtAscii_LostFocus(); };
    txtFloat.GotFocus = [this] { txtFloat_GotFocus(); };
    txtFloat.LostFocus = [this] { txtFloat_LostFocus(); };
}

} // namespace tallyvex
