#pragma once

// From a width given at run time to the layout of that width, for the code that is written for
// any layout: the command line, printing and the windows. A width that no layout has is
// answered with nothing, never with another layout.

#include "logic/value/value_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>

namespace tallyvex {

// The layouts of the list, as objects of their types (they hold nothing).
#define TALLYVEX_LAYOUT_OBJECT(L) L {},
inline constexpr std::tuple AllLayouts { TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_LAYOUT_OBJECT) };
#undef TALLYVEX_LAYOUT_OBJECT

// The widths of the list's layouts, in its order.
#define TALLYVEX_LAYOUT_WIDTH(L) L::bits,
inline constexpr std::array LayoutWidths { TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_LAYOUT_WIDTH) };
#undef TALLYVEX_LAYOUT_WIDTH

// Two layouts of one width would leave the second out of reach of the dispatch.
constexpr bool EachWidthOnce()
{
    for (std::size_t i = 0; i < LayoutWidths.size(); ++i) {
        for (std::size_t j = i + 1; j < LayoutWidths.size(); ++j) {
            if (LayoutWidths[i] == LayoutWidths[j])
                return false;
        }
    }
    return true;
}
static_assert(EachWidthOnce(), "one layout for each width");

// Calls `use` with the layout of `width` bits, an object of its type, and gives what it returns;
// gives nothing when no layout of the list has that width. `use` returns the same type for
// every layout.
template <typename Use> auto WithLayoutOfWidth(int width, Use&& use)
{
    return std::apply(
        [width, &use](auto... layouts) {
            std::optional<std::common_type_t<decltype(use(layouts))...>> result;
            (void)((width == decltype(layouts)::bits && (result.emplace(use(layouts)), true))
                || ...);
            return result;
        },
        AllLayouts);
}

constexpr bool IsLayoutWidth(int width)
{
    return std::ranges::find(LayoutWidths, width) != LayoutWidths.end();
}

} // namespace tallyvex
