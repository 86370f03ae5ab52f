#include "instruction_count.h"
#include "logic/charset/single_byte_charset.h"
#include "logic/reading/field_readers.h"
#include "logic/value/display_mode.h"
#include "logic/value/field_texts.h"

#include <benchmark/benchmark.h>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyvex::bench {
namespace {

// Bit patterns spread over the whole 32-bit range, the same in every run, so that each
// function meets the texts and values of all magnitudes, in an order no branch can learn.
const std::vector<std::uint32_t>& Patterns()
{
    static const std::vector<std::uint32_t> patterns = [] {
        std::vector<std::uint32_t> values;
        std::uint32_t state = 0x2545F491;
        for (int i = 0; i < 256; ++i) {
            state = state * 1664525u + 1013904223u;
            values.push_back(state);
        }
        return values;
    }();
    return patterns;
}

template <class Input, class Function>
void EachInTurn(benchmark::State& state, const std::vector<Input>& inputs, Function function)
{
    std::size_t next = 0;
    for (auto _ : state) {
        Counted([&] {
            auto result = function(inputs[next]);
            benchmark::DoNotOptimize(result);
        });
        if (++next == inputs.size())
            next = 0;
    }
    WriteCount(state);
}

template <class Output, class Make> std::vector<Output> FromPatterns(Make make)
{
    std::vector<Output> outputs;
    for (const std::uint32_t pattern : Patterns())
        outputs.push_back(make(pattern));
    return outputs;
}

float FloatOf(std::uint32_t pattern)
{
    return std::bit_cast<float>(pattern);
}

// The four bytes of a pattern as the character codes of the character field.
std::string FourCodes(std::uint32_t pattern)
{
    return { static_cast<char>(pattern), static_cast<char>(pattern >> 8),
        static_cast<char>(pattern >> 16), static_cast<char>(pattern >> 24) };
}

// The low `bits` bits of a pattern, as a field that wide reads them.
std::int64_t LowBits(std::uint32_t pattern, int bits)
{
    return bits == 32 ? pattern : pattern & ((1u << bits) - 1);
}

// Formatters

void BM_SingleToText(benchmark::State& state)
{
    EachInTurn(state, FromPatterns<float>(FloatOf), SingleToText<Binary32>);
}
BENCHMARK(BM_SingleToText);

void BM_DecToHex(benchmark::State& state)
{
    const auto digits = static_cast<int>(state.range(0));
    const std::uint32_t mask = digits == 8 ? ~0u : (1u << (4 * digits)) - 1;
    EachInTurn(
        state, Patterns(), [&](std::uint32_t pattern) { return DecToHex(pattern & mask, digits); });
}
BENCHMARK(BM_DecToHex)->ArgName("digits")->Arg(2)->Arg(4)->Arg(8);

void BM_DecimalText(benchmark::State& state)
{
    EachInTurn(state, Patterns(),
        [](std::uint32_t pattern) { return DecimalText(static_cast<std::int32_t>(pattern)); });
}
BENCHMARK(BM_DecimalText);

// The display mode an argument names by its option button's index.
DisplayMode ModeArgument(const benchmark::State& state, int n)
{
    return DisplayModeAt(state.range(n)).value_or(DisplayMode::Hex);
}

constexpr long long kLastMode = static_cast<long long>(AllDisplayModes.size()) - 1;

// A field's text in a display mode: bits 8, 16 or 32, then the mode.
void BM_NumberText(benchmark::State& state)
{
    const auto bits = static_cast<int>(state.range(0));
    const DisplayMode mode = ModeArgument(state, 1);
    EachInTurn(state, Patterns(),
        [&](std::uint32_t pattern) { return NumberText(LowBits(pattern, bits), bits, mode); });
}
BENCHMARK(BM_NumberText)
    ->ArgNames({ "bits", "mode" })
    ->ArgsProduct({ { 8, 16, 32 }, benchmark::CreateDenseRange(0, kLastMode, 1) });

// Parsers, each on the texts its field shows in the display mode

template <class Parse> void ParseFieldTexts(benchmark::State& state, int bits, Parse parse)
{
    const DisplayMode mode = ModeArgument(state, 0);
    EachInTurn(state, FromPatterns<std::string>([&](std::uint32_t p) {
        return NumberText(LowBits(p, bits), bits, mode);
    }),
        [&](const std::string& text) { return parse(mode, text); });
}

void BM_StringToByte(benchmark::State& state)
{
    ParseFieldTexts(state, 8, StringToByte);
}
BENCHMARK(BM_StringToByte)->ArgName("mode")->DenseRange(0, kLastMode);

void BM_StringToWord(benchmark::State& state)
{
    ParseFieldTexts(state, 16, StringToWord);
}
BENCHMARK(BM_StringToWord)->ArgName("mode")->DenseRange(0, kLastMode);

void BM_StringTotLong(benchmark::State& state)
{
    ParseFieldTexts(state, 32, StringTotLong);
}
BENCHMARK(BM_StringTotLong)->ArgName("mode")->DenseRange(0, kLastMode);

void BM_LongPattern(benchmark::State& state)
{
    EachInTurn(state, FromPatterns<std::int64_t>([](std::uint32_t p) {
        return StringTotLong(DisplayMode::Signed, NumberText(p, 32, DisplayMode::Signed));
    }),
        LongPattern);
}
BENCHMARK(BM_LongPattern);

void BM_StringToFloat(benchmark::State& state)
{
    EachInTurn(state, FromPatterns<std::string>([](std::uint32_t p) {
        return SingleToText<Binary32>(FloatOf(p));
    }),
        [](const std::string& text) { return StringToFloat<Binary32>(text); });
}
BENCHMARK(BM_StringToFloat);

// The float field's key class goes by the number it had among the modes, so that figures stay
// comparable.
constexpr long long kFloatFieldArgument = 4;

void BM_FilterKey(benchmark::State& state)
{
    const KeyClass keyClass
        = state.range(0) == kFloatFieldArgument ? FloatFieldKeys : KeysOf(ModeArgument(state, 0));
    std::vector<std::int16_t> keys;
    for (std::int16_t key = ' '; key <= '~'; ++key)
        keys.push_back(key);
    EachInTurn(state, keys, [&](std::int16_t key) { return FilterKey(key, keyClass); });
}
BENCHMARK(BM_FilterKey)
    ->ArgName("mode")
    ->Arg(static_cast<long long>(IndexOf(DisplayMode::Hex)))
    ->Arg(static_cast<long long>(IndexOf(DisplayMode::Signed)))
    ->Arg(kFloatFieldArgument);

// The character set, which every text a field takes or gives passes through

void BM_TextOfCodes(benchmark::State& state)
{
    EachInTurn(state, FromPatterns<std::string>(FourCodes), TextOfCodes);
}
BENCHMARK(BM_TextOfCodes);

void BM_CodesOfText(benchmark::State& state)
{
    EachInTurn(state,
        FromPatterns<std::u32string>([](std::uint32_t p) { return TextOfCodes(FourCodes(p)); }),
        CodesOfText);
}
BENCHMARK(BM_CodesOfText);

} // namespace
} // namespace tallyvex::bench
