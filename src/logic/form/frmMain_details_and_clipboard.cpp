/*
 * Builds the text each field offers for its details, for copying as a C or C++ literal, and for a
 * whole-window copy, and checks text pasted into a field. Each method reads the current bits
 * through BitsValue(); the byte, word and dword fields cut out their part with PartOf from the
 * part's first bit and width. A paste runs a reader over the text before, pasted and after. Apply
 * then writes back what lands and any refusal, and a float paste also keeps exact bits in
 * PastedFloatBits for the Change that follows.
 */
#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/details/float_details.h"
#include "logic/details/number_details.h"
#include "logic/form/frmMain.h"
#include "logic/reading/pasted_literal.h"
#include "logic/value/c_literal.h"
#include "logic/value/display_mode.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

#include <bit>

namespace tallyvex {

namespace {

// The characters as the character field shows them, in UTF-8.
std::string ShownCharacters(std::string_view codes)
{
    return Utf8Of(TextOfCodes(codes));
}

} // namespace

template <typename L> void FrmMainOf<L>::txtByte_Details(int Index, std::string& Text)
{
    // The part is BitsPerByte wide from the byte's first bit; the cast to uint8_t keeps its low 8
    // bits.
    const auto byte
        = static_cast<std::uint8_t>(PartOf(BitsValue(), FirstBitOfByte(Index), BitsPerByte));
    // The same byte goes in as a number and as a one-character string, so its details show the
    // character the character field would show for it.
    Text = ByteDetails(byte, ShownCharacters(std::string(1, static_cast<char>(byte))));
}

template <typename L> void FrmMainOf<L>::txtWord_Details(int Index, std::string& Text)
{
    Text = WordFloatDetails(
        static_cast<std::uint16_t>(PartOf(BitsValue(), FirstBitOfWord(Index), BitsPerWord)));
}

// A dword is the 32-bit value of its bits, and a single too.
template <typename L> void FrmMainOf<L>::txtDword_Details(int Index, std::string& Text)
{
    // Dwords are found by plain multiplication: Index 1 starts at bit BitsPerDword, the second
    // dword.
    const auto dword
        = static_cast<Binary32::Bits>(PartOf(BitsValue(), BitsPerDword * Index, BitsPerDword));
    // bit_cast reads the same 32 bits as a float with no numeric conversion, so the single shown
    // is the one these exact bits encode.
    Text = LongDetails<Binary32>(dword, GetOption())
        + "Single: " + SingleToText<Binary32>(std::bit_cast<float>(dword)) + "\n";
}

template <typename L> void FrmMainOf<L>::txtLong_Details(std::string& Text)
{
    Text = LongDetails<Format>(BitsValue(), GetOption());
}

template <typename L> void FrmMainOf<L>::txtAscii_Details(std::string& Text)
{
    Text = AsciiDetails<Format>(BitsValue());
}

template <typename L> void FrmMainOf<L>::txtFloat_Details(std::string& Text)
{
    Text = FloatDetails<Format>(BitsValue());
}

template <typename L> void FrmMainOf<L>::txtBits_CopyLiteral(std::string& Text)
{
    Text = BinaryLiteral<Format>(BitsValue());
}

template <typename L> void FrmMainOf<L>::txtByte_CopyLiteral(int Index, std::string& Text)
{
    Text = IntegerLiteral(
        PartOf(BitsValue(), FirstBitOfByte(Index), BitsPerByte), BitsPerByte, GetOption());
}

template <typename L> void FrmMainOf<L>::txtWord_CopyLiteral(int Index, std::string& Text)
{
    Text = IntegerLiteral(
        PartOf(BitsValue(), FirstBitOfWord(Index), BitsPerWord), BitsPerWord, GetOption());
}

template <typename L> void FrmMainOf<L>::txtDword_CopyLiteral(int Index, std::string& Text)
{
    Text = IntegerLiteral(
        PartOf(BitsValue(), BitsPerDword * Index, BitsPerDword), BitsPerDword, GetOption());
}

template <typename L> void FrmMainOf<L>::txtLong_CopyLiteral(std::string& Text)
{
    Text = IntegerLiteral(static_cast<std::int64_t>(BitsValue()), L::bits, GetOption());
}

template <typename L> void FrmMainOf<L>::txtAscii_CopyLiteral(std::string& Text)
{
    Text = StringLiteral(AsciiCodes<L>(BitsValue()));
}

template <typename L> void FrmMainOf<L>::txtFloat_CopyLiteral(std::string& Text)
{
    Text = FloatLiteral<Format>(BitsValue());
}

// One line a view, labelled as in the window, after the display mode they are written in.
template <typename L> void FrmMainOf<L>::CopyAllViews(std::string& Text)
{
    // Read once, so the heading and every line agree on the mode.
    const DisplayMode mode = GetOption();
    Text = "Display: " + std::string(TraitsOf(mode).caption) + "\n";
    for (const ViewText& view : ViewsOf<L>(BitsValue(), mode)) {
        // The bit text's leading space only centres it in its field.
        std::string_view text = view.text;
        // Only one space is dropped; any further leading characters stay.
        if (text.starts_with(' '))
            text.remove_prefix(1);
        Text += std::string(view.label) + ": " + std::string(text) + "\n";
    }
}

namespace {

template <typename Bits> void Apply(const PasteReadingOf<Bits>& reading, PastedText& Pasted)
{
    // Only text and refusal change; before and after are left as they were.
    Pasted.text = reading.lands;
    Pasted.refusal = reading.refusal;
}

} // namespace

template <typename L> void FrmMainOf<L>::NumberField_Paste(int bits, PastedText& Pasted)
{
    const DisplayMode mode = GetOption();
    Apply(PastedAmid<Binary32::Bits>(Pasted.before, Pasted.text, Pasted.after,
              [mode, bits](std::string_view text) { return PastedInteger(text, mode, bits); }),
        Pasted);
}

template <typename L> void FrmMainOf<L>::txtByte_Paste(int, PastedText& Pasted)
{
    NumberField_Paste(BitsPerByte, Pasted);
}

template <typename L> void FrmMainOf<L>::txtWord_Paste(int, PastedText& Pasted)
{
    NumberField_Paste(BitsPerWord, Pasted);
}

template <typename L> void FrmMainOf<L>::txtDword_Paste(int, PastedText& Pasted)
{
    NumberField_Paste(BitsPerDword, Pasted);
}

template <typename L> void FrmMainOf<L>::txtLong_Paste(PastedText& Pasted)
{
    NumberField_Paste(L::bits, Pasted);
}

template <typename L> void FrmMainOf<L>::txtAscii_Paste(PastedText& Pasted)
{
    Apply(PastedCharacters(Pasted.before, Pasted.text, Pasted.after, L::bytes), Pasted);
}

// The text lands and raises Change, which reads it back: a NaN's payload would be lost there,
// so the bits wait for it.
template <typename L> void FrmMainOf<L>::txtFloat_Paste(PastedText& Pasted)
{
    const auto reading
        = PastedAmid<Value>(Pasted.before, Pasted.text, Pasted.after, PastedFloat<Format>);
    Apply(reading, Pasted);
    // Cleared first, so a paste that yields no exact bits cannot leave an earlier paste's bits
    // waiting.
    PastedFloatBits.reset();
    if (reading.exactBits)
        PastedFloatBits
            = ExactPaste { Pasted.before + reading.lands + Pasted.after, *reading.exactBits };
}

// Explicit instantiation emits these members for both layouts in this translation unit.
template class FrmMainOf<Layout32>;
template class FrmMainOf<Layout64>;

} // namespace tallyvex
