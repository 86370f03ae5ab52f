/*
 * Gives the exact decimal text of a float. The pattern form hands the work to ExactDecimalText.
 * The typed form bit-casts a C++ float to its format's bit type and calls the pattern form, and
 * the macro instantiates the typed form for every layout.
 */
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

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_EXACT_DECIMAL(L)                                                      \
    template std::string ExactDecimal<L::Format>(L::Format::Float);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_EXACT_DECIMAL)
#undef TALLYVEX_INSTANTIATE_EXACT_DECIMAL

} // namespace tallyvex
