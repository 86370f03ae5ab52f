/*
 * Keeps applied expressions oldest first, capped at MaxEntries; while recalling, shown_ indexes
 * the entry shown and draft_ holds what was typed before the first Earlier.
 */
#include "logic/expression/expression_recall.h"

#include <utility>

namespace tallyvex {

void ExpressionRecall::Remember(std::u32string text)
{
    Reset();
    if (text.empty() || (!entries_.empty() && entries_.back() == text))
        return;
    entries_.push_back(std::move(text));
    if (entries_.size() > MaxEntries)
        entries_.pop_front();
}

std::optional<std::u32string> ExpressionRecall::Earlier(std::u32string_view shown)
{
    // An empty shown_ is unequal to 0, so only an index already at the oldest entry stops here.
    if (entries_.empty() || shown_ == 0u)
        return std::nullopt;
    if (!shown_) {
        draft_ = shown;
        shown_ = entries_.size();
    }
    return entries_[--*shown_];
}

std::optional<std::u32string> ExpressionRecall::Later()
{
    if (!shown_)
        return std::nullopt;
    // Past the newest, the draft comes back and recall ends, so a further Later gives nothing.
    if (++*shown_ < entries_.size())
        return entries_[*shown_];
    std::u32string draft = std::move(draft_);
    Reset();
    return draft;
}

void ExpressionRecall::Reset()
{
    shown_.reset();
    draft_.clear();
}

} // namespace tallyvex
