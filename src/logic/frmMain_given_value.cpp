#include "frmMain.h"

namespace tallyvex {

void FrmMain::ShowGivenValue(std::uint32_t pattern, DisplayMode mode)
{
    optDec(static_cast<int>(IndexOf(mode))).SetValue(true);
    // The 32-bit writer takes ten-thousandths and keeps the low 32 bits of the integer.
    constexpr std::int64_t kTenThousand = 10000;
    LongToBin(std::int64_t { pattern } * kTenThousand);
}

} // namespace tallyvex
