/*
 * Runs every Google Test case inside one styled QApplication, offscreen unless QT_QPA_PLATFORM is
 * already set.
 */
#include "ui/look.h"
#include "ui/own_config_home.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made before the application object, so the test windows never read or write the user's own
    // settings.
    const tallyvex::testing::OwnConfigHome configHome;
    QApplication application(argc, argv);
    tallyvex::ui::UseTallyvexLook(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
