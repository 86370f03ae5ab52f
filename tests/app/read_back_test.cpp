#include "app/command_line.h"
#include "logic/value/value_views.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace tallyvex {
namespace {

// Random patterns, and those that random ones seldom give: whole-number floats, which print as
// integers; characters of printable ASCII, quotes included; zero bytes amid the others; the
// edges of the float.
template <typename L> std::vector<typename L::Value> Patterns()
{
    using Value = typename L::Value;
    using Format = typename L::Format;
    constexpr int kEach = 1000;
    std::mt19937_64 random(27);
    std::vector<Value> patterns { 0, 1, Format::signBit, Format::infinity,
        Format::signBit | Format::infinity, Format::quietNaN, ~Value { 0 }, 0x276127 };
    for (int i = 0; i < 3 * kEach; ++i)
        patterns.push_back(static_cast<Value>(random()));
    for (int i = 0; i < kEach; ++i) {
        const auto whole = static_cast<std::int64_t>(random() % 2'000'001) - 1'000'000;
        patterns.push_back(std::bit_cast<Value>(static_cast<typename Format::Float>(whole)));
    }
    for (int i = 0; i < kEach; ++i) {
        Value characters = 0;
        for (int k = 0; k < L::bytes; ++k)
            characters |= static_cast<Value>(Value { ' ' } + random() % 95) << FirstBitOfByte(k);
        patterns.push_back(characters);
    }
    for (int i = 0; i < kEach; ++i) {
        const int zero = static_cast<int>(random() % L::bytes);
        patterns.push_back(
            static_cast<Value>(random() & ~(Value { 0xFF } << FirstBitOfByte(zero))));
    }
    return patterns;
}

// The bits the command line reads from each pattern's view, written as --print writes it,
// after the given options and "--".
template <typename L>
std::vector<std::uint64_t> ReadBack(const std::vector<typename L::Value>& patterns, View view,
    DisplayMode mode, const QStringList& options)
{
    QStringList arguments { QStringLiteral("tallyvex"), QStringLiteral("--print"),
        QStringLiteral("--width"), QString::number(L::bits) };
    arguments += options;
    arguments += QStringLiteral("--");
    for (const typename L::Value pattern : patterns)
        arguments += QString::fromStdString(ViewUtf8<L>(pattern, view, mode));
    const CommandLine read = ReadCommandLine(arguments);
    EXPECT_EQ(read.action, CommandLine::Action::Print) << read.message.toStdString();
    std::vector<std::uint64_t> bits;
    for (const GivenValue& value : read.values)
        bits.push_back(value.pattern);
    return bits;
}

template <typename L> class PrintedViews : public ::testing::Test
{ };

using Layouts = ::testing::Types<Layout32, Layout64>;
TYPED_TEST_SUITE(PrintedViews, Layouts);

// In its mode; a hex value that is also a binary literal ("0B101101") is refused, naming both
// readings, as any such word is in hex mode.
TYPED_TEST(PrintedViews, ValueReadsBackInItsMode)
{
    for (const DisplayMode mode : AllDisplayModes) {
        SCOPED_TRACE(TraitsOf(mode).name);
        std::vector<typename TypeParam::Value> patterns = Patterns<TypeParam>();
        std::erase_if(patterns, [mode](typename TypeParam::Value pattern) {
            const std::string text = ViewUtf8<TypeParam>(pattern, ValueView, mode);
            return mode == DisplayMode::Hex && text.starts_with("0B")
                && text.find_first_not_of("01", 2) == std::string::npos;
        });
        const QStringList options { QStringLiteral("--mode"),
            QString::fromLatin1(TraitsOf(mode).name) };
        const std::vector<std::uint64_t> expected(patterns.begin(), patterns.end());
        EXPECT_EQ(ReadBack<TypeParam>(patterns, ValueView, mode, options), expected);
    }
}

// Every NaN prints as NAN or -NAN, which reads as the quiet NaN of its sign; -0 prints as 0.
TYPED_TEST(PrintedViews, FloatReadsBackWithFloat)
{
    using Format = typename TypeParam::Format;
    const std::vector<typename TypeParam::Value> patterns = Patterns<TypeParam>();
    std::vector<std::uint64_t> expected;
    for (const typename TypeParam::Value pattern : patterns) {
        const bool nan = (pattern & ~Format::signBit) > Format::infinity;
        expected.push_back(nan               ? (pattern & Format::signBit) | Format::quietNaN
                : pattern == Format::signBit ? 0
                                             : pattern);
    }
    EXPECT_EQ(
        ReadBack<TypeParam>(patterns, FloatView, DisplayMode::Hex, { QStringLiteral("--float") }),
        expected);
}

TYPED_TEST(PrintedViews, BitsReadBackWithBits)
{
    const std::vector<typename TypeParam::Value> patterns = Patterns<TypeParam>();
    EXPECT_EQ(
        ReadBack<TypeParam>(patterns, BitsView, DisplayMode::Hex, { QStringLiteral("--bits") }),
        std::vector<std::uint64_t>(patterns.begin(), patterns.end()));
}

// The characters end at the first zero byte, and so do the bits they give back.
TYPED_TEST(PrintedViews, CharactersReadBackWithChars)
{
    const std::vector<typename TypeParam::Value> patterns = Patterns<TypeParam>();
    std::vector<std::uint64_t> expected;
    for (const typename TypeParam::Value pattern : patterns) {
        std::uint64_t shown = 0;
        for (int k = 0; k < TypeParam::bytes && (pattern >> FirstBitOfByte(k) & 0xFF) != 0; ++k)
            shown |= std::uint64_t { pattern } & std::uint64_t { 0xFF } << FirstBitOfByte(k);
        expected.push_back(shown);
    }
    EXPECT_EQ(
        ReadBack<TypeParam>(patterns, AsciiView, DisplayMode::Hex, { QStringLiteral("--chars") }),
        expected);
}

} // namespace
} // namespace tallyvex
