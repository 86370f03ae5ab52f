// The window opened on a value from the command line, and the printed views against it.

#include "app/print_views.h"
#include "logic/value/display_mode.h"
#include "ui/form_fixture.h"

#include <array>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace tallyvex::testing {
namespace {

// The window's field under each printed label.
const std::array<std::pair<const char*, const char*>, 10> kFieldOfLabel { {
    { "Bits", "txtBits" },
    { "Byte 3", "txtByte(3)" },
    { "Byte 2", "txtByte(2)" },
    { "Byte 1", "txtByte(1)" },
    { "Byte 0", "txtByte(0)" },
    { "High Word", "txtWord(1)" },
    { "Low Word", "txtWord(0)" },
    { "Ascii", "txtAscii" },
    { "32 Bit Value", "txtLong" },
    { "32 Bit IEEE Float", "txtFloat" },
} };

struct GivenCase
{
    const char* name;
    std::uint32_t pattern;
};

class GivenValueWindow : public FormTest, public ::testing::WithParamInterface<GivenCase>
{ };

// The printed views of one value in one mode, the mode's number views taken out of their
// object.
QJsonObject PrintedViews(std::uint32_t pattern, DisplayMode mode)
{
    const std::array values { GivenValue { QStringLiteral("v"), pattern } };
    const std::array modes { mode };
    QJsonObject views = QJsonDocument::fromJson(ViewsAsJson(values, modes))[0].toObject();
    for (const QString& key : views.keys()) {
        if (views[key].isObject()) {
            const QJsonObject numbers = views.take(key).toObject();
            for (auto number = numbers.begin(); number != numbers.end(); ++number)
                views.insert(number.key(), number.value());
        }
    }
    return views;
}

// Every mode in turn: the window selects it, holds the value, and shows what is printed.
TEST_P(GivenValueWindow, ShowsTheValueInTheModeAsPrinted)
{
    const std::uint32_t pattern = GetParam().pattern;
    for (const DisplayMode mode :
        { DisplayMode::Unsigned, DisplayMode::Signed, DisplayMode::Hex }) {
        SCOPED_TRACE(TraitsOf(mode).caption);
        form.ShowGivenValue(pattern, mode);
        EXPECT_EQ(Value(), pattern);
        for (const DisplayMode button : AllDisplayModes)
            EXPECT_EQ(
                Find<QRadioButton>(QStringLiteral("optDec(%1)").arg(IndexOf(button)))->isChecked(),
                button == mode);
        ExpectViewsAgreeWithTheBits();

        const QJsonObject printed = PrintedViews(pattern, mode);
        // the ten views, the value as given, its width and its pattern
        EXPECT_EQ(printed.size(), 13);
        EXPECT_EQ(printed["Width"].toInt(), 32);
        EXPECT_EQ(printed["Pattern"].toInteger(), pattern);
        for (const auto& [label, field] : kFieldOfLabel)
            EXPECT_EQ(printed[QLatin1StringView(label)].toString().toStdString(),
                TextOf(QLatin1StringView(field)))
                << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, GivenValueWindow,
    ::testing::Values(GivenCase { "characters_and_a_float", 0x41424344 },
        GivenCase { "all_ones", 0xFFFFFFFF }, GivenCase { "sign_bit_alone", 0x80000000 },
        GivenCase { "a_tenth", 0x3DCCCCCD }, GivenCase { "negative_nan", 0xFFC00000 },
        GivenCase { "codes_without_a_glyph", 0x9D81017F }, GivenCase { "zero", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallyvex::testing
