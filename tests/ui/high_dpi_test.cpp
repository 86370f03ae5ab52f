#include "ui/form_fixture.h"

#include <QLabel>

namespace tallyvex::testing {
namespace {

// The window tests run again on a screen with twice the pixels; this one checks that they
// really do, and that the window is drawn with all of them, in the same logical places.
TEST_F(FormTest, WindowIsDrawnAtTheScreensPixelRatio)
{
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
        : 1.0;
    EXPECT_EQ(window.devicePixelRatio(), scale);
    const QPixmap picture = window.grab();
    EXPECT_EQ(picture.size(), window.size() * scale);
    EXPECT_EQ(window.size(), QSize(494, 331));
    EXPECT_EQ(Field("txtLong")->geometry(), QRect(184, 21, 105, 24));
}

} // namespace
} // namespace tallyvex::testing
