// The three integer readers in every display mode, over any text a user could paste.

#include "fuzz_check.h"
#include "logic/reading/field_readers.h"
#include "logic/value/display_mode.h"

#include <algorithm>
#include <array>

namespace {

using namespace tallyvex;
using fuzz::Require;

struct Bounds
{
    std::size_t maxLength;
    std::int64_t low; // the reader's own promise; hex and unsigned promise only an upper bound
    std::int64_t high;
};

constexpr std::int64_t kTenThousand = 10000;
constexpr std::int64_t kNoBound = INT64_MIN;

// Indexed by display mode.
constexpr std::array<Bounds, AllDisplayModes.size()> kByte { { { 2, 0, 255 }, { 3, kNoBound, 255 },
    { 4, -128, 127 } } };
constexpr std::array<Bounds, AllDisplayModes.size()> kWord { { { 4, 0, 65535 },
    { 5, kNoBound, 65535 }, { 6, -32768, 32767 } } };
constexpr std::array<Bounds, AllDisplayModes.size()> kLong {
    { { 8, -2147483648 * kTenThousand, 2147483647 * kTenThousand },
        { 10, kNoBound, 4294967295 * kTenThousand },
        { 11, -2147483648 * kTenThousand, 2147483647 * kTenThousand } }
};

void RequireWithin(std::int64_t reading, const Bounds& bounds, std::string_view text)
{
    Require(reading >= bounds.low && reading <= bounds.high, "the reading is within the bounds");
    if (text.size() > bounds.maxLength)
        Require(reading == 0, "a text longer than the field reads 0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::TextOf(data, size);
    for (const DisplayMode mode : AllDisplayModes) {
        const std::size_t m = IndexOf(mode);
        const std::int64_t byte = StringToByte(mode, text);
        const std::int64_t word = StringToWord(mode, text);
        const std::int64_t tenThousandths = StringTotLong(mode, text);
        RequireWithin(byte, kByte[m], text);
        RequireWithin(word, kWord[m], text);
        RequireWithin(tenThousandths, kLong[m], text);
        static_cast<void>(LongPattern(tenThousandths));

        // The byte and word readers read alike and differ only in their bounds.
        if (text.size() <= kByte[m].maxLength)
            Require(byte == std::clamp(word, kByte[m].low, kByte[m].high),
                "a byte reads as the same text in a word field, clamped");
        // Without a fraction the 32-bit reader reads whole numbers, as the word reader does.
        if (text.size() <= kWord[m].maxLength && text.find('.') == std::string_view::npos) {
            Require(tenThousandths % kTenThousand == 0, "a text without a point reads whole");
            Require(word == std::clamp(tenThousandths / kTenThousand, kWord[m].low, kWord[m].high),
                "a word reads as the same text in the 32-bit field, clamped");
        }
    }
    return 0;
}
