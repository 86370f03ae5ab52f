#pragma once

// What the texts call each float format, and how C and C++ spell its values: one row a format.

#include "logic/value/float_format.h"
#include "logic/value/value_layout.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tallyvex {

struct FormatNaming
{
    FloatFormat format;
    std::string_view name; // "beyond the single range"
    std::string_view longName; // "beyond the range of a single-precision float"
    // What a line that reads bits in the format begins with: a bit's role, a field's reading.
    std::string_view caption;
    std::string_view cType; // empty where C has no type for the format
    std::string_view cSuffix; // of a floating literal of the type
    // Of an integer literal that holds every pattern, as an unsigned int holds 32 bits.
    std::string_view cPatternSuffix;
    // The integer type that a pattern is cast to where the literal's own type is wider than
    // the float, as std::bit_cast needs the same size; empty where it is not.
    std::string_view cPatternType;
};

inline constexpr std::array<FormatNaming, 9> kFormatNamings { {
    { kBinary32, "single", "single-precision float", "Float", "float", "f", "u", "" },
    { kBinary64, "double", "double-precision float", "Double", "double", "", "ull", "" },
    { kBinary16, "half", "half-precision float", "Half (binary16)", "_Float16", "f16", "u",
        "unsigned short" },
    { kBfloat16, "bfloat16", "bfloat16 float", "bfloat16", "", "", "", "" },
    { kTensorFloat32, "TF32", "TensorFloat-32 float", "TF32", "", "", "", "" },
    { kFp8E4M3, "fp8 E4M3", "fp8 E4M3 float", "fp8 E4M3 (OCP)", "", "", "", "" },
    { kFp8E5M2, "fp8 E5M2", "fp8 E5M2 float", "fp8 E5M2 (OCP)", "", "", "", "" },
    { kFp6E3M2, "fp6 E3M2", "fp6 E3M2 float", "fp6 E3M2 (OCP)", "", "", "", "" },
    { kFp6E2M3, "fp6 E2M3", "fp6 E2M3 float", "fp6 E2M3 (OCP)", "", "", "", "" },
} };

// The row of `format`; kFormatNamings.size() for a format without one.
constexpr std::size_t NamingIndexOf(const FloatFormat& format)
{
    std::size_t index = 0;
    while (index < kFormatNamings.size() && kFormatNamings[index].format != format)
        ++index;
    return index;
}

inline constexpr FormatNaming kUnnamedFormat {};

// The names of a format the program names; one without a row has empty names.
constexpr const FormatNaming& NamesOf(const FloatFormat& format)
{
    const std::size_t index = NamingIndexOf(format);
    return index < kFormatNamings.size() ? kFormatNamings[index] : kUnnamedFormat;
}

// The names of a format type's format; one without a row does not compile.
template <typename Format>
inline constexpr const FormatNaming& FormatNames = kFormatNamings[NamingIndexOf(Format::format)];

} // namespace tallyvex
