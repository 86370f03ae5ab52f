/*
 * Tests the program's images: the 16- and 32-pixel XPM arrays compiled in use only the classic
 * sixteen colours or full transparency. The window icon and the theme icon must render exactly
 * those arrays at those sizes, while the theme icon also scales to 256 pixels. The embedded
 * picture resource must be a true-colour 24-bit PNG, which the Picture2 label shows only after the
 * window is enlarged. DrawnImage is the shared source of the expected small images.
 */
#include "ui/artwork.h"
#include "ui/form_fixture.h"

// The hand-drawn images as the program compiles them in.
#include "icons/tallyvex-16.xpm"
#include "icons/tallyvex-32.xpm"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSet>

namespace tallyvex::testing {
namespace {

// Any size other than 16 yields the 32-pixel image.
QImage DrawnImage(int size)
{
    return QImage(size == 16 ? tallyvex_16 : tallyvex_32);
}

// The 16 colours of the classic palette.
const QSet<QRgb> SixteenColours = { 0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080,
    0xFF800080, 0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF,
    0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF };

TEST(Icon, SmallImagesAreDrawnInTheSixteenColours)
{
    for (const int size : { 16, 32 }) {
        const QImage image = DrawnImage(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A pixel with zero alpha passes whatever its RGB, so transparency needs no
                // palette entry; every other pixel must equal one opaque palette value exactly.
                EXPECT_TRUE(qAlpha(pixel) == 0 || SixteenColours.contains(pixel))
                    << size << ": " << x << "," << y << " is " << std::hex << pixel;
            }
        }
    }
}

TEST_F(FormTest, WindowIconUsesTheDrawnImagesAndTheThemeIconScalesBeyondThem)
{
    for (const QIcon& icon : { window.windowIcon(), ui::TallyvexIcon() }) {
        for (const int size : { 16, 32 }) {
            const QImage drawn = DrawnImage(size);
            // Both sides go to ARGB32 so that a pixmap returned in another format still compares
            // pixel for pixel.
            EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                drawn.convertToFormat(QImage::Format_ARGB32))
                << size;
        }
    }
    const QImage large = ui::TallyvexIcon().pixmap(256).toImage();
    // No hand-drawn image exists at 256, so, as the message says, this size only comes out whole
    // when the SVG plugin renders the scalable drawing.
    ASSERT_EQ(large.size(), QSize(256, 256)) << "the scalable drawing needs Qt's SVG plugin";
    // Point (128, 60) must be pure cyan, the display as the message names it.
    EXPECT_EQ(large.pixelColor(128, 60), QColor(0, 255, 255)) << "the display, drawn large";
}

TEST_F(FormTest, PictureIsA24BitImageOf150By231PixelsShownInPicture2)
{
    QFile file(QStringLiteral(":/picture.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 26 bytes reach into IHDR: the 8-byte signature plus 4 length, 4 type, 4 width and 4 height
    // put bit depth at offset 24 and colour type at 25.
    const QByteArray header = file.read(26);
    const char pngSignature[] = "\x89PNG\r\n\x1a\n";
    ASSERT_TRUE(header.startsWith(pngSignature));
    EXPECT_EQ(header.at(24), 8) << "bits per channel";
    EXPECT_EQ(header.at(25), 2) << "colour type RGB: three channels, no alpha";

    const QImage picture(QStringLiteral(":/picture.png"));
    EXPECT_EQ(picture.size(), QSize(150, 231));
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    // More than 256 distinct colours rules out a palette image.
    EXPECT_GT(colours.size(), 256) << "a drawing in true colour";
    auto* picture2 = Find<QLabel>("Picture2");
    EXPECT_TRUE(picture2->pixmap().isNull()) << "decoded only when the corner is uncovered";
    // The enlarged size is what gives Picture2 its pixmap after the repaint.
    window.resize(700, 560);
    picture2->repaint();
    const QPixmap shown = picture2->pixmap();
    // RGB32 drops alpha, so only colour is compared.
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
        picture.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace tallyvex::testing
