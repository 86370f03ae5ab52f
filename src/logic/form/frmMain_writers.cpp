#include "logic/form/frmMain.h"
#include "logic/reading/field_readers.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <bit>

namespace tallyvex {

// Every writer sets the bits in ascending order; only the bits that change raise a refresh.
void FrmMain::WriteBits(int first, int count, std::uint64_t pattern)
{
    for (int i = 0; i < count; ++i)
        chkBit(first + i).SetValue(static_cast<int>((pattern >> i) & 1u));
}

// Bytes and words take the low bits of the two's complement: -1 sets them all.
void FrmMain::ByteToBin(std::int16_t tByte, int tByteNum)
{
    WriteBits(FirstBitOfByte(tByteNum), BitsPerByte, static_cast<std::uint16_t>(tByte));
}

void FrmMain::WordToBin(std::int32_t tWord, int tWordNum)
{
    WriteBits(FirstBitOfWord(tWordNum), BitsPerWord, static_cast<std::uint32_t>(tWord));
}

void FrmMain::LongToBin(std::int64_t tLong)
{
    WriteBits(0, BitsPerValue, LongPattern(tLong));
}

void FrmMain::FloatToBin(float tFloat)
{
    WriteBits(0, BitsPerValue, std::bit_cast<ValueBits>(tFloat));
}

void FrmMain::ShowGivenValue(ValueBits pattern, DisplayMode mode)
{
    optDec(static_cast<int>(IndexOf(mode))).SetValue(true);
    WriteBits(0, BitsPerValue, pattern);
}

void FrmMain::txtByte_Change(int Index)
{
    if (Recalculating)
        return;
    const DisplayMode mode = GetOption();
    ByteToBin(StringToByte(mode, txtByte(Index).Text()), Index);
}

void FrmMain::txtWord_Change(int Index)
{
    if (Recalculating)
        return;
    const DisplayMode mode = GetOption();
    WordToBin(StringToWord(mode, txtWord(Index).Text()), Index);
}

void FrmMain::txtlong_Change()
{
    if (Recalculating)
        return;
    const DisplayMode mode = GetOption();
    LongToBin(StringTotLong(mode, txtLong.Text()));
}

void FrmMain::txtFloat_Change()
{
    // A refresh that writes other text ends what a paste left waiting.
    if (Recalculating) {
        if (PastedFloatBits && PastedFloatBits->text != txtFloat.Text())
            PastedFloatBits.reset();
        return;
    }
    const std::string text = txtFloat.Text();
    if (PastedFloatBits && PastedFloatBits->text == text) {
        WriteBits(0, BitsPerValue, PastedFloatBits->bits);
        return;
    }
    PastedFloatBits.reset();
    FloatToBin(StringToFloat(text));
}

void FrmMain::txtAscii_Change()
{
    if (Recalculating)
        return;
    // Character k is byte k; the value has four bytes, so a longer pasted text writes only its
    // first four characters, and a shorter one leaves the other bytes as they are.
    const std::size_t length = std::min<std::size_t>(txtAscii.Text().size(), BytesPerValue);
    for (std::size_t k = 0; k < length; ++k) {
        const std::string text = txtAscii.Text();
        if (k < text.size())
            ByteToBin(static_cast<std::uint8_t>(text[k]), static_cast<int>(k));
    }
}

} // namespace tallyvex
