/*
 * Checks that setting the application identity gives Qt's core application the product name and
 * the dotted version string expected here.
 */
#include "ui/application_identity.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace tallyvex::ui {
namespace {

TEST(ApplicationIdentity, NamesTheProductAndItsVersion)
{
    SetApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Tallyvex");
    EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), "1.02.0008");
}

} // namespace
} // namespace tallyvex::ui
