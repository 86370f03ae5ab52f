#include "display_mode.h"
#include "field_lengths.h"
#include "field_readers.h"
#include "frmMain.h"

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

// Enter rewrites the field in canonical form at once and is then discarded; the field keeps
// the focus, so it is locked again, with the caret at its end.
void FrmMain::CommitOnEnter(
    ui::TextBox& field, std::int16_t& KeyAscii, const std::function<void()>& change)
{
    if (KeyAscii != Enter)
        return;
    field.SetTag("0");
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
    CommitOnEnter(txtByte(Index), KeyAscii, [&] { txtByte_Change(Index); });
    FilterNumberKey(txtByte(Index), ByteLength, KeyAscii);
}

void FrmMain::txtWord_KeyPress(int Index, std::int16_t& KeyAscii)
{
    CommitOnEnter(txtWord(Index), KeyAscii, [&] { txtWord_Change(Index); });
    FilterNumberKey(txtWord(Index), WordLength, KeyAscii);
}

void FrmMain::txtLong_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(txtLong, KeyAscii, [&] { txtlong_Change(); });
    FilterNumberKey(txtLong, LongLength, KeyAscii);
}

void FrmMain::txtAscii_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(txtAscii, KeyAscii, [&] { txtAscii_Change(); });
    if (KeyAscii == Backspace)
        return;
    if (IsFull(txtAscii, AsciiLength))
        KeyAscii = 0;
}

void FrmMain::txtFloat_KeyPress(std::int16_t& KeyAscii)
{
    CommitOnEnter(txtFloat, KeyAscii, [&] { txtFloat_Change(); });
    if (KeyAscii != Backspace)
        KeyAscii = FilterKey(KeyAscii, ModeFloat);
}

// The bit text is never read back; the bit boxes are where bits are set.
void FrmMain::txtBits_KeyPress(std::int16_t& KeyAscii)
{
    KeyAscii = 0;
}

} // namespace tallyvex
