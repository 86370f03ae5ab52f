#pragma once

#include <functional>
#include <utility>

namespace tallyvex {

// An event of a control: the form's procedure that handles it, or empty when none does.
template <class... Args> using Event = std::function<void(Args...)>;

template <class... Params, class... Args> void Raise(const Event<Params...>& event, Args&&... args)
{
    if (event)
        event(std::forward<Args>(args)...);
}

} // namespace tallyvex
