/*
 * Checks ValueHistory over 32-bit values. Record stores a step's old and new value with a
 * description. Undo and Redo return the value to restore, or nothing when there is no step. A
 * Record after an Undo drops what could be redone, and beyond MaxSteps the oldest steps are
 * dropped.
 */
#include "logic/value/value_history.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex {
namespace {

using History = ValueHistory<std::uint32_t>;

TEST(ValueHistoryTest, UndoAndRedoWalkTheStepsBothWays)
{
    History history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    // On an empty history both return std::nullopt and the description is empty.
    EXPECT_EQ(history.Undo(), std::nullopt);
    EXPECT_EQ(history.Redo(), std::nullopt);
    EXPECT_EQ(history.UndoDescription(), "");

    history.Record(0, 5, "Bit 0");
    history.Record(5, 0xFFFF'FFFA, "Invert");
    EXPECT_EQ(history.UndoDescription(), "Invert");
    // Undo returns the step's old value, while Redo returns its new value.
    EXPECT_EQ(history.Undo(), 5u);
    EXPECT_EQ(history.UndoDescription(), "Bit 0");
    EXPECT_EQ(history.RedoDescription(), "Invert");
    EXPECT_EQ(history.Undo(), 0u);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Redo(), 5u);
    EXPECT_EQ(history.Redo(), 0xFFFF'FFFAu);
    EXPECT_FALSE(history.CanRedo());
}

TEST(ValueHistoryTest, ANewStepAfterAnUndoForgetsWhatWasUndone)
{
    History history;
    history.Record(0, 1, "Bit 0");
    history.Record(1, 3, "Bit 1");
    ASSERT_EQ(history.Undo(), 1u);
    // Recording here drops the undone step 1→3, so nothing is left to redo, and two undos lead
    // back to 0.
    history.Record(1, 0xFF, "Set");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(), 1u);
    EXPECT_EQ(history.Undo(), 0u);
    EXPECT_FALSE(history.CanUndo());
}

// Beyond the cap the oldest steps go, and the newest ones still undo in order.
TEST(ValueHistoryTest, KeepsOnlyTheNewestStepsBeyondTheCap)
{
    History history;
    // 500 steps past the cap, each k→k+1 for k from 0 to MaxSteps+499.
    const auto steps = static_cast<std::uint32_t>(History::MaxSteps + 500);
    for (std::uint32_t k = 0; k < steps; ++k)
        history.Record(k, k + 1, "Step " + std::to_string(k));
    std::uint32_t undone = 0;
    std::uint32_t reached = steps;
    // Each undo must return one less than the last, starting from steps-1.
    while (const auto value = history.Undo()) {
        EXPECT_EQ(*value, reached - 1);
        reached = *value;
        ++undone;
    }
    EXPECT_EQ(undone, History::MaxSteps);
    EXPECT_EQ(reached, steps - History::MaxSteps);
    // Steps 0 to 499 were dropped, so once all kept steps are undone the next redo is the oldest
    // kept one, step 500.
    EXPECT_EQ(history.RedoDescription(), "Step 500");
}

} // namespace
} // namespace tallyvex
