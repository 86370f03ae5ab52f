#pragma once

// The fields' details, copying and pasting, compiled in frmMain.cpp.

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

// The Details of every field: txtByte_Details and the others describe the bits the field shows;
// the bit text has none, its bits have their own.
template <typename L> void FrmMainOf<L>::Field_Details(View view, std::string& Text)
{
    const auto part = [this, view] { return PartOf(BitsValue(), FirstBitOf(view), WidthOf(view)); };
    switch (view.part) {
    case Part::Bits:
        return;
    case Part::Byte: {
        const auto byte = static_cast<std::uint8_t>(part());
        Text = ByteDetails(byte, ShownCharacters(std::string(1, static_cast<char>(byte))));
        return;
    }
    case Part::Word:
        Text = WordFloatDetails(static_cast<std::uint16_t>(part()));
        return;
    case Part::Dword: {
        // A dword is the 32-bit value of its bits, and a single too.
        const auto dword = static_cast<Binary32::Bits>(part());
        Text = LongDetails<Binary32>(dword, GetOption())
            + "Single: " + SingleToText<Binary32>(std::bit_cast<float>(dword)) + "\n";
        return;
    }
    case Part::Value:
        Text = LongDetails<Format>(BitsValue(), GetOption());
        return;
    case Part::Ascii:
        Text = AsciiDetails<Format>(BitsValue());
        return;
    case Part::Float:
        Text = FloatDetails<Format>(BitsValue());
        return;
    }
}

// The CopyLiteral of every field: txtBits_CopyLiteral, txtByte_CopyLiteral and the others copy
// the field's bits as C and C++ read them.
template <typename L> void FrmMainOf<L>::Field_CopyLiteral(View view, std::string& Text)
{
    switch (view.part) {
    case Part::Bits:
        Text = BinaryLiteral<Format>(BitsValue());
        return;
    case Part::Byte:
    case Part::Word:
    case Part::Dword:
        Text = IntegerLiteral(
            PartOf(BitsValue(), FirstBitOf(view), WidthOf(view)), WidthOf(view), GetOption());
        return;
    case Part::Value:
        Text = IntegerLiteral(static_cast<std::int64_t>(BitsValue()), L::bits, GetOption());
        return;
    case Part::Ascii:
        Text = StringLiteral(AsciiCodes<L>(BitsValue()));
        return;
    case Part::Float:
        Text = FloatLiteral<Format>(BitsValue());
        return;
    }
}

// One line a view, labelled as in the window, after the display mode they are written in.
template <typename L> void FrmMainOf<L>::CopyAllViews(std::string& Text)
{
    const DisplayMode mode = GetOption();
    Text = "Display: " + std::string(TraitsOf(mode).caption) + "\n";
    for (const ViewText& view : ViewsOf<L>(BitsValue(), mode)) {
        // The bit text's leading space only centres it in its field.
        std::string_view text = view.text;
        if (text.starts_with(' '))
            text.remove_prefix(1);
        Text += std::string(view.label) + ": " + std::string(text) + "\n";
    }
}

namespace {

template <typename Bits> void Apply(const PasteReadingOf<Bits>& reading, PastedText& Pasted)
{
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

// The Paste of every field: txtByte_Paste and the other number fields let in what reads as a
// number of the field's width, txtAscii_Paste characters up to one for each byte, and
// txtFloat_Paste a float. The bit text takes no paste.
template <typename L> void FrmMainOf<L>::Field_Paste(View view, PastedText& Pasted)
{
    switch (view.part) {
    case Part::Bits:
        return;
    case Part::Byte:
    case Part::Word:
    case Part::Dword:
    case Part::Value:
        NumberField_Paste(WidthOf(view), Pasted);
        return;
    case Part::Ascii:
        Apply(PastedCharacters(Pasted.before, Pasted.text, Pasted.after, L::bytes), Pasted);
        return;
    case Part::Float:
        PasteFloat(Pasted);
        return;
    }
}

// The text lands and raises Change, which reads it back: a NaN's payload would be lost there,
// so the bits wait for it.
template <typename L> void FrmMainOf<L>::PasteFloat(PastedText& Pasted)
{
    const auto reading
        = PastedAmid<Value>(Pasted.before, Pasted.text, Pasted.after, PastedFloat<Format>);
    Apply(reading, Pasted);
    PastedFloatBits.reset();
    if (reading.exactBits)
        PastedFloatBits
            = ExactPaste { Pasted.before + reading.lands + Pasted.after, *reading.exactBits };
}

} // namespace tallyvex
