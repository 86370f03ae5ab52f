/*
 * Tests a history of expressions. Remember adds a text. Earlier steps back from the newest entry,
 * taking the text shown at that moment, so that Later can give that text back once it walks past
 * the newest again. Reset (an edit) and Remember both end a walk, so the next Earlier starts from
 * the newest. The history keeps at most MaxEntries texts, drops an empty text, and keeps a repeat
 * of the newest only once.
 */
#include "logic/expression/expression_recall.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tallyvex {
namespace {

using Recalled = std::optional<std::u32string>;

// One key after another, with what it gives: Up is Earlier with the text shown then, Down is
// Later, and an edit is Reset.
enum class Key { Up, Down, Edit };
struct Press
{
    Key key;
    Recalled gives;
};

// Every case starts with "draft" shown. Earlier at the oldest entry gives nothing and stays there.
// Later past the newest gives the draft once, then gives nothing.
TEST(ExpressionRecallTest, UpAndDownWalkTheEntriesAndGiveTheDraftBack)
{
    const struct
    {
        const char* name;
        std::vector<std::u32string> remembered;
        std::vector<Press> presses;
    } cases[] = {
        { "none kept", {}, { { Key::Up, std::nullopt }, { Key::Down, std::nullopt } } },
        { "up to the oldest and back to the draft", { U"x + 1", U"x << 1" },
            { { Key::Up, U"x << 1" }, { Key::Up, U"x + 1" }, { Key::Up, std::nullopt },
                { Key::Down, U"x << 1" }, { Key::Down, U"draft" }, { Key::Down, std::nullopt },
                { Key::Up, U"x << 1" } } },
        { "an edit starts again from the newest", { U"1", U"2", U"3" },
            { { Key::Up, U"3" }, { Key::Up, U"2" }, { Key::Edit, std::nullopt },
                { Key::Up, U"3" } } },
        { "a repeat of the newest and empty texts are kept once and not at all",
            { U"~x", U"~x", U"", U"x", U"~x" },
            { { Key::Up, U"~x" }, { Key::Up, U"x" }, { Key::Up, U"~x" },
                { Key::Up, std::nullopt } } },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ExpressionRecall recall;
        for (const std::u32string& text : each.remembered)
            recall.Remember(text);
        std::u32string shown = U"draft";
        for (const Press& press : each.presses) {
            if (press.key == Key::Edit) {
                recall.Reset();
                continue;
            }
            // Earlier receives the shown text, so the first Up of a walk records "draft" as the
            // text that Down past the newest gives back.
            const Recalled given = press.key == Key::Up ? recall.Earlier(shown) : recall.Later();
            EXPECT_EQ(given, press.gives);
            if (given)
                shown = *given;
        }
    }
}

TEST(ExpressionRecallTest, RememberingEndsARecallAndKeepsOnlyTheNewestHundred)
{
    ExpressionRecall recall;
    // The <= remembers MaxEntries + 1 texts, "0" through "100", so the oldest is already gone
    // before the check below.
    for (int i = 0; i <= static_cast<int>(ExpressionRecall::MaxEntries); ++i) {
        const std::string digits = std::to_string(i);
        recall.Remember(std::u32string(digits.begin(), digits.end()));
    }
    ASSERT_EQ(recall.Earlier(U""), U"100");
    recall.Remember(U"x");
    // Remembering during a walk restarts it: "x" comes first, and "typed" becomes the draft of the
    // new walk.
    EXPECT_EQ(recall.Earlier(U"typed"), U"x");
    EXPECT_EQ(recall.Earlier(U"x"), U"100");
    // With "x" and "100" already given, the 97 steps for i = 3 to 99 reach "3", so the next step
    // is "2". That leaves 100 entries, "x" and "2" through "100", because "0" and "1" were
    // dropped.
    for (std::size_t i = 3; i < ExpressionRecall::MaxEntries; ++i)
        recall.Earlier(U"");
    EXPECT_EQ(recall.Earlier(U""), U"2") << "the oldest two are gone";
    EXPECT_EQ(recall.Earlier(U""), std::nullopt);
    // 99 Later steps climb from "2" back through "3" to "100" and then "x". One more step gives
    // the draft passed to this walk's first Earlier.
    for (std::size_t i = 0; i < ExpressionRecall::MaxEntries - 1; ++i)
        recall.Later();
    EXPECT_EQ(recall.Later(), U"typed");
}

} // namespace
} // namespace tallyvex
