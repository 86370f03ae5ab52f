/*
 * Tests WithLayoutOfWidth, which maps a bit width to a layout type, calls the given generic lambda
 * with a value of it and returns the lambda's result in an optional. IsLayoutWidth is tested
 * alongside it. Widths 32 and 64 must reach Layout32 and Layout64, each with a window. Any other
 * width gives an empty optional without calling the lambda.
 */
#include "logic/value/layout_of_width.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

// What the dispatch hands on, to tell one layout from another.
struct Handed
{
    int bits;
    int bytes;
    bool hasWindow;
};

// Copies the static traits of whichever layout is handed in, so layouts can be compared as plain
// values.
std::optional<Handed> HandedFor(int width)
{
    return WithLayoutOfWidth(width, [](auto layout) {
        using L = decltype(layout);
        return Handed { L::bits, L::bytes, HasWindow<L> };
    });
}

TEST(LayoutOfWidthTest, EachListedWidthGivesItsOwnLayout)
{
    struct Case
    {
        const char* name;
        int width;
        Handed handed;
    };
    const Case cases[] = {
        { "thirty_two", 32, { Layout32::bits, Layout32::bytes, true } },
        { "sixty_four", 64, { Layout64::bits, Layout64::bytes, true } },
    };
    for (const Case& c : cases) {
        const std::optional<Handed> handed = HandedFor(c.width);
        ASSERT_TRUE(handed) << c.name;
        EXPECT_EQ(handed->bits, c.handed.bits) << c.name;
        EXPECT_EQ(handed->bytes, c.handed.bytes) << c.name;
        EXPECT_EQ(handed->hasWindow, c.handed.hasWindow) << c.name;
        EXPECT_TRUE(IsLayoutWidth(c.width)) << c.name;
    }
}

TEST(LayoutOfWidthTest, AWidthOfNoLayoutGivesNothingAndCallsNothing)
{
    // Zero, a negative, small widths, near misses around 32 and 64, and 128.
    for (const int width : { 0, -32, 8, 16, 31, 33, 63, 65, 128 }) {
        bool called = false;
        const std::optional<int> result = WithLayoutOfWidth(width, [&called](auto layout) {
            called = true;
            return decltype(layout)::bits;
        });
        EXPECT_FALSE(result) << width;
        EXPECT_FALSE(called) << width;
        EXPECT_FALSE(IsLayoutWidth(width)) << width;
    }
}

} // namespace
} // namespace tallyvex
