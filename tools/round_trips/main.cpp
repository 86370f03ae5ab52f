// Checks that every value survives every field it can be shown in: all 256 bytes and 65536
// words, and all 2^32 values of the 32-bit field and of the float view, in every display mode;
// then the 64-bit value's field and the double's view over a billion scattered 64-bit values,
// every pattern of each 16-bit word with the others fixed, and the edges. With --sample the
// 32-bit passes take a spread of a million values and the edges instead, and the 64-bit passes
// a million values. Further arguments keep only the passes whose names contain one of them
// ("float", "32-bit", "double").

#include "logic/value/display_mode.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"
#include "round_trips.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace tallyvex;
using Clock = std::chrono::steady_clock;

struct Pass
{
    std::string name;
    std::uint64_t count;
    std::function<std::uint64_t(std::uint64_t)> valueAt;
    std::function<bool(std::uint64_t)> check;
    int bits = Layout32::bits; // of the values, as a failure is written
};

struct Tally
{
    std::atomic<std::uint64_t> checked = 0;
    std::atomic<std::uint64_t> failed = 0;
    std::mutex examplesLock;
    std::vector<std::uint64_t> examples;
};

constexpr std::uint64_t kChunk = 1 << 16;
constexpr std::size_t kExamples = 8;

void Work(const Pass& pass, std::atomic<std::uint64_t>& next, Tally& tally)
{
    for (;;) {
        const std::uint64_t first = next.fetch_add(kChunk);
        if (first >= pass.count)
            return;
        const std::uint64_t last = std::min(first + kChunk, pass.count);
        std::uint64_t failed = 0;
        for (std::uint64_t i = first; i < last; ++i) {
            const std::uint64_t value = pass.valueAt(i);
            if (pass.check(value))
                continue;
            ++failed;
            const std::lock_guard lock(tally.examplesLock);
            if (tally.examples.size() < kExamples)
                tally.examples.push_back(value);
        }
        tally.failed += failed;
        tally.checked += last - first;
    }
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs one pass on every core, reporting progress every few seconds; returns the failures.
std::uint64_t Run(const Pass& pass, unsigned threads)
{
    Tally tally;
    std::atomic<std::uint64_t> next = 0;
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] { Work(pass, next, tally); });

    Clock::time_point lastReport = start;
    while (tally.checked < pass.count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (SecondsSince(lastReport) < 15)
            continue;
        lastReport = Clock::now();
        const double done = static_cast<double>(tally.checked) / static_cast<double>(pass.count);
        const double elapsed = SecondsSince(start);
        std::printf("  %s: %5.1f%%, %llu failed, %.0f s, about %.0f s left\n", pass.name.c_str(),
            100 * done, static_cast<unsigned long long>(tally.failed.load()), elapsed,
            done > 0 ? elapsed / done - elapsed : 0.0);
        std::fflush(stdout);
    }
    for (std::thread& worker : workers)
        worker.join();

    std::printf("%s: %llu values checked, %llu failed, %.1f s\n", pass.name.c_str(),
        static_cast<unsigned long long>(tally.checked.load()),
        static_cast<unsigned long long>(tally.failed.load()), SecondsSince(start));
    for (const std::uint64_t value : tally.examples)
        std::printf(
            "  fails: %s\n", DecToHex(static_cast<std::int64_t>(value), pass.bits / 4).c_str());
    std::fflush(stdout);
    return tally.failed;
}

// A spread over all 2^32 values (an odd multiplier visits them in a scattered order) and every
// value near the edges of the integer ranges and of the float classes.
std::vector<Layout32::Value> SampleValues()
{
    using Format = Binary32;
    constexpr Layout32::Value kSpread = 1 << 20;
    constexpr Layout32::Value kNear = 4096;
    constexpr Layout32::Value kEdges[] = { 0, 0x80, 0x8000, 0x10000, Format::hiddenBit,
        std::bit_cast<Layout32::Value>(Format::Float { 1 }), Format::infinity - 1, Format::infinity,
        Format::quietNaN, Format::signBit, Format::signBit | Format::hiddenBit,
        Format::signBit | Format::infinity, Format::signBit | Format::quietNaN,
        static_cast<Layout32::Value>(~Layout32::Value { 0 }) };
    std::vector<Layout32::Value> values;
    for (Layout32::Value i = 0; i < kSpread; ++i)
        values.push_back(i * 0x9E3779B1u);
    for (const Layout32::Value edge : kEdges) {
        for (Layout32::Value offset = 0; offset < 2 * kNear; ++offset)
            values.push_back(edge - kNear + offset);
    }
    return values;
}

// Scatters the indices over all 2^64 values (SplitMix64's finaliser, a bijection).
std::uint64_t Scattered(std::uint64_t i)
{
    std::uint64_t z = i * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// The 64-bit values: the edges of the integer ranges and of the double's classes, every pattern
// of each 16-bit word with the others those of one scattered value, then `scattered` values.
std::function<std::uint64_t(std::uint64_t)> Values64(std::uint64_t& count, std::uint64_t scattered)
{
    using Format = Binary64;
    static constexpr std::uint64_t kEdges[] = { 0, 1, 0x7FFFFFFFFFFFFFFF, Format::signBit,
        ~std::uint64_t { 0 }, Format::hiddenBit, Format::hiddenBit - 1, Format::infinity - 1,
        Format::infinity, Format::quietNaN, Format::infinity + 1, Format::signBit | 1,
        Format::signBit | Format::infinity, Format::signBit | Format::quietNaN,
        std::bit_cast<std::uint64_t>(1.0), std::bit_cast<std::uint64_t>(0.1) };
    constexpr std::uint64_t kEdgeCount = std::size(kEdges);
    constexpr std::uint64_t kWordPatterns = std::uint64_t { 1 } << BitsPerWord;
    constexpr std::uint64_t kWordCount = Layout64::words * kWordPatterns;
    count = kEdgeCount + kWordCount + scattered;
    return [](std::uint64_t i) {
        if (i < kEdgeCount)
            return kEdges[i];
        i -= kEdgeCount;
        if (i < kWordCount) {
            const int shift = FirstBitOfWord(static_cast<int>(i / kWordPatterns));
            const std::uint64_t others = Scattered(0) & ~(std::uint64_t { 0xFFFF } << shift);
            return others | (i % kWordPatterns) << shift;
        }
        return Scattered(i - kWordCount + 1);
    };
}

std::vector<Pass> Passes(bool sample)
{
    const auto identity = [](std::uint64_t i) { return static_cast<Layout32::Value>(i); };
    std::function<std::uint64_t(std::uint64_t)> anyValue = identity;
    std::uint64_t allValues = std::uint64_t { 1 } << Layout32::bits;
    if (sample) {
        auto values = std::make_shared<const std::vector<Layout32::Value>>(SampleValues());
        allValues = values->size();
        anyValue = [values](std::uint64_t i) -> std::uint64_t { return (*values)[i]; };
    }

    const struct
    {
        const char* name;
        bool (*roundTrips)(Layout32::Value, DisplayMode);
        std::uint64_t count;
        std::function<std::uint64_t(std::uint64_t)> valueAt;
    } fields[] = {
        { "byte", round_trips::ByteRoundTrips, 256, identity },
        { "word", round_trips::WordRoundTrips, 65536, identity },
        { "32-bit", round_trips::LongRoundTrips, allValues, anyValue },
    };
    std::vector<Pass> passes;
    for (const DisplayMode mode : AllDisplayModes) {
        for (const auto& field : fields) {
            passes.push_back({ std::string(field.name) + " " + std::string(TraitsOf(mode).name),
                field.count, field.valueAt, [roundTrips = field.roundTrips, mode](std::uint64_t v) {
                    return roundTrips(static_cast<Layout32::Value>(v), mode);
                } });
        }
    }
    passes.push_back({ "float", allValues, anyValue, [](std::uint64_t v) {
                          return round_trips::FloatRoundTrips(static_cast<Layout32::Value>(v));
                      } });

    std::uint64_t values64 = 0;
    const auto valueAt64 = Values64(values64, sample ? 1'000'000 : 1'000'000'000);
    for (const DisplayMode mode : AllDisplayModes) {
        passes.push_back({ "64-bit " + std::string(TraitsOf(mode).name), values64, valueAt64,
            [mode](std::uint64_t v) { return round_trips::Value64RoundTrips(v, mode); },
            Layout64::bits });
    }
    passes.push_back(
        { "double", values64, valueAt64, round_trips::DoubleRoundTrips, Layout64::bits });
    return passes;
}

bool Wanted(const Pass& pass, const std::vector<std::string_view>& names)
{
    return names.empty() || std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        return pass.name.find(name) != std::string::npos;
    });
}

} // namespace

int main(int argc, char* argv[])
{
    bool sample = false;
    std::vector<std::string_view> names;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--sample")
            sample = true;
        else
            names.push_back(argument);
    }

    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::printf("%s check on %u threads\n", sample ? "Sampled" : "Exhaustive", threads);
    const Clock::time_point start = Clock::now();
    std::uint64_t checked = 0;
    std::uint64_t failed = 0;
    for (const Pass& pass : Passes(sample)) {
        if (!Wanted(pass, names))
            continue;
        failed += Run(pass, threads);
        checked += pass.count;
    }
    std::printf("%llu values checked, %llu failed, %.1f s\n",
        static_cast<unsigned long long>(checked), static_cast<unsigned long long>(failed),
        SecondsSince(start));
    return failed == 0 && checked > 0 ? 0 : 1;
}
