#pragma once

// 64-bit patterns that the literals and the readers of a 64-bit value must get right: the ends
// of the 64-bit integers and of the int that a literal may need, the double's special values,
// and random patterns.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace tallyvex::testing {

inline constexpr std::uint64_t EdgePatterns64[]
    = { 0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x100000000, 0xFFFFFFFF80000000,
          0xFFFFFFFF7FFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000, 0x8000000000000001,
          0xFFFFFFFFFFFFFFFF, 0xDEADBEEFCAFEBABE, 0x3FF0000000000000, 0x40091EB851EB851F,
          0x000FFFFFFFFFFFFF, 0x0010000000000000, 0x7FEFFFFFFFFFFFFF, 0xFFEFFFFFFFFFFFFF,
          0x7FF0000000000000, 0xFFF0000000000000, 0x7FF8000000000000, 0xFFF8000000000000,
          0x7FF8000000000001, 0xFFF0000000000001, 0x7FF0000000000001, 0xFFF7FFFFFFFFFFFF };

// The edges, then random patterns up to `count`, every other one shifted right so that
// integers of every length come too.
inline std::vector<std::uint64_t> SamplePatterns64(std::size_t count)
{
    std::vector<std::uint64_t> values(std::begin(EdgePatterns64), std::end(EdgePatterns64));
    std::mt19937_64 random(20261213);
    while (values.size() < count) {
        const std::uint64_t x = random();
        values.push_back(values.size() % 2 == 0 ? x : x >> (x >> 58));
    }
    return values;
}

} // namespace tallyvex::testing
