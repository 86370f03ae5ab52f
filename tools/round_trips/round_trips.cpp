/*
 * Each check turns a value into the text its field or view shows, reads that text back through the
 * field's reader and compares the bits. Integer fields go through NumberText and a reader for the
 * display mode; float and double go through their text writers and StringToFloat. A NaN need only
 * come back as a NaN of the same sign, and a zero as positive zero. The double must also show the
 * significant digits of the library's shortest scientific form.
 */
#include "round_trips.h"

#include "logic/reading/field_readers.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace tallyvex::round_trips {

// The byte and word writers keep the low bits of the reading's two's complement pattern.

bool ByteRoundTrips(Layout32::Value value, DisplayMode mode)
{
    const std::int16_t reading = StringToByte(mode, NumberText(value, BitsPerByte, mode));
    // The cast keeps the low 8 bits, so a reading of -1 matches 0xFF.
    return static_cast<std::uint8_t>(reading) == value;
}

bool WordRoundTrips(Layout32::Value value, DisplayMode mode)
{
    const std::int32_t reading = StringToWord(mode, NumberText(value, BitsPerWord, mode));
    return static_cast<std::uint16_t>(reading) == value;
}

bool LongRoundTrips(Layout32::Value value, DisplayMode mode)
{
    const std::string text = NumberText(value, Layout32::bits, mode);
    // Both readers must agree: StringTotLong through LongPattern, and the width-generic
    // ReadValueField.
    return LongPattern(StringTotLong(mode, text)) == value
        && PatternOf<Binary32>(ReadValueField<Binary32>(mode, text)) == value;
}

bool FloatRoundTrips(Layout32::Value pattern)
{
    const auto value = std::bit_cast<Binary32::Float>(pattern);
    const auto reading = StringToFloat<Binary32>(SingleToText<Binary32>(value));
    if (std::isnan(value))
        return std::isnan(reading) && std::signbit(reading) == std::signbit(value);
    if (value == 0)
        return std::bit_cast<Layout32::Value>(reading) == 0;
    return std::bit_cast<Layout32::Value>(reading) == pattern;
}

bool Value64RoundTrips(std::uint64_t value, DisplayMode mode)
{
    const std::string text = NumberText(static_cast<std::int64_t>(value), Layout64::bits, mode);
    return PatternOf<Binary64>(ReadValueField<Binary64>(mode, text)) == value;
}

bool DoubleRoundTrips(std::uint64_t pattern)
{
    const auto value = std::bit_cast<double>(pattern);
    const std::string text = DoubleToText(value);
    const double reading = StringToFloat<Binary64>(text);
    if (std::isnan(value))
        return std::isnan(reading) && std::signbit(reading) == std::signbit(value);
    // Negative zero is shown as "0", so either zero must read back as all-zero bits.
    if (value == 0)
        return std::bit_cast<std::uint64_t>(reading) == 0;
    if (std::isinf(value))
        return reading == value;
    std::array<char, 32> shortest {};
    const char* const end
        = std::to_chars(shortest.begin(), shortest.end(), value, std::chars_format::scientific).ptr;
    // Only the significant digits are compared, so the text may place its point and exponent
    // differently from to_chars.
    return std::bit_cast<std::uint64_t>(reading) == pattern
        && SignificantDigits(text) == SignificantDigits({ shortest.begin(), end });
}

} // namespace tallyvex::round_trips
