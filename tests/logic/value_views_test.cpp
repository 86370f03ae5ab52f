/*
 * Checks the texts ViewsOf writes for a 32-bit value: ten labelled views in window order, with the
 * numeric ones following the display mode and the ASCII view stopping at a zero byte. ViewCodes
 * gives the window's fields single-byte character codes, while ViewUtf8 and ViewsOf give UTF-8.
 */
#include "logic/value/display_mode.h"
#include "logic/value/value_views.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

TEST(ValueViews, WriteEveryViewAsTheWindowDoes)
{
    const auto views = ViewsOf<Layout32>(0x41424344, DisplayMode::Hex);
    // For 0x41424344 this holds the bits in nibbles with a point inside each byte and 11 blanks
    // between bytes, then bytes 3 to 0 and both words in hex. Next come the bytes as characters
    // from byte 0 up, so 0x44 'D' is first, then the whole value and its float text.
    const std::array<std::string_view, 10> expected {
        " 0100.0001           0100.0010           0100.0011           0100.0100", "41", "42", "43",
        "44", "4142", "4344", "DCBA", "41424344", "12.1414222717285"
    };
    const std::array<std::string_view, 10> labels { "Bits", "Byte 3", "Byte 2", "Byte 1", "Byte 0",
        "High Word", "Low Word", "Ascii", "32 Bit Value", "32 Bit IEEE Float" };
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i].label, labels[i]);
        EXPECT_EQ(views[i].text, expected[i]) << labels[i];
    }
}

TEST(ValueViews, WriteTheNumbersInTheDisplayMode)
{
    const auto isSignedAllOnes = ViewsOf<Layout32>(0xFFFFFFFF, DisplayMode::Signed);
    // In Signed mode every byte and word of 0xFFFFFFFF, and the long at index 8, read -1; index 7
    // is the ASCII view and is skipped.
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_EQ(isSignedAllOnes[i].text, "-1") << isSignedAllOnes[i].label;
    EXPECT_EQ(isSignedAllOnes[8].text, "-1");
    EXPECT_EQ(ViewsOf<Layout32>(0xFFFFFFFF, DisplayMode::Unsigned)[8].text, "4294967295");
    EXPECT_EQ(ViewsOf<Layout32>(0x80000000, DisplayMode::Signed)[8].text, "-2147483648");
}

TEST(ValueViews, EndTheCharactersAtTheFirstZeroByte)
{
    // Reading starts at byte 0. In 0x00004100 that byte is zero, so the text is empty; 0x41004241
    // gives 'A', 'B' and stops at the zero in byte 2.
    EXPECT_EQ(AsciiCodes<Layout32>(0x00004100), "");
    EXPECT_EQ(AsciiCodes<Layout32>(0x41004241), "AB");
    EXPECT_EQ(AsciiCodes<Layout32>(0xFF000000), "");
}

// The window's fields take codes of the single-byte character set; what leaves the window is
// UTF-8. Each byte and word view is the part of the value its name says.
TEST(ValueViews, GiveTheFieldsCodesAndEveryoneElseUtf8)
{
    constexpr std::uint32_t value = 0x0041E9FF;
    // Bytes 0 to 2 of 0x0041E9FF are 0xFF, 0xE9 and 0x41, and zero byte 3 ends the text. The
    // literal is split so that 'A' is not read as a hex digit of the escape.
    EXPECT_EQ(ViewCodes<Layout32>(value, AsciiView, DisplayMode::Hex),
        "\xFF\xE9"
        "A");
    // The same codes in UTF-8: 0xFF as ÿ and 0xE9 as é.
    EXPECT_EQ(ViewUtf8<Layout32>(value, AsciiView, DisplayMode::Hex), "ÿéA");
    const auto views = ViewsOf<Layout32>(value, DisplayMode::Unsigned);
    for (std::size_t at = 0; at < ViewTableOf<Layout32>.size(); ++at) {
        const ViewTraits& view = ViewTableOf<Layout32>[at];
        EXPECT_EQ(views[at].label, view.label);
        EXPECT_EQ(views[at].text, ViewUtf8<Layout32>(value, view.view, DisplayMode::Unsigned))
            << view.label;
    }
    EXPECT_EQ(ViewCodes<Layout32>(value, ByteView(0), DisplayMode::Hex), "FF");
    EXPECT_EQ(ViewCodes<Layout32>(value, ByteView(2), DisplayMode::Hex), "41");
    // Word 0 is 0xE9FF, which is 59903, and word 1 is 0x0041, which is 65.
    EXPECT_EQ(ViewCodes<Layout32>(value, WordView(0), DisplayMode::Unsigned), "59903");
    EXPECT_EQ(ViewCodes<Layout32>(value, WordView(1), DisplayMode::Unsigned), "65");
}

} // namespace
} // namespace tallyvex
