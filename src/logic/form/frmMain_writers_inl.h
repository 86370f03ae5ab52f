#pragma once

// The writers, and the fields' edits read back into the bits, compiled in frmMain.cpp.

#include "logic/form/frmMain.h"
#include "logic/reading/field_readers.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <bit>

namespace tallyvex {

// Every writer sets the bits in ascending order; only the bits that change raise a refresh.
template <typename L> void FrmMainOf<L>::WriteBits(int first, int count, std::uint64_t pattern)
{
    ++WritingBits;
    for (int i = 0; i < count; ++i)
        chkBit(first + i).SetValue(static_cast<int>((pattern >> i) & 1u));
    EndWrite();
}

// The bits' boxes each refreshed the views as they changed; the expression is evaluated once,
// on the value the whole write left. An empty line costs this branch alone.
template <typename L> void FrmMainOf<L>::EndWrite()
{
    if (--WritingBits == 0 && !ExpressionText.empty())
        ShowExpressionResult();
}

// Bytes and words take the low bits of the two's complement: -1 sets them all.
template <typename L> void FrmMainOf<L>::ByteToBin(std::int16_t tByte, int tByteNum)
{
    WriteBits(FirstBitOfByte(tByteNum), BitsPerByte, static_cast<std::uint16_t>(tByte));
}

template <typename L> void FrmMainOf<L>::WordToBin(std::int32_t tWord, int tWordNum)
{
    WriteBits(FirstBitOfWord(tWordNum), BitsPerWord, static_cast<std::uint32_t>(tWord));
}

template <typename L>
void FrmMainOf<L>::LongToBin(std::int64_t tLong) requires(L::bits == Layout32::bits)
{
    WriteBits(0, L::bits, LongPattern(tLong));
}

template <typename L> void FrmMainOf<L>::FloatToBin(typename Format::Float tFloat)
{
    WriteBits(0, L::bits, std::bit_cast<Value>(tFloat));
}

template <typename L> void FrmMainOf<L>::ShowGivenValue(Value pattern, DisplayMode mode)
{
    optDec(static_cast<int>(IndexOf(mode))).SetValue(true);
    WriteBits(0, L::bits, pattern);
    // The value the window opens on is where its history starts.
    Settled = BitsValue();
}

// The Change of every field: txtByte_Change, txtWord_Change, txtDword_Change, txtlong_Change,
// txtAscii_Change and txtFloat_Change read the field's text and write it into its bits. While a
// refresh writes the texts, each returns at once. The bit text is never read back.
template <typename L> void FrmMainOf<L>::Field_Change(View view)
{
    if (Recalculating) {
        // A refresh that writes other text ends what a paste left waiting.
        if (view.part == Part::Float && PastedFloatBits && PastedFloatBits->text != txtFloat.Text())
            PastedFloatBits.reset();
        return;
    }
    switch (view.part) {
    case Part::Bits:
        return;
    case Part::Byte:
        ByteToBin(StringToByte(GetOption(), FieldOf(view).Text()), view.index);
        return;
    case Part::Word:
        WordToBin(StringToWord(GetOption(), FieldOf(view).Text()), view.index);
        return;
    case Part::Dword:
        // A dword reads as the 32-bit value field does.
        WriteBits(BitsPerDword * view.index, BitsPerDword,
            LongPattern(StringTotLong(GetOption(), FieldOf(view).Text())));
        return;
    case Part::Value:
        // The 32-bit field counts in ten-thousandths, as designed; a wider value's reading
        // keeps its whole part apart, which no such count could hold.
        if constexpr (L::bits == Layout32::bits)
            LongToBin(StringTotLong(GetOption(), txtLong.Text()));
        else
            WriteBits(
                0, L::bits, PatternOf<Format>(ReadValueField<Format>(GetOption(), txtLong.Text())));
        return;
    case Part::Ascii:
        WriteCharacters();
        return;
    case Part::Float:
        WriteFloatText();
        return;
    }
}

// Character k is byte k; a shorter text leaves the other bytes as they are. No edit makes the
// text longer than the value has bytes (a paste that would is refused), and were it longer, only
// as many characters as the value has bytes would be written.
template <typename L> void FrmMainOf<L>::WriteCharacters()
{
    const std::size_t length = std::min<std::size_t>(txtAscii.Text().size(), L::bytes);
    for (std::size_t k = 0; k < length; ++k) {
        const std::string text = txtAscii.Text();
        if (k < text.size())
            ByteToBin(static_cast<std::uint8_t>(text[k]), static_cast<int>(k));
    }
}

// The text a paste left stands for the bits it carried (a NaN's payload), which reading it back
// would lose.
template <typename L> void FrmMainOf<L>::WriteFloatText()
{
    const std::string text = txtFloat.Text();
    if (PastedFloatBits && PastedFloatBits->text == text) {
        WriteBits(0, L::bits, PastedFloatBits->bits);
        return;
    }
    PastedFloatBits.reset();
    FloatToBin(StringToFloat<Format>(text));
}

} // namespace tallyvex
