// The integer readers in every display mode, the 64-bit value's too, over any text a user could
// paste.

#include "fuzz_check.h"
#include "logic/reading/field_readers.h"
#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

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

// The promise of a field of `bits` bits in a mode, in units of `scale`: a signed mode holds the
// signed range; a decimal one has no lower bound; the digits of a pattern read as the value's
// bits, whose top bit is the sign, and as themselves in a narrower field.
constexpr Bounds BoundsOf(const DisplayModeTraits& traits, int bits, std::int64_t scale)
{
    const std::int64_t count = std::int64_t { 1 } << bits;
    const auto length = static_cast<std::size_t>(FieldLength(traits.radix, traits.isSigned, bits));
    if (traits.isSigned || (traits.radix != 10 && bits == Layout32::bits))
        return { length, -count / 2 * scale, (count / 2 - 1) * scale };
    return { length, traits.radix == 10 ? kNoBound : 0, (count - 1) * scale };
}

void RequireWithin(std::int64_t reading, const Bounds& bounds, std::string_view text)
{
    Require(reading >= bounds.low && reading <= bounds.high, "the reading is within the bounds");
    if (text.size() > bounds.maxLength)
        Require(reading == 0, "a text longer than the field reads 0");
}

// The 64-bit value's field: the whole part within the field's range, at most four decimal
// places, nothing for a text longer than the field, and the 32-bit field's reading wherever
// neither field had to clamp it.
void Check64(DisplayMode mode, std::string_view text, const ValueReading& reading32)
{
    const DisplayModeTraits& traits = TraitsOf(mode);
    const ValueReading reading = ReadValueField<Binary64>(mode, text);
    Require(reading.tenThousandths < kTenThousand, "at most four decimal places");
    constexpr std::uint64_t kHalf = std::uint64_t { 1 } << 63;
    if (reading.negative && traits.isSigned)
        Require(reading.whole < kHalf || (reading.whole == kHalf && reading.tenThousandths == 0),
            "no lower than the most negative value");
    if (!reading.negative && traits.isSigned)
        Require(reading.whole < kHalf, "no higher than the largest signed value");
    // The digits of a pattern are its bits, the top one the sign.
    if (traits.radix != 10)
        Require(reading.whole <= kHalf && reading.tenThousandths == 0, "a pattern is whole");
    if (text.size() > static_cast<std::size_t>(FieldLengthIn(traits, Layout64::bits)))
        Require(reading.whole == 0 && reading.tenThousandths == 0, "too long reads 0");
    constexpr std::uint64_t kInside32 = (std::uint64_t { 1 } << 31) - 1;
    if (traits.radix == 10 && reading32.whole < kInside32
        && text.size() <= static_cast<std::size_t>(FieldLengthIn(traits, Layout32::bits)))
        Require(reading.whole == reading32.whole
                && reading.tenThousandths == reading32.tenThousandths
                && reading.negative == reading32.negative,
            "a decimal text reads the same in both value fields");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::TextOf(data, size);
    for (const DisplayMode mode : AllDisplayModes) {
        const DisplayModeTraits& traits = TraitsOf(mode);
        const Bounds byteBounds = BoundsOf(traits, BitsPerByte, 1);
        const Bounds wordBounds = BoundsOf(traits, BitsPerWord, 1);
        const std::int64_t byte = StringToByte(mode, text);
        const std::int64_t word = StringToWord(mode, text);
        const std::int64_t tenThousandths = StringTotLong(mode, text);
        RequireWithin(byte, byteBounds, text);
        RequireWithin(word, wordBounds, text);
        RequireWithin(tenThousandths, BoundsOf(traits, Layout32::bits, kTenThousand), text);
        const ValueReading reading32 = ReadValueField<Binary32>(mode, text);
        Require(PatternOf<Binary32>(reading32) == LongPattern(tenThousandths),
            "the reading that carries any width gives the bits of the ten-thousandths");
        Check64(mode, text, reading32);

        // The byte and word readers read alike and differ only in their bounds.
        if (text.size() <= byteBounds.maxLength)
            Require(byte == std::clamp(word, byteBounds.low, byteBounds.high),
                "a byte reads as the same text in a word field, clamped");
        // Without a fraction the 32-bit reader reads whole numbers, as the word reader does.
        if (text.size() <= wordBounds.maxLength && text.find('.') == std::string_view::npos) {
            Require(tenThousandths % kTenThousand == 0, "a text without a point reads whole");
            Require(
                word == std::clamp(tenThousandths / kTenThousand, wordBounds.low, wordBounds.high),
                "a word reads as the same text in the 32-bit field, clamped");
        }
    }
    return 0;
}
