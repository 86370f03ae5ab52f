/*
 * Checks the main window's layout against a table of design positions in twips. WindowDesign
 * builds the table, adding the 32 bit labels and boxes in a loop. Pixels turns each entry into a
 * pixel rectangle, and the fixture's Find looks up each control by object name. One shared helper
 * compares every control's parent and geometry, and it runs again after a resize to show that
 * nothing moves. Other tests compare captions, the client size and centring, and two controls that
 * start hidden and show once the window grows.
 */
#include "ui/form_fixture.h"

#include <cmath>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <vector>

namespace tallyvex::testing {
namespace {

// Where the design puts a control, in twips relative to its container, and its caption.
struct Design
{
    QString name;
    QString container;
    QString caption;
    // Position and size are in twips; Pixels divides each by 15 and rounds.
    int left;
    int top;
    int width;
    int height;
};

// Frame captions place their headings with runs of spaces, which are built here instead of being
// written out.
QString Spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

std::vector<Design> WindowDesign()
{
    std::vector<Design> design = {
        { "optDec(0)", "frmMain", "Hex", 525, 90, 1260, 345 },
        { "optDec(1)", "frmMain", "Decimal unsigned", 1620, 75, 1770, 375 },
        { "optDec(2)", "frmMain", "Decimal signed", 3120, 75, 1425, 375 },
        { "cmdInvert", "frmMain", "Invert", 4680, 90, 825, 345 },
        { "cmdSet", "frmMain", "Set", 5565, 90, 825, 345 },
        { "cmdClr", "frmMain", "Clear", 6450, 90, 825, 345 },
        { "Frame3", "frmMain", "Bits", 165, 465, 7140, 1215 },
        { "Frame1", "frmMain",
            Spaces(16) + "Byte 3" + Spaces(26) + "Byte 2" + Spaces(29) + "Byte 1" + Spaces(26)
                + "Byte 0",
            150, 1605, 7140, 780 },
        { "Frame2", "frmMain", Spaces(31) + "High Word" + Spaces(57) + "Low Word", 150, 2415, 7140,
            825 },
        { "v", "frmMain",
            Spaces(21) + "Ascii" + Spaces(38) + "32 Bit Value" + Spaces(31) + "32 Bit IEEE Float",
            150, 3285, 7140, 885 },
        // The expression line's row is added below the design, and what the design hides below
        // its client area moves down by as much.
        { "txtExpression", "frmMain", "", 150, 4245, 7140, 360 },
        { "lblResult", "frmMain", "", 210, 4635, 7080, 255 },
        { "Label1", "frmMain", "I knew you would look !!!", 1110, 5310, 5760, 705 },
        { "Picture2", "frmMain", "", 7545, 5145, 2340, 3555 },
        { "cmdLshift", "Frame3", "<<", -45, 735, 390, 285 },
        { "txtBits", "Frame3", "", 300, 735, 6510, 300 },
        { "cmdRshift", "Frame3", ">>", 6765, 750, 390, 285 },
        { "txtByte(3)", "Frame1", "", 720, 300, 700, 360 },
        { "cmdSwap(1)", "Frame1", "Swap", 1605, 375, 585, 210 },
        { "txtByte(2)", "Frame1", "", 2370, 300, 700, 360 },
        { "txtByte(1)", "Frame1", "", 4110, 300, 700, 360 },
        { "cmdSwap(0)", "Frame1", "Swap", 4980, 375, 585, 210 },
        { "txtByte(0)", "Frame1", "", 5745, 300, 700, 360 },
        { "txtWord(1)", "Frame2", "", 1275, 315, 1200, 360 },
        { "cmdSwap(2)", "Frame2", "Swap", 3255, 390, 585, 210 },
        { "txtWord(0)", "Frame2", "", 4650, 315, 1200, 360 },
        { "txtAscii", "v", "", 795, 320, 930, 360 },
        { "txtLong", "v", "", 2760, 320, 1575, 360 },
        { "cmdSwap(3)", "v", "Reverse Endian", 2775, 660, 1545, 210 },
        { "txtFloat", "v", "", 4950, 320, 1950, 360 },
        { "cmdFloats(0)", "v", "NAN", 4980, 660, 570, 210 },
        { "cmdFloats(1)", "v", "- INF", 5625, 660, 570, 210 },
        { "cmdFloats(2)", "v", "+ INF", 6285, 660, 570, 210 },
    };
    // Element 0 of each row is designed; Load adds the others to its left, with a gap one box
    // wide between bytes.
    for (int i = 0; i < 32; ++i) {
        // The i / 8 term adds one box width after each group of 8 bits: bit 0 sits at 6780, bit 7
        // at 6780 - 195*7 = 5415, bit 8 at 6780 - 195*9 = 5025, and bit 31 at 6780 - 195*34 = 150.
        const int left = 6780 - 195 * (i + i / 8);
        // Labels are 180 twips square at top 195; boxes are 195 square at top 420.
        design.push_back({ QStringLiteral("lblBit(%1)").arg(i), "Frame3", QString::number(i), left,
            195, 180, 180 });
        design.push_back(
            { QStringLiteral("chkBit(%1)").arg(i), "Frame3", "", left, 420, 195, 195 });
    }
    return design;
}

int Pixels(int twips)
{
    // std::lround rounds to the nearest pixel, so 320 twips (21.33) gives 21, 700 (46.67) gives 47
    // and -45 gives -3.
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect Pixels(const Design& design)
{
    return QRect(
        Pixels(design.left), Pixels(design.top), Pixels(design.width), Pixels(design.height));
}

// Line edits fall through to the empty string, which matches the empty captions in the table.
QString CaptionOf(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

class LayoutTest : public FormTest
{
protected:
    void ExpectEveryControlInItsPlace()
    {
        for (const Design& design : WindowDesign()) {
            QWidget* control = Find(design.name);
            // A fatal failure returns only from this helper, which stops it before control is
            // dereferenced.
            ASSERT_NE(control, nullptr);
            // Containers are compared by the parent's object name, so each container entry must be
            // a widget's object name.
            EXPECT_EQ(control->parentWidget()->objectName(), design.container)
                << design.name.toStdString();
            EXPECT_EQ(control->geometry(), Pixels(design)) << design.name.toStdString();
        }
    }
};

TEST_F(LayoutTest, EveryControlStandsWhereTheDesignPutsIt)
{
    ExpectEveryControlInItsPlace();
}

TEST_F(LayoutTest, CaptionsAndHeadingsAreTheDesignsExactTexts)
{
    // The macro is joined to the literal at compile time, so it must expand to a string literal.
    EXPECT_EQ(window.windowTitle(), "Tallyvex - " TALLYVEX_WEB_ADDRESS);
    for (const Design& design : WindowDesign())
        EXPECT_EQ(CaptionOf(Find(design.name)), design.caption) << design.name.toStdString();
}

TEST_F(LayoutTest, ClientAreaHasTheDesignSizeInTheMiddleOfTheScreen)
{
    EXPECT_EQ(window.size(), QSize(494, 331));
    const QRect screen = window.screen()->availableGeometry();
    // A Manhattan distance of at most 1 between the centres allows a pixel of rounding.
    EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 1)
        << "screen " << screen.width() << "x" << screen.height() << ", window at " << window.x()
        << "," << window.y();
}

TEST_F(LayoutTest, EnlargingTheWindowMovesNothingAndUncoversTheHiddenCorner)
{
    auto* label1 = Find("Label1");
    auto* picture2 = Find("Picture2");
    // Label1 starts at 5310 twips (354 px) and Picture2 at 7545 twips (503 px), both past the
    // 494x331 client area, so neither has a visible region.
    EXPECT_TRUE(label1->visibleRegion().isEmpty());
    EXPECT_TRUE(picture2->visibleRegion().isEmpty());

    // At 700x600 the window covers Label1's bottom at 6015 twips (401 px) and Picture2's corner at
    // 9885 by 8700 twips (659 by 580 px).
    window.resize(700, 600);
    EXPECT_EQ(window.size(), QSize(700, 600));
    // Checks every geometry again to show that the resize moved nothing.
    ExpectEveryControlInItsPlace();
    EXPECT_EQ(label1->visibleRegion().boundingRect(), label1->rect());
    EXPECT_EQ(picture2->visibleRegion().boundingRect(), picture2->rect());
}

} // namespace
} // namespace tallyvex::testing
