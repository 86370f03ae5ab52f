#pragma once

#include "logic/contract/controls.h"

#include <cassert>
#include <memory>
#include <vector>

namespace tallyvex {

// Controls that share one name and one set of handlers, addressed by Index; every event passes
// the Index of the element that raised it.
template <class Control> class ControlArray : public Control::IndexedEvents
{
public:
    explicit ControlArray(ElementNames names = {})
        : names_(std::move(names))
    { }

    Control& operator()(int Index) const
    {
        assert(Exists(Index));
        return *elements_[static_cast<std::size_t>(Index)];
    }

    bool Exists(int Index) const
    {
        return Index >= 0 && static_cast<std::size_t>(Index) < elements_.size()
            && elements_[static_cast<std::size_t>(Index)];
    }

    // Adds an element made in the window design.
    void Add(int Index, std::unique_ptr<Control> element)
    {
        element->ForwardEvents(*this, Index);
        if (elements_.size() <= static_cast<std::size_t>(Index))
            elements_.resize(static_cast<std::size_t>(Index) + 1);
        elements_[static_cast<std::size_t>(Index)] = std::move(element);
    }

    // Creates element Index at run time as a hidden copy of element 0; in tab order it follows
    // the element below it.
    void Load(int Index)
    {
        int previous = Index - 1;
        while (previous > 0 && !Exists(previous))
            --previous;
        Add(Index, (*this)(0).LoadCopy(Index, names_, (*this)(previous)));
    }

private:
    ElementNames names_;
    std::vector<std::unique_ptr<Control>> elements_;
};

} // namespace tallyvex
