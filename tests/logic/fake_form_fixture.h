#pragma once

// The main window's procedures on the fake controls, driven as a user would: keys typed one at
// a time, pastes, clicks and focus moves. Fields and buttons go by their design names.

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/contract/events.h"
#include "logic/contract/key_codes.h"
#include "logic/fake_controls.h"
#include "logic/form/frmMain.h"
#include "logic/value/display_mode.h"
#include "logic/value/value_views.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tallyvex::testing {

// The design name of the field that shows `view`.
inline std::string FieldOfView(View view)
{
    const auto element = [&view](const char* array) {
        return std::string(array) + "(" + std::to_string(view.index) + ")";
    };
    switch (view.part) {
    case Part::Bits:
        return "txtBits";
    case Part::Byte:
        return element("txtByte");
    case Part::Word:
        return element("txtWord");
    case Part::Dword:
        return element("txtDword");
    case Part::Ascii:
        return "txtAscii";
    case Part::Value:
        return "txtLong";
    case Part::Float:
        return "txtFloat";
    }
    return {};
}

// The window of the layout `L`.
template <typename L> class FakeFormTestOf : public ::testing::Test
{
protected:
    using Bits = typename L::Value;

    FakeFormTestOf() { window.Show(); }

    FakeTextBox& Field(std::string_view name) { return window.Field(name); }
    // A field's text as it shows, in UTF-8.
    std::string TextOf(std::string_view name) { return Utf8Of(TextOfCodes(Field(name).Text())); }

    void ClickBit(int i) { window.Bit(i).ClickWithMouse(); }
    void ClickOption(int i) { window.Option(i).ClickWithMouse(); }
    void ClickOption(DisplayMode mode) { ClickOption(static_cast<int>(IndexOf(mode))); }
    void ClickButton(std::string_view name) { window.Button(name).ClickWithMouse(); }
    // Clicks into a field, which puts the caret after its text.
    void ClickInto(std::string_view name)
    {
        Field(name).TakeFocus();
        Field(name).SetSelStart(static_cast<int>(Field(name).Shown().size()));
    }

    // Types UTF-8 keys into a field one at a time; "\b" is Backspace and "\r" Enter.
    void Type(std::string_view name, std::string_view keys)
    {
        const std::u32string characters = DecodedUtf8(keys).value();
        for (const char32_t key : characters) {
            if (key == U'\b')
                Field(name).Press(Backspace);
            else if (key == U'\r')
                Field(name).Press(Enter);
            else
                Field(name).Press(CodeOfCharacter(key));
        }
    }

    // Clicks into a field, selects its whole text and types over it.
    void TypeOver(std::string_view name, std::string_view keys)
    {
        ClickInto(name);
        Field(name).SelectAll();
        Type(name, keys);
    }

    // Clicks into a field, selects its whole text and pastes UTF-8 text over it.
    void PasteOver(std::string_view name, std::string_view text)
    {
        ClickInto(name);
        Field(name).SelectAll();
        Field(name).PasteText(text);
    }

    // Moves the focus to a button that changes nothing, so that no field holds it.
    void LeaveFields() { window.Button("cmdInvert").TakeFocus(); }

    // What hovering over a field, or a screen reader asking for its description, shows, in
    // UTF-8: the window asks the field's Details event at that moment.
    std::string DetailsOf(std::string_view name) { return Asked(Field(name).Details); }
    // What "Copy as C/C++ literal" in the field's context menu copies, in UTF-8.
    std::string LiteralOf(std::string_view name) { return Asked(Field(name).CopyLiteral); }
    // What "Copy all views" in the field's context menu copies, in UTF-8.
    std::string AllViewsFrom(std::string_view name) { return Asked(Field(name).CopyViews); }

    static bool HasBackColour(const FakeTextBox& field, Colour colour)
    {
        const Colour shown = field.BackColor();
        return shown.red == colour.red && shown.green == colour.green && shown.blue == colour.blue;
    }

    DisplayMode Mode() const
    {
        for (const DisplayMode mode : AllDisplayModes) {
            if (window.Option(static_cast<int>(IndexOf(mode))).Value())
                return mode;
        }
        return DisplayMode::Hex;
    }

    // Every view shows what the bits make in the current mode.
    void ExpectViewsAgreeWithTheBits()
    {
        const auto views = ViewsOf<L>(Value(), Mode());
        for (std::size_t i = 0; i < views.size(); ++i) {
            const std::string name = FieldOfView(ViewTableOf<L>[i].view);
            EXPECT_EQ(TextOf(name), views[i].text) << name;
        }
    }

    // Puts a value into the bit boxes as the program's own writes do, one box at a time: as
    // the window opening on a value, in the mode selected, which is no step to undo.
    void SetValue(Bits value) { form.ShowGivenValue(value, Mode()); }

    // The value the bit boxes show, without reading them as the procedures do.
    Bits Value() const
    {
        Bits value = 0;
        for (int i = 0; i < L::bits; ++i)
            value |= static_cast<Bits>(window.Bit(i).Shown()) << i;
        return value;
    }

    // The text an event of a field fills in.
    static std::string Asked(const Event<std::string&>& event)
    {
        std::string text;
        Raise(event, text);
        return text;
    }

    FakeFrmMain window { L::bits };
    FrmMainOf<L> form { window.controls() };
};

using FakeFormTest = FakeFormTestOf<Layout32>;

} // namespace tallyvex::testing
