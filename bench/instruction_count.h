#pragma once

// The machine the benchmarks run on may be shared, and times then vary from run to run;
// instruction counts do not. Run under
//
//     valgrind --tool=callgrind --collect-atstart=no tallyvex_bench ...
//
// callgrind counts the measured steps alone, and writes out each run of a benchmark with its
// number of iterations (bench/instructions.sh does this and divides). Outside valgrind these
// are a few instructions that do nothing.

#include <benchmark/benchmark.h>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TALLYVEX_TOGGLE_COUNTING() CALLGRIND_TOGGLE_COLLECT
#define TALLYVEX_WRITE_COUNT(text) CALLGRIND_DUMP_STATS_AT(text)
#else
#define TALLYVEX_TOGGLE_COUNTING()
#define TALLYVEX_WRITE_COUNT(text) static_cast<void>(text)
#endif

namespace tallyvex::bench {

// Counts the instructions of `step` alone.
template <class Step> void Counted(Step step)
{
    TALLYVEX_TOGGLE_COUNTING();
    step();
    TALLYVEX_TOGGLE_COUNTING();
}

// Ends the count of one run of a benchmark.
inline void WriteCount(const benchmark::State& state)
{
    const std::string text = "iterations " + std::to_string(state.iterations());
    TALLYVEX_WRITE_COUNT(text.c_str());
}

} // namespace tallyvex::bench
