#pragma once

#include <cmath>

namespace tallyvex::ui {

// Positions and sizes are given in twips; the screen has 15 to a logical pixel, and Qt scales
// logical pixels on high-DPI screens.
inline constexpr int TwipsPerPixel = 15;

inline int PixelsFromTwips(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

inline constexpr int TwipsFromPixels(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace tallyvex::ui
