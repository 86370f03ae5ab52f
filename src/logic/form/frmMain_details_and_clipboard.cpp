#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/details/float_details.h"
#include "logic/details/number_details.h"
#include "logic/form/frmMain.h"
#include "logic/reading/pasted_literal.h"
#include "logic/value/c_literal.h"
#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

namespace tallyvex {

namespace {

// The characters as the character field shows them, in UTF-8.
std::string ShownCharacters(std::string_view codes)
{
    return Utf8Of(TextOfCodes(codes));
}

} // namespace

void FrmMain::txtByte_Details(int Index, std::string& Text)
{
    const auto byte
        = static_cast<std::uint8_t>(PartOf(BitsValue(), FirstBitOfByte(Index), BitsPerByte));
    Text = ByteDetails(byte, ShownCharacters(std::string(1, static_cast<char>(byte))));
}

void FrmMain::txtWord_Details(int Index, std::string& Text)
{
    Text = WordFloatDetails(
        static_cast<std::uint16_t>(PartOf(BitsValue(), FirstBitOfWord(Index), BitsPerWord)));
}

void FrmMain::txtLong_Details(std::string& Text)
{
    Text = LongDetails(BitsValue(), GetOption());
}

void FrmMain::txtAscii_Details(std::string& Text)
{
    Text = AsciiDetails(BitsValue());
}

void FrmMain::txtFloat_Details(std::string& Text)
{
    Text = FloatDetails(BitsValue());
}

void FrmMain::txtBits_CopyLiteral(std::string& Text)
{
    Text = BinaryLiteral(BitsValue());
}

void FrmMain::txtByte_CopyLiteral(int Index, std::string& Text)
{
    Text = IntegerLiteral(
        PartOf(BitsValue(), FirstBitOfByte(Index), BitsPerByte), BitsPerByte, GetOption());
}

void FrmMain::txtWord_CopyLiteral(int Index, std::string& Text)
{
    Text = IntegerLiteral(
        PartOf(BitsValue(), FirstBitOfWord(Index), BitsPerWord), BitsPerWord, GetOption());
}

void FrmMain::txtLong_CopyLiteral(std::string& Text)
{
    Text = IntegerLiteral(BitsValue(), BitsPerValue, GetOption());
}

void FrmMain::txtAscii_CopyLiteral(std::string& Text)
{
    Text = StringLiteral(AsciiCodes(BitsValue()));
}

void FrmMain::txtFloat_CopyLiteral(std::string& Text)
{
    Text = FloatLiteral(BitsValue());
}

// One line a view, labelled as in the window, after the display mode they are written in.
void FrmMain::CopyAllViews(std::string& Text)
{
    const DisplayMode mode = GetOption();
    Text = "Display: " + std::string(TraitsOf(mode).caption) + "\n";
    for (const ViewText& view : ViewsOf(BitsValue(), mode)) {
        // The bit text's leading space only centres it in its field.
        std::string_view text = view.text;
        if (text.starts_with(' '))
            text.remove_prefix(1);
        Text += std::string(view.label) + ": " + std::string(text) + "\n";
    }
}

namespace {

void Apply(const PasteReading& reading, PastedText& Pasted)
{
    Pasted.text = reading.lands;
    Pasted.refusal = reading.refusal;
}

} // namespace

void FrmMain::NumberField_Paste(int bits, PastedText& Pasted)
{
    const DisplayMode mode = GetOption();
    Apply(PastedAmid(Pasted.before, Pasted.text, Pasted.after,
              [mode, bits](std::string_view text) { return PastedInteger(text, mode, bits); }),
        Pasted);
}

void FrmMain::txtByte_Paste(int, PastedText& Pasted)
{
    NumberField_Paste(BitsPerByte, Pasted);
}

void FrmMain::txtWord_Paste(int, PastedText& Pasted)
{
    NumberField_Paste(BitsPerWord, Pasted);
}

void FrmMain::txtLong_Paste(PastedText& Pasted)
{
    NumberField_Paste(BitsPerValue, Pasted);
}

void FrmMain::txtAscii_Paste(PastedText& Pasted)
{
    Apply(PastedCharacters(Pasted.text), Pasted);
}

// The text lands and raises Change, which reads it back: a NaN's payload would be lost there,
// so the bits wait for it.
void FrmMain::txtFloat_Paste(PastedText& Pasted)
{
    const PasteReading reading
        = PastedAmid(Pasted.before, Pasted.text, Pasted.after, PastedFloat<>);
    Apply(reading, Pasted);
    PastedFloatBits.reset();
    if (reading.exactBits)
        PastedFloatBits
            = ExactPaste { Pasted.before + reading.lands + Pasted.after, *reading.exactBits };
}

} // namespace tallyvex
