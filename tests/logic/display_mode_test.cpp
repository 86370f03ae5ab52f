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

// The lengths follow from the radix, the sign and the width: the designed ones, and those of a
// 64-bit field ("FFFFFFFFFFFFFFFF", "18446744073709551615", "-9223372036854775808").
TEST(DisplayMode, FieldLengthsAreThoseOfTheLargestNumbers)
{
    const struct
    {
        DisplayMode mode;
        FieldLengths designed;
        int wide;
    } cases[] = {
        { DisplayMode::Hex, { 2, 4, 8 }, 16 },
        { DisplayMode::Unsigned, { 3, 5, 10 }, 20 },
        { DisplayMode::Signed, { 4, 6, 11 }, 20 },
    };
    for (const auto& c : cases) {
        const DisplayModeTraits& traits = TraitsOf(c.mode);
        EXPECT_EQ(traits.lengths.byte, c.designed.byte) << traits.name;
        EXPECT_EQ(traits.lengths.word, c.designed.word) << traits.name;
        EXPECT_EQ(traits.lengths.value, c.designed.value) << traits.name;
        EXPECT_EQ(FieldLengthIn(traits, 64), c.wide) << traits.name;
    }
    EXPECT_EQ(FieldLength(8, false, 8), 3) << "377";
    EXPECT_EQ(FieldLength(2, false, 16), 16);
}

} // namespace
} // namespace tallyvex
