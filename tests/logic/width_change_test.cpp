#include "logic/value/width_change.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

// A window of the other width shows the same number: no bit is dropped going up, and the
// 64-bit window that asked keeps the high half going down.
TEST(WidthChange, KeepsTheNumberTheModeShows)
{
    const struct
    {
        std::uint32_t value;
        DisplayMode mode;
        std::uint64_t widened;
    } cases[] = {
        { 0x80000001, DisplayMode::Hex, 0x0000000080000001 },
        { 0x80000001, DisplayMode::Unsigned, 0x0000000080000001 },
        { 0x80000001, DisplayMode::Signed, 0xFFFFFFFF80000001 },
        { 0x7FFFFFFF, DisplayMode::Signed, 0x000000007FFFFFFF },
        { 0xFFFFFFFF, DisplayMode::Signed, 0xFFFFFFFFFFFFFFFF },
        { 0, DisplayMode::Signed, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Widened(c.value, c.mode), c.widened) << c.value;
        EXPECT_EQ(Narrowed(c.widened), c.value);
    }
    EXPECT_EQ(Narrowed(0xDEADBEEFCAFEBABE), 0xCAFEBABEu);
}

} // namespace
} // namespace tallyvex
