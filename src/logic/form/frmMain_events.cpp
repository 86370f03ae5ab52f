/*
 * Builds the window's logic object on a set of controls and wires each control event shown here to
 * its handler. The constructor binds references to the controls, dereferencing those held by
 * pointer, and only then calls ConnectEvents, so every handler finds its members bound. Each
 * handler is a lambda capturing this, so the object must stay at the address it was built at while
 * the controls can raise events.
 */
#include "logic/form/frmMain.h"

namespace tallyvex {

FrmMain::FrmMain(FrmMainControls& controls)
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
    // Last in the constructor: the lambdas reach the members initialised above.
    ConnectEvents();
}

// Which handler each event of the window calls.
void FrmMain::ConnectEvents()
{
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
    // The bit text gets no GotFocus and no Change: it is never locked and never read back.
    txtBits.LostFocus = [this] { txtBits_LostFocus(); };

    txtByte.Change = [this](int Index) { txtByte_Change(Index); };
    txtWord.Change = [this](int Index) { txtWord_Change(Index); };
    txtLong.Change = [this] { txtlong_Change(); };
    txtAscii.Change = [this] { txtAscii_Change(); };
    txtFloat.Change = [this] { txtFloat_Change(); };

    // KeyAscii is passed by reference so a handler can change or zero the key.
    txtByte.KeyPress
        = [this](int Index, std::int16_t& KeyAscii) { txtByte_KeyPress(Index, KeyAscii); };
    txtWord.KeyPress
        = [this](int Index, std::int16_t& KeyAscii) { txtWord_KeyPress(Index, KeyAscii); };
    txtLong.KeyPress = [this](std::int16_t& KeyAscii) { txtLong_KeyPress(KeyAscii); };
    txtAscii.KeyPress = [this](std::int16_t& KeyAscii) { txtAscii_KeyPress(KeyAscii); };
    txtFloat.KeyPress = [this](std::int16_t& KeyAscii) { txtFloat_KeyPress(KeyAscii); };
    txtBits.KeyPress = [this](std::int16_t& KeyAscii) { txtBits_KeyPress(KeyAscii); };

    form_.cmdSet->Click = [this] { cmdSet_Click(); };
    form_.cmdClr->Click = [this] { cmdClr_Click(); };
    form_.cmdInvert->Click = [this] { cmdInvert_Click(); };
    form_.cmdRshift->Click = [this] { cmdRshift_Click(); };
    form_.cmdLshift->Click = [this] { cmdLshift_Click(); };
    // The swap and float buttons are indexed arrays, so their handlers get the button's Index.
    form_.cmdSwap.Click = [this](int Index) { cmdSwap_Click(Index); };
    form_.cmdFloats.Click = [this](int Index) { cmdFloats_Click(Index); };
    ConnectDetails();
}

} // namespace tallyvex
