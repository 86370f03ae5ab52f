#pragma once

// The expressions a window has applied, to bring back with Up and Down as a shell brings back
// its commands. What the user was typing when the first Up came is kept as the draft, and Down
// past the newest expression gives it back.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

class ExpressionRecall
{
public:
    // Enough for a session's work; the oldest go beyond it.
    static constexpr std::size_t MaxEntries = 100;

    // An expression just applied. A repeat of the newest and an empty text are not kept.
    // Recall starts again from the newest.
    void Remember(std::u32string text);
    // The entry before the one shown, or nothing at the oldest or when none is kept. The first
    // keeps `shown` as the draft.
    std::optional<std::u32string> Earlier(std::u32string_view shown);
    // The entry after the one shown; past the newest, the draft; then nothing.
    std::optional<std::u32string> Later();
    // The user edited the text: the next Earlier starts from the newest again.
    void Reset();
    // The entries kept, the oldest first.
    const std::deque<std::u32string>& Entries() const { return entries_; }

private:
    std::deque<std::u32string> entries_; // the oldest first
    // The entry shown, while recalling.
    std::optional<std::size_t> shown_;
    std::u32string draft_;
};

} // namespace tallyvex
