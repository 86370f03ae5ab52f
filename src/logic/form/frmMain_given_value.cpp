/*
 * Selects the mode's option button, then writes the pattern over every bit of the value.
 */
#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"

namespace tallyvex {

void FrmMain::ShowGivenValue(std::uint32_t pattern, DisplayMode mode)
{
    optDec(static_cast<int>(IndexOf(mode))).SetValue(true);
    WriteBits(0, BitsPerValue, pattern);
}

} // namespace tallyvex
