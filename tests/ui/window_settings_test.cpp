// What a person set in a window, kept in the configuration folder for the next window of its
// width: its size, whether it was maximised and the expressions applied, each value read on
// its own and none of them ever a reason for the window not to open.

#include "logic/expression/expression_evaluator.h"
#include "ui/form_fixture.h"
#include "ui/open_windows.h"
#include "ui/window_settings.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>

namespace tallyvex::testing {
namespace {

// Gives the windows an empty configuration folder of their own, as a new user's, for one test.
class WindowSettingsTest : public ::testing::Test
{
protected:
    WindowSettingsTest()
        : previousHome_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
    }
    ~WindowSettingsTest() override { qputenv("XDG_CONFIG_HOME", previousHome_); }

    QString Home() const { return home_.path(); }

    // Writes the settings file by hand, as a person or a broken disk might have left it.
    void WriteSettingsFile(const QByteArray& text)
    {
        ASSERT_TRUE(QDir(Home()).mkpath(QStringLiteral("tallyvex")));
        QFile file(ui::WindowSettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static QWidget& OpenShown(ui::OpenWindows& windows, int width)
    {
        QWidget& window = windows.Open(width);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    static QLineEdit* Line(QWidget& window)
    {
        return window.findChild<QLineEdit*>(QStringLiteral("txtExpression"));
    }

    // Types an expression into the window's line and applies it with Enter.
    static void Apply(QWidget& window, const char* expression)
    {
        Line(window)->setFocus();
        Line(window)->selectAll();
        QTest::keyClicks(Line(window), expression);
        QTest::keyClick(Line(window), Qt::Key_Return);
    }

    // The texts that Up brings back into the line, the newest first, as far as it goes.
    static QStringList Recalled(QWidget& window)
    {
        QLineEdit* line = Line(window);
        line->setFocus();
        QStringList texts;
        for (;;) {
            QTest::keyClick(line, Qt::Key_Up);
            if (line->text().isEmpty() || (!texts.isEmpty() && texts.back() == line->text()))
                return texts;
            texts.append(line->text());
        }
    }

    // The size a maximised window takes back when restored, which the platform gives it after
    // the call.
    static QSize RestoredSize(QWidget& window, QSize expected)
    {
        window.showNormal();
        static_cast<void>(QTest::qWaitFor([&] { return window.size() == expected; }));
        return window.size();
    }

    static QRadioButton* Option(QWidget& window, DisplayMode mode)
    {
        return window.findChild<QRadioButton*>(QStringLiteral("optDec(%1)").arg(IndexOf(mode)));
    }

private:
    QTemporaryDir home_;
    QByteArray previousHome_;
};

TEST_F(WindowSettingsTest, AWindowsSizeAndExpressionsComeBackInTheNextWindowOfItsWidthAlone)
{
    const QSize designed32 = ui::FrmMainWindow().size();
    const QSize designed64 = ui::FrmMain64Window().size();
    const QSize enlarged = designed32 + QSize(120, 80);
    {
        ui::OpenWindows windows;
        QWidget& first = OpenShown(windows, 32);
        first.resize(enlarged);
        Apply(first, "x + 1");
        Apply(first, "rol(x, 8)");
        Apply(first, "x ^ 0xF0");
        // The mode is no setting: a window opens in hex, or in its opener's mode.
        QTest::mouseClick(Option(first, DisplayMode::Unsigned), Qt::LeftButton);
        first.close();
    }
    ui::OpenWindows windows;
    QWidget& again = OpenShown(windows, 32);
    EXPECT_EQ(again.size(), enlarged);
    EXPECT_FALSE(again.isMaximized());
    EXPECT_TRUE(Option(again, DisplayMode::Hex)->isChecked());
    const QStringList applied { "x ^ 0xF0", "rol(x, 8)", "x + 1" };
    EXPECT_EQ(Recalled(again), applied);

    QWidget& wide = OpenShown(windows, 64);
    EXPECT_EQ(wide.size(), designed64) << "the other width keeps its own";
    EXPECT_EQ(Recalled(wide), QStringList());

    // Ctrl+N opens the narrow window as it was kept, in its opener's mode.
    QTest::mouseClick(Option(wide, DisplayMode::Signed), Qt::LeftButton);
    wide.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wide));
    QTest::keyClick(Line(wide), Qt::Key_N, Qt::ControlModifier);
    QWidget* opened = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ui::FrmMainWindow*>(window) && window != &again && window->isVisible())
            opened = window;
    }
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->size(), enlarged);
    EXPECT_TRUE(Option(*opened, DisplayMode::Signed)->isChecked());
    EXPECT_EQ(Recalled(*opened), applied);
}

TEST_F(WindowSettingsTest, AWindowClosedMaximisedOpensMaximisedAndRestoresToItsSize)
{
    const QSize enlarged = ui::FrmMain64Window().size() + QSize(40, 30);
    {
        ui::OpenWindows windows;
        QWidget& first = OpenShown(windows, 64);
        first.resize(enlarged);
        first.showMaximized();
        ASSERT_TRUE(first.isMaximized());
        first.close();
    }
    ui::OpenWindows windows;
    QWidget& again = OpenShown(windows, 64);
    EXPECT_TRUE(again.isMaximized());
    EXPECT_EQ(RestoredSize(again, enlarged), enlarged);
}

TEST_F(WindowSettingsTest, OfTwoWindowsOfOneWidthTheLastClosedWins)
{
    const QSize designed = ui::FrmMainWindow().size();
    {
        ui::OpenWindows windows;
        QWidget& first = OpenShown(windows, 32);
        QWidget& second = OpenShown(windows, 32);
        first.resize(designed + QSize(10, 10));
        Apply(first, "x | 1");
        second.resize(designed + QSize(50, 50));
        Apply(second, "x | 2");
        second.close();
        first.close();
    }
    ui::OpenWindows windows;
    QWidget& third = OpenShown(windows, 32);
    EXPECT_EQ(third.size(), designed + QSize(10, 10));
    EXPECT_EQ(Recalled(third), QStringList({ "x | 1" }));
}

// The settings file's own escapes: commas, quotes, backslashes, a leading @ that would read as
// another type, characters beyond ASCII and beyond the first plane, and the longest text.
TEST_F(WindowSettingsTest, EveryExpressionTextIsReadBackAsItWasWritten)
{
    const std::vector<std::u32string> expressions { U"rol(x, 8)", U"\"a, b\"", U"x \\ 2",
        U"@Size(1 2)", U"@@", U"  x  ", U"x \u00d7 2 \u2014 \U0001F600", U"[32-bit]", U"a=b", U"#;",
        std::u32string(LongestExpression, U'1') };
    ui::WriteRememberedWindow(32, { QSize(600, 400), true, expressions });
    ui::WriteRememberedWindow(64, { std::nullopt, false, { U"x" } });
    const ui::RememberedWindow narrow = ui::ReadRememberedWindow(32);
    EXPECT_EQ(narrow.size, QSize(600, 400));
    EXPECT_TRUE(narrow.maximised);
    EXPECT_EQ(narrow.expressions, expressions);
    const ui::RememberedWindow wide = ui::ReadRememberedWindow(64);
    EXPECT_EQ(wide.size, std::nullopt);
    EXPECT_FALSE(wide.maximised);
    EXPECT_EQ(wide.expressions, std::vector<std::u32string> { U"x" }) << "a list of one";
}

// The window as designed keeps no size, so that a later design's size is not overridden by
// the one a person never chose.
TEST_F(WindowSettingsTest, AWindowLeftAtItsDesignedSizeKeepsNoSize)
{
    {
        ui::OpenWindows windows;
        OpenShown(windows, 32).close();
    }
    ASSERT_TRUE(QFile::exists(ui::WindowSettingsPath()));
    EXPECT_EQ(ui::ReadRememberedWindow(32).size, std::nullopt);
}

struct CorruptCase
{
    const char* name;
    std::string file;
    std::optional<QSize> size;
    bool maximised;
    std::vector<std::u32string> expressions;
};

void PrintTo(const CorruptCase& row, std::ostream* out)
{
    *out << row.name;
}

class CorruptSettings : public WindowSettingsTest, public ::testing::WithParamInterface<CorruptCase>
{ };

// Each value is read on its own: the one spoilt falls back to its default and the others stay.
TEST_P(CorruptSettings, EachValueFallsBackToItsOwnDefault)
{
    WriteSettingsFile(QByteArray::fromStdString(GetParam().file));
    const ui::RememberedWindow read = ui::ReadRememberedWindow(32);
    EXPECT_EQ(read.size, GetParam().size);
    EXPECT_EQ(read.maximised, GetParam().maximised);
    EXPECT_EQ(read.expressions, GetParam().expressions);

    // The window opens all the same, with what could be read.
    ui::OpenWindows windows;
    QWidget& window = OpenShown(windows, 32);
    EXPECT_EQ(window.isMaximized(), GetParam().maximised);
    const QSize size = GetParam().size.value_or(ui::FrmMainWindow().size());
    EXPECT_EQ(RestoredSize(window, size), size);
    Apply(window, "x + 7");
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtLong"))->text(), "00000007");
}

// A valid file with one line put in place of its own.
std::string With(const std::string& line)
{
    std::string size = "size=@Size(600 400)";
    std::string maximised = "maximised=true";
    std::string expressions = "expressions=x + 1, \"rol(x, 8)\"";
    for (std::string* own : { &size, &maximised, &expressions }) {
        if (line.starts_with(own->substr(0, own->find('=') + 1)))
            *own = line;
    }
    return "[32-bit]\n" + size + "\n" + maximised + "\n" + expressions + "\n";
}

std::string Entries(int first, int count)
{
    std::string list = "expressions=";
    for (int i = first; i < first + count; ++i)
        list += (i == first ? "x + " : ", x + ") + std::to_string(i);
    return list;
}

std::vector<std::u32string> EntryTexts(int first, int count)
{
    std::vector<std::u32string> texts;
    for (int i = first; i < first + count; ++i)
        texts.push_back(QStringLiteral("x + %1").arg(i).toStdU32String());
    return texts;
}

std::string AllBytes()
{
    std::string bytes;
    for (int round = 0; round < 4; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            bytes.push_back(static_cast<char>(byte ^ (round * 37)));
    }
    return bytes;
}

const QSize kSize(600, 400);
const std::vector<std::u32string> kExpressions { U"x + 1", U"rol(x, 8)" };

INSTANTIATE_TEST_SUITE_P(Files, CorruptSettings,
    ::testing::Values(CorruptCase { "every_value_valid", With(""), kSize, true, kExpressions },
        CorruptCase { "size_a_text", With("size=600x400"), std::nullopt, true, kExpressions },
        CorruptCase {
            "size_negative", With("size=@Size(-600 400)"), std::nullopt, true, kExpressions },
        CorruptCase {
            "size_not_numbers", With("size=@Size(wide tall)"), std::nullopt, true, kExpressions },
        CorruptCase { "size_absurdly_large", With("size=@Size(100000 400)"), std::nullopt, true,
            kExpressions },
        CorruptCase {
            "size_too_small_to_grab", With("size=@Size(3 3)"), std::nullopt, true, kExpressions },
        CorruptCase {
            "size_cut_short", With("size=@Size(600 4"), std::nullopt, true, kExpressions },
        CorruptCase {
            "maximised_neither_true_nor_false", With("maximised=yes"), kSize, false, kExpressions },
        CorruptCase {
            "maximised_a_size", With("maximised=@Size(1 1)"), kSize, false, kExpressions },
        CorruptCase { "expressions_a_size", With("expressions=@Size(1 2)"), kSize, true, {} },
        CorruptCase { "expressions_with_a_size_among_them",
            With("expressions=x + 1, @Size(1 2), x ^ 3"), kSize, true, { U"x + 1", U"x ^ 3" } },
        CorruptCase { "expressions_with_empty_ones", With("expressions=x + 1, , \"\", x ^ 3"),
            kSize, true, { U"x + 1", U"x ^ 3" } },
        CorruptCase { "expressions_one_too_long",
            With("expressions=x, " + std::string(LongestExpression + 1, '1') + ", y"), kSize, true,
            { U"x", U"y" } },
        CorruptCase { "expressions_more_than_a_hundred", With(Entries(1, 150)), kSize, true,
            EntryTexts(51, 100) },
        CorruptCase { "only_the_other_width", "[64-bit]\nsize=@Size(600 400)\nmaximised=true\n",
            std::nullopt, false, {} },
        CorruptCase { "bytes_of_every_value", AllBytes(), std::nullopt, false, {} },
        CorruptCase { "bytes_of_every_value_after_the_values", With("") + AllBytes(), kSize, true,
            kExpressions },
        CorruptCase { "empty", "", std::nullopt, false, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// Something other than a file where the file should be: a folder, or a named pipe, which a
// reader would wait on for ever. The window opens as designed, closes, and leaves it alone.
TEST_F(WindowSettingsTest, WhatIsNoFileIsNeitherReadNorWritten)
{
    const QString path = ui::WindowSettingsPath();
    ASSERT_TRUE(QDir(Home()).mkpath(QStringLiteral("tallyvex")));
    for (const bool pipe : { false, true }) {
        SCOPED_TRACE(pipe ? "a named pipe" : "a folder");
        ASSERT_TRUE(
            pipe ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QDir().mkdir(path));
        {
            ui::OpenWindows windows;
            QWidget& window = OpenShown(windows, 32);
            EXPECT_EQ(window.size(), ui::FrmMainWindow().size());
            window.resize(window.size() + QSize(10, 10));
            window.close();
        }
        const QFileInfo left(path);
        EXPECT_TRUE(pipe ? !left.isFile() && !left.isDir() && left.exists() : left.isDir());
        ASSERT_TRUE(pipe ? QFile::remove(path) : QDir().rmdir(path));
    }
}

// A file far larger than any the windows write is not read, which would hold up the start,
// and the next window to close writes a new one in its place.
TEST_F(WindowSettingsTest, AFileTooLargeToBeTheWindowsOwnIsReplacedUnread)
{
    WriteSettingsFile("[32-bit]\nsize=@Size(600 400)\n");
    QFile file(ui::WindowSettingsPath());
    // Sparse: the file takes no room on the disk.
    ASSERT_TRUE(file.resize(qint64 { 65 } * 1024 * 1024));
    {
        ui::OpenWindows windows;
        QWidget& window = OpenShown(windows, 32);
        EXPECT_EQ(window.size(), ui::FrmMainWindow().size());
        window.resize(window.size() + QSize(10, 10));
        window.close();
    }
    EXPECT_LT(file.size(), 1024);
    EXPECT_EQ(ui::ReadRememberedWindow(32).size, ui::FrmMainWindow().size() + QSize(10, 10));
}

// The settings folder cannot be made (a file has its name; a read-only home does the same):
// the windows open, work and close as ever, and say nothing about it.
TEST_F(WindowSettingsTest, AFolderThatCannotBeWrittenLosesOnlyTheSettings)
{
    QFile inTheWay(Home() + QStringLiteral("/tallyvex"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.write("not a folder");
    inTheWay.close();
    for (int round = 0; round < 2; ++round) {
        ui::OpenWindows windows;
        QWidget& window = OpenShown(windows, 32);
        EXPECT_EQ(window.size(), ui::FrmMainWindow().size());
        Apply(window, "x + 2");
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtLong"))->text(), "00000002");
        EXPECT_EQ(Recalled(window), QStringList({ "x + 2" }));
        window.resize(window.size() + QSize(10, 10));
        window.close();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    ASSERT_TRUE(inTheWay.open(QIODevice::ReadOnly));
    EXPECT_EQ(inTheWay.readAll(), "not a folder");
}

} // namespace
} // namespace tallyvex::testing
