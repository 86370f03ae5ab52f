#include "logic/value/display_mode.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

// An option button's index is where a mode comes from outside the logic; an index that names
// no button must not turn into some mode.
TEST(DisplayMode, OnlyTheButtonsIndexesNameAMode)
{
    for (std::size_t i = 0; i < AllDisplayModes.size(); ++i) {
        ASSERT_TRUE(DisplayModeAt(static_cast<long long>(i)).has_value()) << i;
        EXPECT_EQ(IndexOf(*DisplayModeAt(static_cast<long long>(i))), i);
    }
    for (const long long index : { -1LL, 3LL, 4LL, 1LL << 40 })
        EXPECT_FALSE(DisplayModeAt(index).has_value()) << index;
}

} // namespace
} // namespace tallyvex
