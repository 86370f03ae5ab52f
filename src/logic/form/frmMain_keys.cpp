#include "logic/contract/key_codes.h"
#include "logic/form/frmMain.h"
#include "logic/reading/field_readers.h"
#include "logic/value/value_layout.h"

namespace tallyvex {

namespace {

bool IsFull(const TextBox& field, int maxLength)
{
    // Only a pasted text can be longer; it must not block typing.
    return static_cast<int>(field.Text().size()) == maxLength && field.SelLength() == 0;
}

} // namespace

// Enter commits the field: its text is read back into the bits, and every view is rewritten
// from them, this field too, in canonical form. A text that is still the one the refresh wrote
// already stands for the bits, so it is not read back: the float text of negative zero, or of a
// NaN with a payload, would read back as other bits. The field keeps the focus, so it is
// locked again, with the caret at its end; the Enter itself is discarded.
template <typename L>
void FrmMainOf<L>::CommitOnEnter(
    TextBox& field, View view, std::int16_t& KeyAscii, const std::function<void()>& change)
{
    if (KeyAscii != Enter)
        return;
    field.SetTag("0");
    if (field.Text() != ViewCodes<L>(BitsValue(), view, GetOption()))
        change();
    EndEdit();
    RecalcFromBits();
    field.SetTag("1");
    field.SetSelStart(static_cast<int>(field.Text().size()));
    KeyAscii = 0;
}

template <typename L>
void FrmMainOf<L>::FilterNumberKey(const TextBox& field, int bits, std::int16_t& KeyAscii)
{
    if (KeyAscii == Backspace)
        return;
    const DisplayMode mode = GetOption();
    if (IsFull(field, FieldLengthIn(TraitsOf(mode), bits))) {
        KeyAscii = 0;
        return;
    }
    KeyAscii = FilterKey(KeyAscii, KeysOf(mode));
}

template <typename L> void FrmMainOf<L>::txtByte_KeyPress(int Index, std::int16_t& KeyAscii)
{
    CommitOnEnter(txtByte(Index), ByteView(Index), KeyAscii, [&] { txtByte_Change(Index); });
    FilterNumberKey(txtByte(Index), BitsPerByte, KeyAscii);
}

template <typename L> void FrmMainOf<L>::txtWord_KeyPress(int Index, std::int16_t& KeyAscii)
{
    CommitOnEnter(txtWord(Index), WordView(Index), KeyAscii, [&] { txtWord_Change(Index); });
    FilterNumberKey(txtWord(Index), BitsPerWord, KeyAscii);
}

template <typename L> void FrmMainOf<L>::txtDword_KeyPress(int Index, std::int16_t& KeyAscii)
{
    CommitOnEnter(txtDword(Index), DwordView(Index), KeyAscii, [&] { txtDword_Change(Index); });
    FilterNumberKey(txtDword(Index), BitsPerDword, KeyAscii);
}

template <typename L> void FrmMainOf<L>::txtLong_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(txtLong, ValueView, KeyAscii, [&] { txtlong_Change(); });
    FilterNumberKey(txtLong, L::bits, KeyAscii);
}

template <typename L> void FrmMainOf<L>::txtAscii_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(txtAscii, AsciiView, KeyAscii, [&] { txtAscii_Change(); });
    if (KeyAscii == Backspace)
        return;
    // One character for each byte of the value.
    if (IsFull(txtAscii, L::bytes))
        KeyAscii = 0;
}

template <typename L> void FrmMainOf<L>::txtFloat_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(txtFloat, FloatView, KeyAscii, [&] { txtFloat_Change(); });
    if (KeyAscii != Backspace)
        KeyAscii = FilterKey(KeyAscii, FloatFieldKeys);
}

// The bit text is never read back; the bit boxes are where bits are set.
template <typename L> void FrmMainOf<L>::txtBits_KeyPress(std::int16_t& KeyAscii)
{
    KeyAscii = 0;
}

template class FrmMainOf<Layout32>;
template class FrmMainOf<Layout64>;

} // namespace tallyvex
