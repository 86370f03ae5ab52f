#pragma once

// The values the program shows: their IEEE 754 formats, their bits, bytes and words, and how the
// bit text and the row of bit boxes group them. Bit k carries the weight 2^k. Each width is a
// format and a layout here, and the layouts are listed once below: the code written for any
// width is a template on the layout, instantiated from the list, and a width read at run time
// finds its layout through the list (layout_of_width.h). What a width needs beyond its layout
// is kept where it is used, and a layout missing there does not compile: its views' names
// (ViewTableOf, value_views.h), its float's names and view text (format_names.h,
// FloatViewText), and for a layout with a window, that window (ui/open_windows.cpp) and its
// swap buttons (form/frmMain_commands_inl.h).

#include "logic/value/float_format.h"

#include <cstdint>
#include <limits>

namespace tallyvex {

// A binary float format whose patterns are stored in the unsigned integer `BitsType`: its
// description, and the figures of a pattern that follow from it. Every float function takes a
// format through its description, so a format that no C++ type holds (binary16, the 8-bit
// formats) is one of these without more.
template <typename BitsType, FloatFormat Description> struct DescribedBinary
{
    using Bits = BitsType;

    static constexpr FloatFormat format = Description;
    static constexpr int totalBits = format.totalBits;
    static constexpr int exponentBits = format.exponentBits;
    static constexpr int fractionBits = format.fractionBits;
    static constexpr int bias = format.Bias();

    static constexpr Bits signBit = Bits { 1 } << (totalBits - 1);
    static constexpr Bits fractionMask = (Bits { 1 } << fractionBits) - 1;
    // The fraction's hidden leading one of a normal number, just above the fraction.
    static constexpr Bits hiddenBit = fractionMask + 1;
    // The fraction's top bit, set in a quiet NaN.
    static constexpr Bits quietBit = hiddenBit >> 1;
    // The biased exponent of the infinities and NaNs.
    static constexpr Bits exponentAllOnes = (Bits { 1 } << exponentBits) - 1;
    static constexpr Bits infinity = exponentAllOnes << fractionBits;
    // The NaN that arithmetic makes: quiet, positive, without payload.
    static constexpr Bits quietNaN = infinity | quietBit;

    static_assert(!std::numeric_limits<Bits>::is_signed);
    static_assert(format.IsValid() && totalBits <= std::numeric_limits<Bits>::digits);
};

// An IEEE 754 binary interchange format that the C++ type `FloatType` holds, stored in the
// unsigned integer `BitsType` of its width: the sign at the top bit, then `ExponentWidth` bits of
// biased exponent, then the fraction. Its texts and readings may go through the C++ type; the
// float type is checked to be that format.
template <typename BitsType, typename FloatType, int ExponentWidth>
struct IeeeBinary
    : DescribedBinary<BitsType,
          FloatFormat { std::numeric_limits<BitsType>::digits, ExponentWidth,
              std::numeric_limits<BitsType>::digits - 1 - ExponentWidth, SpecialValues::Ieee }>
{
    using Float = FloatType;

    static_assert(sizeof(Float) == sizeof(BitsType) && std::numeric_limits<Float>::is_iec559);
    static_assert(std::numeric_limits<Float>::digits == IeeeBinary::fractionBits + 1);
    static_assert(std::numeric_limits<Float>::max_exponent == IeeeBinary::bias + 1);
};

using Binary32 = IeeeBinary<std::uint32_t, float, 8>;
using Binary64 = IeeeBinary<std::uint64_t, double, 11>;
static_assert(Binary32::format == kBinary32 && Binary64::format == kBinary64);

// IEEE 754 half precision, which no standard C++ type holds before C++23.
using Binary16 = DescribedBinary<std::uint16_t, kBinary16>;

// Whether a format's texts and readings may go through its C++ float type: only the type's
// own format, never the nearest wider one.
template <typename Format>
concept HasCppFloat = requires
{
    typename Format::Float;
};

// The fields of a pattern of the format.
template <typename Format> struct FloatFields
{
    bool negative;
    typename Format::Bits biased; // the exponent field
    typename Format::Bits fraction;
};

template <typename Format> constexpr FloatFields<Format> FieldsOf(typename Format::Bits bits)
{
    return { (bits & Format::signBit) != 0,
        static_cast<typename Format::Bits>(bits >> Format::fractionBits & Format::exponentAllOnes),
        static_cast<typename Format::Bits>(bits & Format::fractionMask) };
}

// The power of two that the fraction's last bit weighs; subnormals share the exponent of the
// smallest normals.
template <typename Format> constexpr int LastFractionBitPower(typename Format::Bits biased)
{
    return (biased == 0 ? 1 : static_cast<int>(biased)) - Format::bias - Format::fractionBits;
}

inline constexpr int BitsPerByte = 8;
inline constexpr int BitsPerWord = 16;
// A value wider than this has a high and a low dword of this width (High32 and Low32).
inline constexpr int BitsPerDword = 32;

// A value of the format's width: its bits, bytes, words and dwords. Byte i is bits 8i to 8i+7
// and word i bits 16i to 16i+15 (word 0 the low word), the first bit the least significant.
template <typename FormatType> struct ValueLayout
{
    using Format = FormatType;
    using Value = typename Format::Bits;

    static constexpr int bits = Format::totalBits;
    static constexpr int topBit = bits - 1;
    static constexpr int bytes = bits / BitsPerByte;
    static constexpr int words = bits / BitsPerWord;
    // A value no wider than a dword has no dwords of its own.
    static constexpr int dwords = bits > BitsPerDword ? bits / BitsPerDword : 0;
};

// The widths of value the program shows.
using Layout32 = ValueLayout<Binary32>;
using Layout64 = ValueLayout<Binary64>;

// Every layout the program shows, once: X(layout) for each. The dispatch on a width
// (layout_of_width.h), the widths the command line takes and the instantiations of the templates
// that depend on the width all come from this list.
#define TALLYVEX_FOR_EACH_LAYOUT(X) X(Layout32) X(Layout64)

// The layouts that a window shows, each with the layout of the window that its "New window"
// (Ctrl+N) opens on the same value. A layout without a window is only printed; asking for its
// window does not compile.
template <typename L> struct LayoutWindow
{ };
template <> struct LayoutWindow<Layout32>
{
    using OtherWidth = Layout64;
};
template <> struct LayoutWindow<Layout64>
{
    using OtherWidth = Layout32;
};
template <typename L>
concept HasWindow = requires
{
    typename LayoutWindow<L>::OtherWidth;
};

constexpr int FirstBitOfByte(int tByteNum)
{
    return BitsPerByte * tByteNum;
}
constexpr int FirstBitOfWord(int tWordNum)
{
    return BitsPerWord * tWordNum;
}

// The bit text writes the top bit first, a "." between the two halves of each byte and eleven
// spaces between bytes.
inline constexpr int BitsPerTextGroup = 4;
inline constexpr char BitTextGroupMark = '.';
inline constexpr int BitTextByteGap = 11;
constexpr bool BitTextMarkBefore(int bit)
{
    return bit % BitsPerByte == BitsPerTextGroup - 1;
}
constexpr bool BitTextGapBefore(int bit, int topBit)
{
    return bit != topBit && bit % BitsPerByte == BitsPerByte - 1;
}

// The row of bit boxes: the top bit leftmost, and between bytes a gap of this many boxes.
inline constexpr int BoxGapBetweenBytes = 1;
constexpr bool BoxGapBefore(int bit)
{
    return bit != 0 && bit % BitsPerByte == 0;
}

} // namespace tallyvex
