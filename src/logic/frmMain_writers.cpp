#include "frmMain.h"
#include "modTallyvex.h"

#include <algorithm>
#include <bit>

namespace tallyvex {

namespace {

int BitOf(std::uint64_t pattern, int i)
{
    return static_cast<int>((pattern >> i) & 1u);
}

} // namespace

// Every writer sets the bits in ascending order; only the bits that change raise a refresh.

void FrmMain::ByteToBin(std::int16_t tByte, int tByteNum)
{
    const auto pattern = static_cast<std::uint16_t>(tByte);
    for (int i = 0; i <= 7; ++i)
        chkBit(i + 8 * tByteNum).SetValue(BitOf(pattern, i));
}

void FrmMain::WordToBin(std::int32_t tWord, int tWordNum)
{
    const auto pattern = static_cast<std::uint32_t>(tWord);
    for (int i = 0; i <= 15; ++i)
        chkBit(i + 16 * tWordNum).SetValue(BitOf(pattern, i));
}

void FrmMain::LongToBin(std::int64_t tLong)
{
    const std::uint32_t pattern = LongPattern(tLong);
    for (int i = 0; i <= 31; ++i)
        chkBit(i).SetValue(BitOf(pattern, i));
}

void FrmMain::FloatToBin(float tFloat)
{
    const auto pattern = std::bit_cast<std::uint32_t>(tFloat);
    for (int k = 0; k <= 31; ++k)
        chkBit(k).SetValue(BitOf(pattern, k));
}

void FrmMain::txtByte_Change(int Index)
{
    if (Recalculating)
        return;
    const int mode = GetOption();
    ByteToBin(StringToByte(mode, txtByte(Index).Text()), Index);
}

void FrmMain::txtWord_Change(int Index)
{
    if (Recalculating)
        return;
    const int mode = GetOption();
    WordToBin(StringToWord(mode, txtWord(Index).Text()), Index);
}

void FrmMain::txtlong_Change()
{
    if (Recalculating)
        return;
    const int mode = GetOption();
    LongToBin(StringTotLong(mode, txtLong.Text()));
}

void FrmMain::txtFloat_Change()
{
    if (Recalculating)
        return;
    FloatToBin(StringToFloat(txtFloat.Text()));
}

void FrmMain::txtAscii_Change()
{
    if (Recalculating)
        return;
    // Character k is byte k; the value has four bytes, so a longer pasted text writes only its
    // first four characters, and a shorter one leaves the other bytes as they are.
    const std::size_t length = std::min<std::size_t>(txtAscii.Text().size(), 4);
    for (std::size_t k = 0; k < length; ++k) {
        const std::string text = txtAscii.Text();
        if (k < text.size())
            ByteToBin(static_cast<std::uint8_t>(text[k]), static_cast<int>(k));
    }
}

} // namespace tallyvex
