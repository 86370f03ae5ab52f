#include "ui/form_fixture.h"
#include "ui/tooltip_lines.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QToolTip>

namespace tallyvex::testing {
namespace {

// Lines broken in the tooltip's font to a width, as a user reads them.
class BrokenLinesTest : public ::testing::Test
{
protected:
    static constexpr int Width = 300;
    const QFont font = QToolTip::font();
    const QFontMetrics metrics { font };

    QStringList Broken(const QString& text, int width = Width)
    {
        return ui::BrokenToWidth(text, font, width).split('\n');
    }

    // Each line shows within the width, and the lines joined again at each continuation's
    // indent are the text; a continuation never starts with a space, which ends the line before.
    void ExpectBrokenFrom(const QStringList& lines, const QString& text)
    {
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), Width) << line.toStdString();
            EXPECT_FALSE(line.startsWith(ui::ContinuationIndent() + ' ')) << line.toStdString();
        }
        EXPECT_EQ(Unbroken(lines.join('\n')), text);
    }
};

TEST_F(BrokenLinesTest, LinesThatFitStayAsTheyAre)
{
    const QString text = "Class: subnormal\nSign: + (0)\n\nExponent: 0";
    EXPECT_EQ(ui::BrokenToWidth(text, font, Width), text);
    EXPECT_EQ(ui::BrokenToWidth(QString(), font, Width), QString());
}

TEST_F(BrokenLinesTest, ARunOfDigitsBreaksBetweenDigitsAfterItsLabelAlone)
{
    const QString digits = "4." + QString(700, '9') + "E-324";
    const QString text = "Sign: + (0)\nExact value: " + digits + "\nNext below: 0";
    const QStringList lines = Broken(text);
    ExpectBrokenFrom(lines, text);
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[1], "Exact value: ") << "the label stays whole, on a line of its own";
    EXPECT_TRUE(lines[2].startsWith("    4.999"));
    EXPECT_EQ(lines.back(), "Next below: 0");
    for (qsizetype i = 2; i + 2 < lines.size(); ++i)
        EXPECT_GT(metrics.horizontalAdvance(lines[i]), Width - 2 * metrics.maxWidth())
            << "every line but the last of the run is full: " << i;
}

TEST_F(BrokenLinesTest, WordsBreakAtSpaces)
{
    QString text = "UTF-8:";
    for (int i = 0; i < 40; ++i)
        text += " U+00A0";
    const QStringList lines = Broken(text);
    ExpectBrokenFrom(lines, text);
    for (const QString& line : lines)
        EXPECT_TRUE(
            QRegularExpression("^ *(UTF-8:|U\\+00A0)( U\\+00A0)* ?$").match(line).hasMatch())
            << line.toStdString();
}

TEST_F(BrokenLinesTest, ACharacterOfTwoUnitsIsNeverSplit)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString::fromUcs4(U"\U0001D7D8", 1); // a digit outside the basic plane
    const QStringList lines = Broken(text);
    ASSERT_GT(lines.size(), 1);
    for (const QString& line : lines) {
        const QString rest = line.trimmed();
        EXPECT_TRUE(rest.front().isHighSurrogate() && rest.back().isLowSurrogate());
    }
}

// However narrow the screen, a line keeps a few characters, and breaking ends.
TEST_F(BrokenLinesTest, ATooNarrowWidthStillGivesLinesOfSeveralCharacters)
{
    for (const int width : { 0, -5, 1 }) {
        const QStringList lines = Broken(QString(100, '7'), width);
        EXPECT_GT(lines.size(), 1) << width;
        EXPECT_LT(lines.size(), 20) << width;
    }
}

} // namespace
} // namespace tallyvex::testing
