/*
 * Builds the texts a field gives only when asked for them: hover details, a literal to copy, every
 * view at once, and the reading of a paste. ConnectDetails ties each field's Details, CopyLiteral,
 * CopyViews and Paste hooks to the handlers here. Each handler reads the bits afresh from the
 * boxes and, where a mode matters, formats them in the mode the option buttons select. Paste
 * handlers write no bits: they replace the pasted text with what lands and pass on any refusal,
 * and the Change that follows reads it.
 */
#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/details/bit_details.h"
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
    // The codes become the characters the character field shows, then UTF-8, so the details match
    // the screen.
    return Utf8Of(TextOfCodes(codes));
}

} // namespace

// The texts are built only when asked for, never in a refresh: hovering and screen readers
// ask for them, copying and pasting run them.
void FrmMain::ConnectDetails()
{
    // Array hooks are told the element's Index, so one handler serves every byte or every word
    // field.
    txtByte.Details = [this](int Index, std::string& Text) { txtByte_Details(Index, Text); };
    txtWord.Details = [this](int Index, std::string& Text) { txtWord_Details(Index, Text); };
    txtLong.Details = [this](std::string& Text) { txtLong_Details(Text); };
    txtAscii.Details = [this](std::string& Text) { txtAscii_Details(Text); };
    txtFloat.Details = [this](std::string& Text) { txtFloat_Details(Text); };

    txtBits.CopyLiteral = [this](std::string& Text) { txtBits_CopyLiteral(Text); };
    txtByte.CopyLiteral
        = [this](int Index, std::string& Text) { txtByte_CopyLiteral(Index, Text); };
    txtWord.CopyLiteral
        = [this](int Index, std::string& Text) { txtWord_CopyLiteral(Index, Text); };
    txtLong.CopyLiteral = [this](std::string& Text) { txtLong_CopyLiteral(Text); };
    txtAscii.CopyLiteral = [this](std::string& Text) { txtAscii_CopyLiteral(Text); };
    txtFloat.CopyLiteral = [this](std::string& Text) { txtFloat_CopyLiteral(Text); };

    // Copying every view ignores which field asked; the array fields need their own lambdas only
    // because their hook also passes an Index, which is dropped.
    const auto allViews = [this](std::string& Text) { CopyAllViews(Text); };
    txtBits.CopyViews = allViews;
    txtByte.CopyViews = [this](int, std::string& Text) { CopyAllViews(Text); };
    txtWord.CopyViews = [this](int, std::string& Text) { CopyAllViews(Text); };
    txtLong.CopyViews = allViews;
    txtAscii.CopyViews = allViews;
    txtFloat.CopyViews = allViews;

    txtByte.Paste = [this](int Index, PastedText& Pasted) { txtByte_Paste(Index, Pasted); };
    txtWord.Paste = [this](int Index, PastedText& Pasted) { txtWord_Paste(Index, Pasted); };
    txtLong.Paste = [this](PastedText& Pasted) { txtLong_Paste(Pasted); };
    txtAscii.Paste = [this](PastedText& Pasted) { txtAscii_Paste(Pasted); };
    txtFloat.Paste = [this](PastedText& Pasted) { txtFloat_Paste(Pasted); };
}

// Each bit's meaning never changes, so its box and number carry it from the start.
void FrmMain::DescribeBit(int Index)
{
    // One text goes on both the box and its number, so hovering either shows the same details.
    const std::string details = BitDetails(Index);
    chkBit(Index).SetToolTipText(details);
    lblBit(Index).SetToolTipText(details);
}

void FrmMain::txtByte_Details(int Index, std::string& Text)
{
    // The byte's eight bits from its first bit: Index 1 takes bits 8 to 15. The character text is
    // that single byte taken as one code.
    const auto byte = static_cast<std::uint8_t>(BitsValue(FirstBitOfByte(Index), BitsPerByte));
    Text = ByteDetails(byte, ShownCharacters(std::string(1, static_cast<char>(byte))));
}

void FrmMain::txtWord_Details(int Index, std::string& Text)
{
    // The word's sixteen bits from its first bit: Index 1 takes bits 16 to 31.
    Text = WordFloatDetails(
        static_cast<std::uint16_t>(BitsValue(FirstBitOfWord(Index), BitsPerWord)));
}

void FrmMain::txtLong_Details(std::string& Text)
{
    // The mode is passed so that the details follow the display mode in use.
    Text = LongDetails(BitsValue32(), GetOption());
}

void FrmMain::txtAscii_Details(std::string& Text)
{
    Text = AsciiDetails(BitsValue32());
}

void FrmMain::txtFloat_Details(std::string& Text)
{
    Text = FloatDetails(BitsValue32());
}

void FrmMain::txtBits_CopyLiteral(std::string& Text)
{
    Text = BinaryLiteral(BitsValue32());
}

void FrmMain::txtByte_CopyLiteral(int Index, std::string& Text)
{
    // The literal gets the bits, the field's width and the mode, so it is written in the base the
    // window shows.
    Text = IntegerLiteral(BitsValue(FirstBitOfByte(Index), BitsPerByte), BitsPerByte, GetOption());
}

void FrmMain::txtWord_CopyLiteral(int Index, std::string& Text)
{
    Text = IntegerLiteral(BitsValue(FirstBitOfWord(Index), BitsPerWord), BitsPerWord, GetOption());
}

void FrmMain::txtLong_CopyLiteral(std::string& Text)
{
    Text = IntegerLiteral(BitsValue(0, BitsPerValue), BitsPerValue, GetOption());
}

void FrmMain::txtAscii_CopyLiteral(std::string& Text)
{
    Text = StringLiteral(AsciiCodes(BitsValue32()));
}

void FrmMain::txtFloat_CopyLiteral(std::string& Text)
{
    Text = FloatLiteral(BitsValue32());
}

// One line a view, labelled as in the window, after the display mode they are written in.
void FrmMain::CopyAllViews(std::string& Text)
{
    // The mode is read once, so the header line and every view's line agree.
    const DisplayMode mode = GetOption();
    Text = "Display: " + std::string(TraitsOf(mode).caption) + "\n";
    for (const ViewText& view : ViewsOf(BitsValue32(), mode)) {
        // The bit text's leading space only centres it in its field.
        std::string_view text = view.text;
        // Only one leading space is removed; any other text is copied as the field shows it.
        if (text.starts_with(' '))
            text.remove_prefix(1);
        Text += std::string(view.label) + ": " + std::string(text) + "\n";
    }
}

namespace {

void Apply(const PasteReading& reading, PastedText& Pasted)
{
    // The pasted text is replaced by what would land, and the refusal goes back with it for the
    // caller.
    Pasted.text = reading.lands;
    Pasted.refusal = reading.refusal;
}

} // namespace

void FrmMain::NumberField_Paste(int bits, PastedText& Pasted)
{
    const DisplayMode mode = GetOption();
    // The reader captures the mode and the field's width, so a pasted text is read as this field's
    // integer.
    Apply(PastedAmid(Pasted.before, Pasted.text, Pasted.after,
              [mode, bits](std::string_view text) { return PastedInteger(text, mode, bits); }),
        Pasted);
}

void FrmMain::txtByte_Paste(int, PastedText& Pasted)
{
    // Every byte field has the same width, so the Index is not needed.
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
    // The bits of an earlier paste are dropped first, so they never stand for the text of this
    // one.
    PastedFloatBits.reset();
    // Only a reading with exact bits is kept, tied to the whole text the field will hold, the
    // parts before and after the selection included, so Change can tell when that text is still
    // the one that landed.
    if (reading.exactBits)
        PastedFloatBits
            = ExactPaste { Pasted.before + reading.lands + Pasted.after, *reading.exactBits };
}

} // namespace tallyvex
