#pragma once

// The steps by which a value changed, to take back and to do again. Each step holds the value
// before and after it, so a step undone and redone lands on exactly the bits it left, whatever
// the views made of them. The oldest steps are dropped beyond a fixed number, so a long session
// holds bounded memory.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace tallyvex {

template <typename Value> class ValueHistory
{
public:
    // Enough for any session of clicking, small enough that it never matters.
    static constexpr std::size_t MaxSteps = 1000;

    struct Step
    {
        Value before;
        Value after;
        // What the step did, in a word or two of the window's own: "Invert", "Bit 5".
        std::string description;
    };

    // A new step forgets the steps that were undone: they no longer follow from the value.
    void Record(Value before, Value after, std::string description)
    {
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
        steps_.push_back({ before, after, std::move(description) });
        if (steps_.size() > MaxSteps)
            steps_.pop_front();
        done_ = steps_.size();
    }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step Undo or Redo would take; empty when there is none.
    std::string UndoDescription() const { return CanUndo() ? steps_[done_ - 1].description : ""; }
    std::string RedoDescription() const { return CanRedo() ? steps_[done_].description : ""; }

    // The value to go back to, if any step is left.
    std::optional<Value> Undo()
    {
        if (!CanUndo())
            return std::nullopt;
        return steps_[--done_].before;
    }

    // The value to go forward to, if any step was undone.
    std::optional<Value> Redo()
    {
        if (!CanRedo())
            return std::nullopt;
        return steps_[done_++].after;
    }

private:
    std::deque<Step> steps_;
    // Steps [0, done_) are done; the rest were undone and may be redone.
    std::size_t done_ = 0;
};

} // namespace tallyvex
