#include "display_mode.h"
#include "field_lengths.h"
#include "frmMain.h"
#include "modTallyvex.h"
#include "value_views.h"
#include "view_text.h"

#include <bit>

namespace tallyvex {

namespace {

constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Enter = 13;

constexpr int AsciiLength = 4;

bool IsFull(const ui::TextBox& field, int maxLength)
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
void FrmMain::CommitOnEnter(ui::TextBox& field, std::int16_t& KeyAscii,
    const std::function<void()>& change, const std::function<std::string()>& written)
{
    if (KeyAscii != Enter)
        return;
    field.SetTag("0");
    if (field.Text() != written())
        change();
    RecalcFromBits();
    field.SetTag("1");
    field.SetSelStart(static_cast<int>(field.Text().size()));
    KeyAscii = 0;
}

void FrmMain::FilterNumberKey(
    const ui::TextBox& field, const LengthByMode& maxLength, std::int16_t& KeyAscii)
{
    if (KeyAscii == Backspace)
        return;
    const int mode = GetOption();
    if (IsFull(field, maxLength[static_cast<std::size_t>(mode)])) {
        KeyAscii = 0;
        return;
    }
    KeyAscii = FilterKey(KeyAscii, mode);
}

void FrmMain::txtByte_KeyPress(int Index, std::int16_t& KeyAscii)
{
    CommitOnEnter(
        txtByte(Index), KeyAscii, [&] { txtByte_Change(Index); },
        [&] { return NumberText(BitsValue(8 * Index, 8), 8, GetOption()); });
    FilterNumberKey(txtByte(Index), ByteLength, KeyAscii);
}

void FrmMain::txtWord_KeyPress(int Index, std::int16_t& KeyAscii)
{
    CommitOnEnter(
        txtWord(Index), KeyAscii, [&] { txtWord_Change(Index); },
        [&] { return NumberText(BitsValue(16 * Index, 16), 16, GetOption()); });
    FilterNumberKey(txtWord(Index), WordLength, KeyAscii);
}

void FrmMain::txtLong_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(
        txtLong, KeyAscii, [&] { txtlong_Change(); },
        [&] { return NumberText(BitsValue(0, 32), 32, GetOption()); });
    FilterNumberKey(txtLong, LongLength, KeyAscii);
}

void FrmMain::txtAscii_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(
        txtAscii, KeyAscii, [&] { txtAscii_Change(); },
        [&] { return AsciiCodes(static_cast<std::uint32_t>(BitsValue(0, 32))); });
    if (KeyAscii == Backspace)
        return;
    if (IsFull(txtAscii, AsciiLength))
        KeyAscii = 0;
}

void FrmMain::txtFloat_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(
        txtFloat, KeyAscii, [&] { txtFloat_Change(); },
        [&] {
            return SingleToText(std::bit_cast<float>(static_cast<std::uint32_t>(BitsValue(0, 32))));
        });
    if (KeyAscii != Backspace)
        KeyAscii = FilterKey(KeyAscii, ModeFloat);
}

// The bit text is never read back; the bit boxes are where bits are set.
void FrmMain::txtBits_KeyPress(std::int16_t& KeyAscii)
{
    KeyAscii = 0;
}

} // namespace tallyvex
