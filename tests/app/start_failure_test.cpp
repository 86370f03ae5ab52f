// The one line that says why no window could open, made from the messages the toolkit (Qt 6.4)
// gives on the way to its abort.

#include "app/start_failure.h"
#include "case_names.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

// The categories the toolkit messages carry: plugin loading, the xcb platform, and "default" for
// messages with no category of their own.
const QString kPlugins = QStringLiteral("qt.qpa.plugin");
const QString kXcb = QStringLiteral("qt.qpa.xcb");
const QString kDefault = QStringLiteral("default");

// Builds a warning-level message in the given category, with the text decoded from UTF-8.
ToolkitMessage Warning(const QString& category, const char* text)
{
    return { QtWarningMsg, category, QString::fromUtf8(text) };
}

// The toolkit tells of a platform it found and could not start at the information level.
ToolkitMessage NotLoaded(const char* platform)
{
    // The platform name is the only part of this text that changes; the rows pass "xcb", "wayland"
    // and "vnc".
    return { QtInfoMsg, kPlugins,
        QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it was "
                       "found.")
            .arg(QLatin1StringView(platform)) };
}

// A fatal message always comes in the default category; an empty text here gives the "no platform
// started" row.
ToolkitMessage Fatal(const char* text)
{
    return { QtFatalMsg, kDefault, QString::fromUtf8(text) };
}

// The generic last message; no expected line quotes it, so every row that ends with it takes its
// reason from earlier messages or the environment.
const ToolkitMessage kNoPlatform = Fatal("This application failed to start because no Qt platform "
                                         "plugin could be initialized. Reinstalling the "
                                         "application may fix this problem.\n\nAvailable platform "
                                         "plugins are: xcb, wayland.");
// A missing socket for Wayland; followed by wayland's NotLoaded, it gives the reason "no Wayland
// compositor answers at WAYLAND_DISPLAY=…".
const ToolkitMessage kNoWlDisplay
    = Warning(kDefault, "Failed to create wl_display (No such file or directory)");
// A warning unrelated to the failure; in the rows that include it, it never shows up in the
// expected reason.
const ToolkitMessage kRuntimeFolder = Warning(
    kDefault, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");

// One start attempt: the messages in the order the toolkit gave them, the environment seen at
// start, the name of a platform that did get going, and the expected reason placed between the
// fixed prefix and suffix.
struct FailureCase
{
    const char* name;
    QList<ToolkitMessage> messages;
    // Rows set only display, waylandDisplay and platform, and fields left unset stay empty; an
    // empty DISPLAY yields "DISPLAY is not set".
    DisplayEnvironment environment;
    // Empty except in the linuxfb row, where the platform started and its fatal text gets
    // "linuxfb: " in front; the eglfs rows instead take the name from the environment's platform,
    // dropping ":size=800x600".
    QString platformName;
    const char* why;
};

// Reasons are joined with ", " in the order the platforms were tried, so "wayland;xcb" puts the
// wayland reason first. The vnc reason is its "Address in use." warning without the period. A
// 100-character DISPLAY is shortened to a prefix and an ellipsis, and the line break in
// WAYLAND_DISPLAY becomes U+FFFD.
const FailureCase FailureCases[] = {
    { "an x server that does not answer",
        { Warning(kXcb, "could not connect to display :99"), NotLoaded("xcb"), kNoPlatform },
        { .display = QStringLiteral(":99") }, {}, "no X server answers at DISPLAY=:99" },
    { "a wayland socket that is missing, and no x server",
        { kNoWlDisplay, NotLoaded("wayland"), Warning(kXcb, "could not connect to display "),
            NotLoaded("xcb"), kNoPlatform },
        { .waylandDisplay = QStringLiteral("wayland-9") }, {},
        "no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9, DISPLAY is not set" },
    { "no wayland plugin, and an x server that does not answer",
        { Warning(kPlugins, "Could not find the Qt platform plugin \"wayland\" in \"\""),
            Warning(kXcb, "could not connect to display :99"), NotLoaded("xcb"), kNoPlatform },
        { .display = QStringLiteral(":99"),
            .waylandDisplay = QStringLiteral("wayland-9"),
            .platform = QStringLiteral("wayland;xcb") },
        {}, "no platform plugin \"wayland\", no X server answers at DISPLAY=:99" },
    { "a platform that does not exist",
        { Warning(kPlugins, "Could not find the Qt platform plugin \"bogus\" in \"\""),
            kNoPlatform },
        { .platform = QStringLiteral("bogus") }, {}, "no platform plugin \"bogus\"" },
    { "a platform given up on for a reason of its own",
        { kRuntimeFolder, Warning(kDefault, "Address in use."), NotLoaded("vnc"), kNoPlatform },
        { .platform = QStringLiteral("vnc") }, {}, "vnc: Address in use" },
    { "the frame buffer, which starts and finds no screen",
        { Warning(kDefault, "Unable to figure out framebuffer device. Specify it manually."),
            Warning(kDefault, "linuxfb: Failed to initialize screen"),
            Warning(kDefault, "no screens available, assuming 24-bit color"),
            Fatal("Cannot create window: no screens available") },
        { .platform = QStringLiteral("linuxfb") }, QStringLiteral("linuxfb"),
        "linuxfb: Cannot create window: no screens available" },
    { "a platform that ends the start itself, named by the environment",
        { kRuntimeFolder, Fatal("Could not find DRM device!") },
        { .platform = QStringLiteral("eglfs:size=800x600") }, {},
        "eglfs: Could not find DRM device!" },
    { "a platform that ends the start itself after one given up on",
        { Warning(kXcb, "could not connect to display "), NotLoaded("xcb"),
            Fatal("Could not find DRM device!") },
        { .platform = QStringLiteral("xcb;eglfs") }, {},
        "DISPLAY is not set, eglfs: Could not find DRM device!" },
    { "an end with nothing to tell", { Fatal("") }, {}, {}, "no platform started" },
    { "a long display, and one with a line break",
        { NotLoaded("wayland"), NotLoaded("xcb"), kNoPlatform },
        { .display = QString(100, u'x'), .waylandDisplay = QStringLiteral("a\nb") }, {},
        "no Wayland compositor answers at WAYLAND_DISPLAY=a\uFFFDb, no X server answers at "
        "DISPLAY=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026" },
};

class StartFailure : public ::testing::TestWithParam<FailureCase>
{ };

TEST_P(StartFailure, IsOneLineNamingWhy)
{
    const FailureCase& c = GetParam();
    // Every expected line has the same prefix and the "--print" suffix and ends in a newline;
    // toStdString gives UTF-8, so the ellipsis and U+FFFD are compared as bytes.
    EXPECT_EQ(StartFailureLine(c.messages, c.environment, c.platformName).toStdString(),
        std::string("tallyvex: cannot open a window: ") + c.why + "; --print works without one\n");
}

// Each case is named after its row description, with every character other than a letter or digit
// turned into '_'.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartFailure, ::testing::ValuesIn(FailureCases), testing::NamedAfterDescription());

} // namespace
} // namespace tallyvex
