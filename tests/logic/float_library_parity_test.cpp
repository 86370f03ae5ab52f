// The generic float code on the single's and the double's formats, against the C++ library's
// own conversions and the program's exact decimal, on sampled patterns: the same shortest
// texts, the same hexadecimal texts, the same readings of random decimal and hexadecimal texts.

#include "logic/details/exact_decimal.h"
#include "logic/float_oracle.h"
#include "logic/value/float_format.h"
#include "logic/value/float_reading.h"
#include "logic/value/float_text.h"

#include <bit>
#include <charconv>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace tallyvex {
namespace {

constexpr int kSamples = 3000;

template <typename Float> std::string LibraryText(Float value, std::chars_format format)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return { buffer, result.ptr };
}

template <typename Ieee> class LibraryParity : public testing::Test
{
protected:
    using Float = typename Ieee::Float;
    using Bits = typename Ieee::Bits;
    static constexpr FloatFormat kFormat = sizeof(Bits) == 4 ? kBinary32 : kBinary64;

    // Random bits reach every exponent equally often; the ends of the range are added.
    std::vector<Bits> SampledPatterns()
    {
        std::vector<Bits> patterns { 0, 1, 2,
            std::bit_cast<Bits>(std::numeric_limits<Float>::max()),
            std::bit_cast<Bits>(std::numeric_limits<Float>::min()),
            std::bit_cast<Bits>(std::numeric_limits<Float>::min()) - 1 };
        for (int i = 0; i < kSamples; ++i)
            patterns.push_back(static_cast<Bits>(random_()));
        return patterns;
    }

    // Random texts of 1 to 25 digits, a point somewhere, and an exponent that reaches past
    // both ends of the format's range.
    std::string RandomDecimalText(int exponentReach)
    {
        std::string text = random_() % 2 ? "-" : "";
        const auto digits = 1 + random_() % 25;
        const auto point = random_() % (digits + 1);
        for (std::uint64_t i = 0; i < digits; ++i) {
            if (i == point)
                text += '.';
            text += static_cast<char>('0' + random_() % 10);
        }
        const auto reach = static_cast<std::uint64_t>(2 * exponentReach + 1);
        return text + "e" + std::to_string(static_cast<int>(random_() % reach) - exponentReach);
    }

    void ExpectSameReadings(int exponentReach);
    void ExpectSameMidpointReadings();

    std::mt19937_64 random_ { 29 };
};

using Binary32Parity = LibraryParity<Binary32>;
using Binary64Parity = LibraryParity<Binary64>;

template <typename Ieee, typename Float = typename Ieee::Float, typename Bits = typename Ieee::Bits>
void ExpectSameTexts(const FloatFormat& format, const std::vector<Bits>& patterns)
{
    for (const Bits pattern : patterns) {
        const auto value = std::bit_cast<Float>(pattern);
        EXPECT_EQ(ShortestText(format, pattern), LibraryText(value, std::chars_format::scientific))
            << pattern;
        if (std::isfinite(value)) {
            EXPECT_EQ(HexFloatText(format, pattern),
                (value < 0 || std::signbit(value) ? "-0x" : "0x")
                    + LibraryText(std::abs(value), std::chars_format::hex))
                << pattern;
            EXPECT_EQ(ExactDecimalText(format, pattern), ExactDecimal<Ieee>(value)) << pattern;
        }
    }
}

// The library's reading of a text, or nothing where it finds it out of range.
template <typename Float>
std::optional<Float> LibraryReading(const std::string& text, std::chars_format format)
{
    Float value {};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <typename Float, typename Bits>
void ExpectSameReading(const FloatFormat& format, const std::string& text,
    const FloatReading& reading, std::optional<Float> library)
{
    if (!library) {
        // Out of the library's range: beyond the largest finite value, or under the smallest.
        const bool beyond = reading.status == ReadStatus::BeyondLargestFinite;
        const bool tiny = reading.status == ReadStatus::Valid
            && (reading.pattern & format.MagnitudeMask()) >> format.fractionBits == 0;
        EXPECT_TRUE(beyond || tiny) << text;
        return;
    }
    EXPECT_EQ(reading.status, ReadStatus::Valid) << text;
    EXPECT_EQ(reading.pattern, std::bit_cast<Bits>(*library)) << text;
}

template <typename Ieee> void LibraryParity<Ieee>::ExpectSameReadings(int exponentReach)
{
    for (int i = 0; i < kSamples; ++i) {
        const std::string text = RandomDecimalText(exponentReach);
        ExpectSameReading<Float, Bits>(kFormat, text, ReadDecimalFloat(kFormat, text),
            LibraryReading<Float>(text, std::chars_format::general));
    }
    for (const Bits pattern : SampledPatterns()) {
        const auto value = std::bit_cast<Float>(pattern);
        if (!std::isfinite(value))
            continue;
        const std::string hex = LibraryText(std::abs(value), std::chars_format::hex);
        const std::string sign = std::signbit(value) ? "-" : "";
        ExpectSameReading<Float, Bits>(kFormat, hex, ReadHexFloat(kFormat, sign + "0x" + hex),
            LibraryReading<Float>(sign + hex, std::chars_format::hex));
    }
}

TEST_F(Binary32Parity, TextsMatchTheLibrary)
{
    ExpectSameTexts<Binary32>(kFormat, SampledPatterns());
}
TEST_F(Binary64Parity, TextsMatchTheLibrary)
{
    ExpectSameTexts<Binary64>(kFormat, SampledPatterns());
}

TEST_F(Binary32Parity, ReadingsMatchTheLibrary)
{
    ExpectSameReadings(50);
}
TEST_F(Binary64Parity, ReadingsMatchTheLibrary)
{
    ExpectSameReadings(330);
}

// The hardest texts to read: exact midpoints between neighbours, up to 767 digits for a double,
// and the same nudged by far less than a unit of the last place.
template <typename Ieee> void LibraryParity<Ieee>::ExpectSameMidpointReadings()
{
    for (const Bits pattern : SampledPatterns()) {
        const auto magnitude = static_cast<Bits>(pattern & kFormat.MagnitudeMask());
        if (magnitude >= kFormat.LargestFinite() || random_() % 3 != 0)
            continue;
        const oracle::DecimalText midpoint = oracle::MidpointAbove(kFormat, magnitude);
        for (const auto& decimal :
            { midpoint, oracle::NudgedUp(midpoint), oracle::NudgedDown(midpoint) }) {
            const std::string text = oracle::Text("", decimal);
            ExpectSameReading<Float, Bits>(kFormat, text, ReadDecimalFloat(kFormat, text),
                LibraryReading<Float>(text, std::chars_format::general));
        }
    }
}

TEST_F(Binary32Parity, MidpointReadingsMatchTheLibrary)
{
    ExpectSameMidpointReadings();
}
TEST_F(Binary64Parity, MidpointReadingsMatchTheLibrary)
{
    ExpectSameMidpointReadings();
}

} // namespace
} // namespace tallyvex
