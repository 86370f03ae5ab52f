#pragma once

// What a fuzz target asserts: a broken promise stops the run, which keeps the input that broke
// it. Unlike assert, this holds in every build type.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace tallyvex::fuzz {

inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

} // namespace tallyvex::fuzz
