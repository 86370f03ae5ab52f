#include "round_trips.h"

#include "logic/reading/field_readers.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"

#include <bit>
#include <cmath>

namespace tallyvex::round_trips {

// The byte and word writers keep the low bits of the reading's two's complement pattern.

bool ByteRoundTrips(ValueBits value, DisplayMode mode)
{
    const std::int16_t reading = StringToByte(mode, NumberText(value, BitsPerByte, mode));
    return static_cast<std::uint8_t>(reading) == value;
}

bool WordRoundTrips(ValueBits value, DisplayMode mode)
{
    const std::int32_t reading = StringToWord(mode, NumberText(value, BitsPerWord, mode));
    return static_cast<std::uint16_t>(reading) == value;
}

bool LongRoundTrips(ValueBits value, DisplayMode mode)
{
    const std::string text = NumberText(value, BitsPerValue, mode);
    return LongPattern(StringTotLong(mode, text)) == value
        && PatternOf(ReadValueField(mode, text)) == value;
}

bool FloatRoundTrips(ValueBits pattern)
{
    const auto value = std::bit_cast<ValueFormat::Float>(pattern);
    const auto reading = StringToFloat(SingleToText(value));
    if (std::isnan(value))
        return std::isnan(reading) && std::signbit(reading) == std::signbit(value);
    if (value == 0)
        return std::bit_cast<ValueBits>(reading) == 0;
    return std::bit_cast<ValueBits>(reading) == pattern;
}

} // namespace tallyvex::round_trips
