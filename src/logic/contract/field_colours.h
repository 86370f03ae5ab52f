#pragma once

// The backgrounds of the fields: free, and while one holds the focus.

namespace tallyvex {

struct Colour
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline constexpr Colour FieldColour { 128, 255, 255 };
inline constexpr Colour FocusColour { 192, 255, 255 };

} // namespace tallyvex
