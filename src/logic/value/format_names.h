#pragma once

// What the texts call a float format, and how C and C++ spell its values.

#include "logic/value/value_layout.h"

#include <string_view>

namespace tallyvex {

template <typename Format> struct FormatNames;

template <> struct FormatNames<Binary32>
{
    static constexpr std::string_view name = "single"; // "beyond the single range"
    static constexpr std::string_view longName = "single-precision float";
    static constexpr std::string_view cType = "float";
    static constexpr std::string_view cSuffix = "f"; // of a floating literal of the type
    // Of an integer literal that holds every pattern, as an unsigned int holds 32 bits.
    static constexpr std::string_view cPatternSuffix = "u";
};

template <> struct FormatNames<Binary64>
{
    static constexpr std::string_view name = "double";
    static constexpr std::string_view longName = "double-precision float";
    static constexpr std::string_view cType = "double";
    static constexpr std::string_view cSuffix = "";
    static constexpr std::string_view cPatternSuffix = "ull";
};

} // namespace tallyvex
