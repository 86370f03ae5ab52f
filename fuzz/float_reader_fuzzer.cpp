// The float readers of both widths over any text, and the float views' texts of any pattern
// read back.

#include "fuzz_check.h"
#include "logic/reading/field_readers.h"
#include "logic/value/value_layout.h"
#include "round_trips.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace {

using namespace tallyvex;
using fuzz::Require;

using Float = Binary32::Float;

// NaNs match on their sign alone, since a payload need not survive a reading; every other value
// matches bit for bit, so 0 and -0 count as different readings.
bool SameReading(Float a, Float b)
{
    if (std::isnan(a))
        return std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::bit_cast<Layout32::Value>(a) == std::bit_cast<Layout32::Value>(b);
}

// Lower-cases a copy and looks for "inf", so INF, Infinity and -inf all count, and so does any
// text that merely contains those letters, such as "info".
bool MentionsInfinity(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower.find("inf") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::TextOf(data, size);
    const Float reading = StringToFloat<Binary32>(text);
    Require(!std::isinf(reading) || MentionsInfinity(text),
        "only an infinity text reads infinite: a finite number beyond the range reads 0");
    Require(SameReading(StringToFloat<Binary32>(" \t" + std::string(text) + "\r\n"), reading),
        "blanks around the text change nothing");
    Require(round_trips::FloatRoundTrips(std::bit_cast<Layout32::Value>(reading)),
        "whatever was read, its view text reads back the same");
    // Only when the text starts with neither a sign nor a blank: a plus before "-1" or before " 1"
    // would make a different text, not the same number with a sign.
    if (!text.empty() && std::string_view("+- \t\r\n").find(text.front()) == std::string_view::npos)
        Require(SameReading(StringToFloat<Binary32>("+" + std::string(text)), reading),
            "a plus before the number changes nothing");
    // Only a text ending in a digit or a point, with no exponent yet: for "1.5", the texts "1.5E",
    // "1.5e+" and "1.5E-" must all read as 1.5.
    if (!text.empty()
        && (std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.')
        && text.find_first_of("eE") == std::string_view::npos) {
        for (const char* exponent : { "E", "e+", "E-" })
            Require(SameReading(StringToFloat<Binary32>(std::string(text) + exponent), reading),
                "an exponent without digits yet is read as none");
    }

    // The first four bytes as any pattern, NaNs and subnormals included, apart from whatever the
    // text read.
    if (Layout32::Value pattern = 0; size >= sizeof pattern) {
        std::memcpy(&pattern, data, sizeof pattern);
        Require(round_trips::FloatRoundTrips(pattern), "the view text of any pattern reads back");
    }

    // The double's field by the same rules.
    const double wide = StringToFloat<Binary64>(text);
    Require(!std::isinf(wide) || MentionsInfinity(text), "only an infinity text reads infinite");
    Require(round_trips::DoubleRoundTrips(std::bit_cast<std::uint64_t>(wide)),
        "whatever was read, its double text reads back the same");
    // Needs eight bytes, so shorter inputs check only the double read from the text.
    if (std::uint64_t pattern = 0; size >= sizeof pattern) {
        std::memcpy(&pattern, data, sizeof pattern);
        Require(
            round_trips::DoubleRoundTrips(pattern), "the double text of any pattern reads back");
    }
    return 0;
}
