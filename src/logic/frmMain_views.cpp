#include "field_texts.h"
#include "frmMain.h"
#include "value_views.h"

#include <array>

namespace tallyvex {

namespace {

bool IsLocked(const ui::TextBox& field)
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
    txtBits.SetText(BitText(static_cast<std::uint32_t>(BitsValue(0, 32))));
}

void FrmMain::BinToBytes(int tDec)
{
    for (int i = 0; i < 4; ++i) {
        const std::int64_t value = BitsValue(8 * i, 8);
        if (!IsLocked(txtByte(i)))
            txtByte(i).SetText(NumberText(value, 8, tDec));
    }
}

void FrmMain::BinToWords(int tDec)
{
    for (int i = 0; i < 2; ++i) {
        const std::int64_t value = BitsValue(16 * i, 16);
        if (!IsLocked(txtWord(i)))
            txtWord(i).SetText(NumberText(value, 16, tDec));
    }
}

void FrmMain::BinToLong(int tDec)
{
    const std::int64_t value = BitsValue(0, 32);
    if (IsLocked(txtLong))
        return;
    // Hex is written from the value too, not joined from the word fields: a word being edited
    // would otherwise leak its unfinished text into this field.
    txtLong.SetText(NumberText(value, 32, tDec));
}

void FrmMain::BinToAscii()
{
    if (IsLocked(txtAscii))
        return;
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += static_cast<char>(BitsValue(8 * i, 8));
    // The field keeps only the characters before the first zero byte.
    txtAscii.SetText(text);
}

void FrmMain::BinToFloat()
{
    if (IsLocked(txtFloat))
        return;
    std::array<std::uint8_t, 4> bytes {};
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(BitsValue(8 * i, 8));
    txtFloat.SetText(SingleToText(Bytes_to_Single(bytes, 0)));
}

} // namespace tallyvex
