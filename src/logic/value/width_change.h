#pragma once

// The value a window of the other width opens on, so that no bit is ever dropped: the window
// that asks for it stays as it is.

#include "logic/value/display_mode.h"

#include <cstdint>

namespace tallyvex {

// The 32 bits as 64, as the mode reads them: the same number in the wider value, so
// sign-extended in a signed mode and zero-extended in the others.
constexpr std::uint64_t Widened(std::uint32_t value, DisplayMode mode)
{
    if (TraitsOf(mode).isSigned)
        return static_cast<std::uint64_t>(
            static_cast<std::int64_t>(static_cast<std::int32_t>(value)));
    return value;
}

// The low 32 bits of 64: the 64-bit window keeps showing the high ones.
constexpr std::uint32_t Narrowed(std::uint64_t value)
{
    return static_cast<std::uint32_t>(value);
}

} // namespace tallyvex
