#include "logic/form/frmMain.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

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

std::uint32_t FrmMain::BitsValue32() const
{
    return static_cast<std::uint32_t>(BitsValue(0, BitsPerValue));
}

std::string FrmMain::ByteText(int Index, DisplayMode tDec) const
{
    return NumberText(BitsValue(FirstBitOfByte(Index), BitsPerByte), BitsPerByte, tDec);
}

std::string FrmMain::WordText(int Index, DisplayMode tDec) const
{
    return NumberText(BitsValue(FirstBitOfWord(Index), BitsPerWord), BitsPerWord, tDec);
}

// Hex is written from the value too, not joined from the word fields: a word being edited
// would otherwise leak its unfinished text into this field.
std::string FrmMain::LongText(DisplayMode tDec) const
{
    return NumberText(BitsValue(0, BitsPerValue), BitsPerValue, tDec);
}

// The field keeps only the characters before the first zero byte, and so does its text.
std::string FrmMain::AsciiText() const
{
    return AsciiCodes(BitsValue32());
}

std::string FrmMain::FloatText() const
{
    std::array<std::uint8_t, BytesPerValue> bytes {};
    for (int i = 0; i < BytesPerValue; ++i)
        bytes[static_cast<std::size_t>(i)]
            = static_cast<std::uint8_t>(BitsValue(FirstBitOfByte(i), BitsPerByte));
    return SingleToText(Bytes_to_Single(bytes, 0));
}

void FrmMain::BitsToText()
{
    txtBits.SetText(BitText(BitsValue32()));
}

void FrmMain::BinToBytes(DisplayMode tDec)
{
    for (int i = 0; i < BytesPerValue; ++i) {
        if (!IsLocked(txtByte(i)))
            txtByte(i).SetText(ByteText(i, tDec));
    }
}

void FrmMain::BinToWords(DisplayMode tDec)
{
    for (int i = 0; i < WordsPerValue; ++i) {
        if (!IsLocked(txtWord(i)))
            txtWord(i).SetText(WordText(i, tDec));
    }
}

void FrmMain::BinToLong(DisplayMode tDec)
{
    if (!IsLocked(txtLong))
        txtLong.SetText(LongText(tDec));
}

void FrmMain::BinToAscii()
{
    if (!IsLocked(txtAscii))
        txtAscii.SetText(AsciiText());
}

void FrmMain::BinToFloat()
{
    if (!IsLocked(txtFloat))
        txtFloat.SetText(FloatText());
}

} // namespace tallyvex
