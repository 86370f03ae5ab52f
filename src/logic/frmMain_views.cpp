#include "field_texts.h"
#include "frmMain.h"
#include "value_layout.h"
#include "value_views.h"

#include <array>

namespace tallyvex {

namespace {

bool IsLocked(const TextBox& field)
{
    return field.Tag() == "1";
}

} // namespace

std::int64_t FrmMain::BitsValue(int first, int count) const
{
    std::int64_t value = 0;
    for (int k = 0; k < count; ++k) {
        if (chkBit(first + k).Value() == 1)
            value += std::int64_t { 1 } << k;
    }
    return value;
}

void FrmMain::BitsToText()
{
    txtBits.SetText(BitText(static_cast<std::uint32_t>(BitsValue(0, BitsPerValue))));
}

void FrmMain::BinToBytes(DisplayMode tDec)
{
    for (int i = 0; i < BytesPerValue; ++i) {
        const std::int64_t value = BitsValue(FirstBitOfByte(i), BitsPerByte);
        if (!IsLocked(txtByte(i)))
            txtByte(i).SetText(NumberText(value, BitsPerByte, tDec));
    }
}

void FrmMain::BinToWords(DisplayMode tDec)
{
    for (int i = 0; i < WordsPerValue; ++i) {
        const std::int64_t value = BitsValue(FirstBitOfWord(i), BitsPerWord);
        if (!IsLocked(txtWord(i)))
            txtWord(i).SetText(NumberText(value, BitsPerWord, tDec));
    }
}

void FrmMain::BinToLong(DisplayMode tDec)
{
    const std::int64_t value = BitsValue(0, BitsPerValue);
    if (IsLocked(txtLong))
        return;
    // Hex is written from the value too, not joined from the word fields: a word being edited
    // would otherwise leak its unfinished text into this field.
    txtLong.SetText(NumberText(value, BitsPerValue, tDec));
}

void FrmMain::BinToAscii()
{
    if (IsLocked(txtAscii))
        return;
    std::string text;
    for (int i = 0; i < BytesPerValue; ++i)
        text += static_cast<char>(BitsValue(FirstBitOfByte(i), BitsPerByte));
    // The field keeps only the characters before the first zero byte.
    txtAscii.SetText(text);
}

void FrmMain::BinToFloat()
{
    if (IsLocked(txtFloat))
        return;
    std::array<std::uint8_t, BytesPerValue> bytes {};
    for (int i = 0; i < BytesPerValue; ++i) {
        bytes[static_cast<std::size_t>(i)]
            = static_cast<std::uint8_t>(BitsValue(FirstBitOfByte(i), BitsPerByte));
    }
    txtFloat.SetText(SingleToText(Bytes_to_Single(bytes, 0)));
}

} // namespace tallyvex
