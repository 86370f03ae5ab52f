#include "ui/form_fixture.h"

#include <QFontMetricsF>
#include <QRawFont>

namespace tallyvex::testing {
namespace {

// Each font of the field's chain, on its own, at the field's size and weight.
std::vector<QRawFont> FontChain(const QFont& font)
{
    std::vector<QRawFont> chain;
    for (const QString& family : font.families()) {
        QFont one = font;
        one.setFamilies({ family });
        const QRawFont raw = QRawFont::fromFont(one);
        EXPECT_EQ(raw.familyName(), family)
            << family.toStdString() << ": is its package installed?";
        EXPECT_EQ(raw.weight(), font.weight()) << family.toStdString();
        chain.push_back(raw);
    }
    return chain;
}

// Every byte is seen: the character the field shows for it is drawn by a glyph of one of the
// fonts named in the field's font, not by a box for a missing glyph nor by nothing at all.
TEST_F(FormTest, EveryCodeIsDrawnByAGlyphOfTheFieldsFonts)
{
    QLineEdit* field = Field("txtAscii");
    for (std::uint32_t code = 1; code <= 255; ++code) {
        SetValue(code);
        // The font as it is once the character is shown: the family of the control pictures
        // joins it when the field first shows one.
        const std::vector<QRawFont> chain = FontChain(field->font());
        const QFontMetricsF metrics(field->font(), field);
        ASSERT_EQ(field->text().size(), 1) << code;
        const QChar shown = field->text().front();
        const bool drawn = std::any_of(chain.begin(), chain.end(),
            [shown](const QRawFont& font) { return font.supportsCharacter(shown); });
        EXPECT_TRUE(drawn) << "code " << code << ", U+" << std::hex
                           << static_cast<int>(shown.unicode());
        EXPECT_GT(metrics.horizontalAdvance(shown), 0) << "code " << code;
    }
}

} // namespace
} // namespace tallyvex::testing
