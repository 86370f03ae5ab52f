// Windows opened with Ctrl+N and closed, hundreds of times, as a long day's work opens them:
// each closed window gives its memory back, so the program stays the size it was.

#include "ui/frmMain64_window.h"
#include "ui/open_windows.h"
#include "ui/window_opening.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <QPointer>
#include <unistd.h>

namespace tallyvex::testing {
namespace {

// The process's pages in memory, in bytes.
std::int64_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Opens the wide window from `opener` with Ctrl+N, lets it draw, closes it and waits until it
// is freed.
void OpenAndClose(QWidget& opener)
{
    QPointer<QWidget> opened = OpenedFrom<ui::FrmMain64Window>(opener);
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    opened->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.isNull(); }));
}

TEST(ClosedWindows, GiveTheirMemoryBack)
{
#if defined(TALLYVEX_SANITIZED)
    GTEST_SKIP() << "the address sanitizer keeps freed memory from reuse";
#endif
    constexpr std::int64_t Allowance = 10 * 1024 * 1024;
    ui::OpenWindows windows;
    QWidget& first = windows.Open(32);
    // The first windows fill the toolkit's caches, of fonts, pictures and styles, for good.
    for (int warming = 0; warming < 20; ++warming)
        ASSERT_NO_FATAL_FAILURE(OpenAndClose(first));
    const std::int64_t before = ResidentBytes();
    for (int cycle = 0; cycle < 300; ++cycle)
        ASSERT_NO_FATAL_FAILURE(OpenAndClose(first)) << "cycle " << cycle;
    const std::int64_t grown = ResidentBytes() - before;
    EXPECT_LT(grown, Allowance) << "from " << before / 1024 << " KiB by " << grown / 1024 << " KiB";
}

} // namespace
} // namespace tallyvex::testing
