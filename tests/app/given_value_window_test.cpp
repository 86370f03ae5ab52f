// The window opened on a value from the command line, and the printed views against it.

#include "app/print_views.h"
#include "logic/value/display_mode.h"
#include "logic/value/value_views.h"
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
QJsonObject PrintedViews(std::uint64_t pattern, DisplayMode mode, int width = 32)
{
    const std::array values { GivenValue { QStringLiteral("v"), pattern, width } };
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

// The 64-bit window's field of each view.
QString FieldOf(View view)
{
    switch (view.part) {
    case Part::Bits:
        return QStringLiteral("txtBits");
    case Part::Byte:
        return QStringLiteral("txtByte(%1)").arg(view.index);
    case Part::Word:
        return QStringLiteral("txtWord(%1)").arg(view.index);
    case Part::Dword:
        return QStringLiteral("txtDword(%1)").arg(view.index);
    case Part::Ascii:
        return QStringLiteral("txtAscii");
    case Part::Value:
        return QStringLiteral("txtLong");
    case Part::Float:
        break;
    }
    return QStringLiteral("txtFloat");
}

// As `tallyvex --width 64 --mode MODE VALUE` opens it: every view as --print shows it.
TEST_F(Form64Test, GivenA64BitValueShowsEveryViewAsPrinted)
{
    for (const std::uint64_t pattern : { std::uint64_t { 0xDEADBEEFCAFEBABE },
             std::uint64_t { 0x8000000000000000 }, std::uint64_t { 0x3FB999999999999A } }) {
        for (const DisplayMode mode : AllDisplayModes) {
            SCOPED_TRACE(TraitsOf(mode).caption);
            form.ShowGivenValue(pattern, mode);
            EXPECT_EQ(Value(), pattern);
            EXPECT_TRUE(
                Find<QRadioButton>(QStringLiteral("optDec(%1)").arg(IndexOf(mode)))->isChecked());
            const QJsonObject printed = PrintedViews(pattern, mode, 64);
            EXPECT_EQ(printed["Width"].toInt(), 64);
            for (const ViewTraits& view : ViewTableOf<Layout64>) {
                const QLatin1StringView label(
                    view.label.data(), static_cast<qsizetype>(view.label.size()));
                EXPECT_EQ(printed[label].toString().toStdString(), TextOf(FieldOf(view.view)))
                    << view.label;
            }
        }
    }
}

} // namespace
} // namespace tallyvex::testing
