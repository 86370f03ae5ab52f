#include "logic/details/exact_decimal.h"

#include "logic/value/float_text.h"
#include "logic/value/value_layout.h"

#include <bit>

namespace tallyvex {

std::string ExactDecimal(const FloatFormat& format, std::uint64_t pattern)
{
    return ExactDecimalText(format, pattern);
}

template <typename Format> std::string ExactDecimal(typename Format::Float value)
{
    return ExactDecimal(Format::format, std::bit_cast<typename Format::Bits>(value));
}

template std::string ExactDecimal<Binary32>(float);
template std::string ExactDecimal<Binary64>(double);

} // namespace tallyvex
