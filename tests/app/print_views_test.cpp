/*
 * Checks the two printed forms of given values, plain text and JSON, against exact expected
 * output. Each test builds an array of GivenValue, each holding the text as given and its bit
 * pattern, plus an array of display modes, and passes both arrays to ViewsAsText or ViewsAsJson.
 * Values built with a third member of 64 print Width: 64; the others print Width: 32. The text
 * form puts the shared views first, then one indented block per mode; the JSON form carries the
 * same names, with each mode as a nested object. Several tests parse the JSON back with the
 * toolkit's reader to check names, escaping and exact integers.
 */
#include "app/print_views.h"
#include "logic/value/display_mode.h"

#include <array>
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tallyvex {
namespace {

TEST(PrintViews, TextGivesEveryViewUnderTheWindowsLabels)
{
    // 0x41424344 holds the bytes 0x41 to 0x44, so Byte 3 is 65 and Byte 0 is 68, High Word 0x4142
    // is 16706 and Low Word 0x4344 is 17220. Ascii reads from byte 0 upward, giving DCBA. The bits
    // field begins with a space, hence the two spaces after "Bits:".
    const std::array values { GivenValue { QStringLiteral("0x41424344"), 0x41424344 } };
    const std::array modes { DisplayMode::Signed };
    EXPECT_EQ(ViewsAsText(values, modes).toStdString(),
        "Value: 0x41424344\n"
        "Width: 32\n"
        "Bits:  0100.0001           0100.0010           0100.0011           0100.0100\n"
        "Ascii: DCBA\n"
        "32 Bit IEEE Float: 12.1414222717285\n"
        "Decimal signed:\n"
        "  Byte 3: 65\n"
        "  Byte 2: 66\n"
        "  Byte 1: 67\n"
        "  Byte 0: 68\n"
        "  High Word: 16706\n"
        "  Low Word: 17220\n"
        "  32 Bit Value: 1094861636\n");
}

TEST(PrintViews, TextSeparatesValuesAndGivesEachModeInOptionOrder)
{
    const std::array values { GivenValue { QStringLiteral("-1"), 0xFFFFFFFF },
        GivenValue { QStringLiteral("0"), 0 } };
    // The mode blocks come out in the order this array gives them, which the index comparisons
    // below check.
    const std::array modes { DisplayMode::Hex, DisplayMode::Unsigned, DisplayMode::Signed };
    const QString text = QString::fromUtf8(ViewsAsText(values, modes));
    // One blank line separates the values and none follows the last, so splitting on a blank line
    // gives exactly two blocks.
    const QStringList blocks = text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_TRUE(blocks[0].startsWith(QStringLiteral("Value: -1\n")));
    EXPECT_TRUE(blocks[1].startsWith(QStringLiteral("Value: 0\n")));
    const qsizetype hex = blocks[0].indexOf(QStringLiteral("\nHex:\n  Byte 3: FF\n"));
    const qsizetype unsignedMode
        = blocks[0].indexOf(QStringLiteral("\nDecimal unsigned:\n  Byte 3: 255\n"));
    const qsizetype signedMode
        = blocks[0].indexOf(QStringLiteral("\nDecimal signed:\n  Byte 3: -1\n"));
    // A result greater than zero shows the Hex block was found and does not stand at the very
    // start of the block.
    EXPECT_GT(hex, 0);
    EXPECT_GT(unsignedMode, hex);
    EXPECT_GT(signedMode, unsignedMode);
    // A zero pattern has no characters to show, so its Ascii line is left empty.
    EXPECT_TRUE(blocks[1].contains(QStringLiteral("\nAscii: \n")));
}

// Codes without a glyph of their own are written as the characters the field shows for them.
TEST(PrintViews, CharactersAreWrittenInUtf8AsTheFieldShowsThem)
{
    // Byte 0 is 0x7F and byte 1 is 0x01; they are shown as the control pictures U+2421 and U+2401.
    // Byte 2, 0x80, is shown as the euro sign, and byte 3, 0xFF, as U+00FF.
    const std::array values { GivenValue { QStringLiteral("0xFF80017F"), 0xFF80017F } };
    const std::array modes { DisplayMode::Hex };
    const QString text = QString::fromUtf8(ViewsAsText(values, modes));
    EXPECT_TRUE(text.contains(QStringLiteral("\nAscii: \u2421\u2401\u20AC\u00FF\n")))
        << text.toStdString();
}

TEST(PrintViews, TextKeepsAValueGivenWithALineBreakOnOneLine)
{
    // The given text holds a real line break. Printed as U+240A, it keeps the Value line whole,
    // and the Ascii view of byte 0x0A shows the same picture.
    const std::array values { GivenValue { QStringLiteral("'\n'"), 0x0A } };
    const std::array modes { DisplayMode::Hex };
    const QString text = QString::fromUtf8(ViewsAsText(values, modes));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Value: '\u240A'\nWidth: 32\nBits:")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nAscii: \u240A\n"))) << text.toStdString();
}

// The members keep the order of the printed lines, which the toolkit's JSON object would sort.
TEST(PrintViews, JsonGivesTheValueItsPatternAndTheViewsInTheOrderOfTheLines)
{
    // The JSON is compared byte for byte, so its four-space indentation and member order are part
    // of what is tested. Pattern is the bare number 1094861636, while every view is a string.
    const std::array values { GivenValue { QStringLiteral("0x41424344"), 0x41424344 } };
    const std::array modes { DisplayMode::Signed };
    EXPECT_EQ(ViewsAsJson(values, modes).toStdString(),
        "[\n"
        "    {\n"
        "        \"Value\": \"0x41424344\",\n"
        "        \"Width\": 32,\n"
        "        \"Pattern\": 1094861636,\n"
        "        \"Bits\": \" 0100.0001           0100.0010           0100.0011           "
        "0100.0100\",\n"
        "        \"Ascii\": \"DCBA\",\n"
        "        \"32 Bit IEEE Float\": \"12.1414222717285\",\n"
        "        \"Decimal signed\": {\n"
        "            \"Byte 3\": \"65\",\n"
        "            \"Byte 2\": \"66\",\n"
        "            \"Byte 1\": \"67\",\n"
        "            \"Byte 0\": \"68\",\n"
        "            \"High Word\": \"16706\",\n"
        "            \"Low Word\": \"17220\",\n"
        "            \"32 Bit Value\": \"1094861636\"\n"
        "        }\n"
        "    }\n"
        "]\n");
}

TEST(PrintViews, JsonParsesBackToOneObjectPerValueWithTheSameNames)
{
    const std::array values { GivenValue { QStringLiteral("1.5"), 0x3FC00000 },
        GivenValue { QStringLiteral("'AB'"), 0x4241 },
        GivenValue { QStringLiteral("-1"), 0xFFFFFFFF } };
    const std::array modes { DisplayMode::Hex, DisplayMode::Unsigned, DisplayMode::Signed };
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(ViewsAsJson(values, modes), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray array = document.array();
    ASSERT_EQ(array.size(), 3);

    const QJsonObject first = array[0].toObject();
    // Read back through QJsonObject, the keys come out sorted, so this list checks the set of
    // names, not their printed order.
    EXPECT_EQ(first.keys(),
        QStringList({ "32 Bit IEEE Float", "Ascii", "Bits", "Decimal signed", "Decimal unsigned",
            "Hex", "Pattern", "Value", "Width" }));
    EXPECT_EQ(first["Value"].toString(), QStringLiteral("1.5"));
    // 0x3FC00000 is 1.5 as a single float, and its high word 0x3FC0 is 16320.
    EXPECT_EQ(first["Pattern"].toInteger(), 0x3FC00000);
    EXPECT_EQ(first["32 Bit IEEE Float"].toString(), QStringLiteral("1.5"));
    EXPECT_EQ(first["Bits"].toString(),
        QStringLiteral(" 0011.1111           1100.0000           0000.0000           0000.0000"));
    const QJsonObject hex = first["Hex"].toObject();
    EXPECT_EQ(hex.keys(),
        QStringList(
            { "32 Bit Value", "Byte 0", "Byte 1", "Byte 2", "Byte 3", "High Word", "Low Word" }));
    EXPECT_EQ(hex["32 Bit Value"].toString(), QStringLiteral("3FC00000"));
    EXPECT_EQ(first["Decimal signed"].toObject()["High Word"].toString(), QStringLiteral("16320"));

    // 'AB' gives 0x4241: byte 0 is A and byte 1 is B, so Ascii shows AB and ends at the zero bytes
    // above them. Its low word 0x4241 is 16961.
    const QJsonObject second = array[1].toObject();
    EXPECT_EQ(second["Value"].toString(), QStringLiteral("'AB'"));
    EXPECT_EQ(second["Ascii"].toString(), QStringLiteral("AB"));
    EXPECT_EQ(
        second["Decimal unsigned"].toObject()["Low Word"].toString(), QStringLiteral("16961"));
    // The largest pattern stays an exact integer, above what 32-bit signed readers hold.
    EXPECT_EQ(array[2].toObject()["Pattern"].toInteger(), 4294967295);
}

TEST(PrintViews, SixtyFourBitsGiveEveryViewOfTheWidersWindow)
{
    // A width of 64 adds Bytes 7 to 4, four words and two 32-bit halves, and turns the float view
    // into a double. Here 0xC00921FB54442D18 prints as -3.14159…, Byte 7 (0xC0) is -64 signed, and
    // Word 3 (0xC009) is -16375. Bytes 0x18 and 0x09 show as control pictures.
    const std::array values { GivenValue {
        QStringLiteral("0xC00921FB54442D18"), 0xC00921FB54442D18, 64 } };
    const std::array modes { DisplayMode::Signed };
    EXPECT_EQ(ViewsAsText(values, modes).toStdString(),
        "Value: 0xC00921FB54442D18\n"
        "Width: 64\n"
        "Bits:  1100.0000           0000.1001           0010.0001           1111.1011"
        "           0101.0100           0100.0100           0010.1101           0001.1000\n"
        "Ascii: \u2418-DT\u00FB!\u2409\u00C0\n"
        "64 Bit IEEE Double: -3.141592653589793\n"
        "Decimal signed:\n"
        "  Byte 7: -64\n"
        "  Byte 6: 9\n"
        "  Byte 5: 33\n"
        "  Byte 4: -5\n"
        "  Byte 3: 84\n"
        "  Byte 2: 68\n"
        "  Byte 1: 45\n"
        "  Byte 0: 24\n"
        "  Word 3: -16375\n"
        "  Word 2: 8699\n"
        "  Word 1: 21572\n"
        "  Word 0: 11544\n"
        "  High 32 Bits: -1073143301\n"
        "  Low 32 Bits: 1413754136\n"
        "  64 Bit Value: -4609115380302729960\n");
}

// JSON readers whose numbers are doubles round a pattern above 2^53; the text is exact.
TEST(PrintViews, JsonGivesTheWidthAndThePatternAsAnExactInteger)
{
    // With all 64 bits set, the pattern is written as 18446744073709551615, beyond a signed 64-bit
    // integer. As a double it is a NaN with its sign bit set, printed as -NAN.
    const std::array values { GivenValue { QStringLiteral("-1"), 0xFFFFFFFFFFFFFFFF, 64 } };
    const std::array modes { DisplayMode::Unsigned };
    const QByteArray json = ViewsAsJson(values, modes);
    EXPECT_TRUE(json.contains("\"Width\": 64,\n        \"Pattern\": 18446744073709551615,\n"))
        << json.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(json)[0].toObject();
    EXPECT_EQ(object["Width"].toInt(), 64);
    EXPECT_EQ(object["Decimal unsigned"]["64 Bit Value"].toString(),
        QStringLiteral("18446744073709551615"));
    EXPECT_EQ(object["64 Bit IEEE Double"].toString(), QStringLiteral("-NAN"));
}

// A value as given may hold anything the shell passes; the JSON still reads back to it.
TEST(PrintViews, JsonEscapesTheValueAsGiven)
{
    // The given text holds a double quote, a backslash, a tab, the control U+0001, a euro sign and
    // U+2028. A parse without error that returns the same text shows each was written as valid
    // JSON.
    const QString given = QStringLiteral("'\"\\\t\u0001'\u20AC\u2028");
    const std::array values { GivenValue { given, 0 } };
    const std::array modes { DisplayMode::Hex };
    const QByteArray json = ViewsAsJson(values, modes);
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    EXPECT_EQ(document[0]["Value"].toString(), given);
}

TEST(PrintViews, JsonWithOneModeHoldsOnlyThatMode)
{
    // With Unsigned alone, no other mode's object appears, and the 32-bit view of 0xFFFFFFFF reads
    // 4294967295.
    const std::array values { GivenValue { QStringLiteral("-1"), 0xFFFFFFFF } };
    const std::array modes { DisplayMode::Unsigned };
    const QJsonObject object = QJsonDocument::fromJson(ViewsAsJson(values, modes))[0].toObject();
    EXPECT_FALSE(object.contains(QStringLiteral("Hex")));
    EXPECT_FALSE(object.contains(QStringLiteral("Decimal signed")));
    EXPECT_EQ(object["Decimal unsigned"]["32 Bit Value"].toString(), QStringLiteral("4294967295"));
}

} // namespace
} // namespace tallyvex
