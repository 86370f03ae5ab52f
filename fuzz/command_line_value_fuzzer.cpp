// The command line's value reader over any text and any --mode, at 32 and 64 bits: it answers with
// bits or a short reason, never both; the bits it gives read back the same when written as hex or
// as the mode writes them (hex that is also binary, 0B10, is refused naming both); a decimal mode
// reads every word as no mode does; and hex mode differs from the others only on a word of decimal
// digits, so no other word is read as two numbers. Read as a named view, the same text gives bits
// or a short reason, and the bits come back from that view's own text.

#include "fuzz_check.h"
#include "logic/charset/single_byte_charset.h"
#include "logic/reading/command_line_value.h"
#include "logic/reading/view_value.h"
#include "logic/value/field_texts.h"
#include "logic/value/value_layout.h"
#include "logic/value/value_views.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using namespace tallyvex;
using tallyvex::fuzz::Require;

// No --mode, then each mode.
constexpr auto kModes = [] {
    std::array<std::optional<DisplayMode>, AllDisplayModes.size() + 1> modes {};
    std::copy(AllDisplayModes.begin(), AllDisplayModes.end(), modes.begin() + 1);
    return modes;
}();

// Long enough for the longest reason, which spells out a word's two readings; short enough
// for one line.
constexpr std::size_t kLongestReason = 100;

std::u32string Characters(std::string_view text)
{
    return { text.begin(), text.end() };
}

bool IsHexMode(std::optional<DisplayMode> mode)
{
    return mode && TraitsOf(*mode).radix == 16;
}

// Hex such as 0B000001, which is also a binary literal.
bool IsAlsoBinary(std::string_view hex)
{
    return hex.starts_with("0B")
        && std::ranges::all_of(hex.substr(2), [](char c) { return c == '0' || c == '1'; });
}

template <typename Format>
void RequireReadsBack(typename Format::Bits pattern, std::optional<DisplayMode> mode)
{
    const auto signedPattern = static_cast<std::int64_t>(pattern);
    const std::string hexDigits = DecToHex(signedPattern, Format::totalBits / 4);
    const auto hex = ReadCommandLineValue<Format>(Characters("0x" + hexDigits), mode);
    Require(hex.ok() && hex.pattern == pattern, "the bits read back from their hex");
    // With the top bit of 64 set, the decimal is the negative number of the same bits.
    const std::string written = IsHexMode(mode) ? hexDigits : DecimalText(signedPattern);
    const auto bare = ReadCommandLineValue<Format>(Characters(written), mode);
    if (IsHexMode(mode) && IsAlsoBinary(written)) {
        Require(bare.error.starts_with("is hex or binary"), "hex such as 0B10 names both readings");
        return;
    }
    Require(bare.ok() && bare.pattern == pattern, "the bits read back as the mode writes them");
}

template <typename Format> void Check(const std::u32string& text, std::optional<DisplayMode> mode)
{
    const auto value = ReadCommandLineValue<Format>(text, mode);
    Require(value.ok() != !value.error.empty(), "a value or a reason");
    Require(value.error.size() <= kLongestReason, "a short reason");
    if (value.ok())
        RequireReadsBack<Format>(value.pattern, mode);
    else
        Require(value.pattern == 0, "a refused value gives no bits");

    const auto withoutMode = ReadCommandLineValue<Format>(text, std::nullopt);
    if (!IsHexMode(mode)) {
        Require(value.pattern == withoutMode.pattern && value.error == withoutMode.error,
            "a decimal mode reads as no mode");
    } else if (value.ok() && withoutMode.ok() && value.pattern != withoutMode.pattern) {
        Require(std::ranges::all_of(text, [](char32_t c) { return c >= U'0' && c <= U'9'; }),
            "only decimal digits read as two numbers");
    }
}

// The text of `view` for `bits`, as the window writes it; the float's keeps the sign of zero.
template <typename Format> std::u32string ViewText(typename Format::Bits bits, WrittenView view)
{
    using L = ValueLayout<Format>;
    switch (view) {
    case WrittenView::Bits:
        return Characters(BitText<L>(bits));
    case WrittenView::Characters:
        return TextOfCodes(AsciiCodes<L>(bits));
    case WrittenView::Float:
        return Characters(FloatFieldText<Format>(bits));
    }
    return {};
}

// A NaN comes back as the quiet NaN of its sign: no text of the float carries a payload.
template <typename Format>
typename Format::Bits AsWritten(typename Format::Bits bits, WrittenView view)
{
    const bool nan = (bits & ~Format::signBit) > Format::infinity;
    return view == WrittenView::Float && nan ? (bits & Format::signBit) | Format::quietNaN : bits;
}

template <typename Format> void CheckViews(const std::u32string& text)
{
    for (const WrittenView view :
        { WrittenView::Bits, WrittenView::Characters, WrittenView::Float }) {
        const auto value = ReadViewValue<Format>(text, view);
        Require(value.ok() != !value.error.empty(), "a view's value or a reason");
        Require(value.error.size() <= kLongestReason, "a short reason for a view");
        if (!value.ok()) {
            Require(value.pattern == 0, "a refused view gives no bits");
            continue;
        }
        const auto again = ReadViewValue<Format>(ViewText<Format>(value.pattern, view), view);
        Require(again.ok() && again.pattern == AsWritten<Format>(value.pattern, view),
            "a view's bits read back from the view's own text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::optional<DisplayMode> mode = kModes[data[0] % kModes.size()];
    // Every other byte as one character, so the ASCII forms and the single-byte set are
    // reached.
    const std::u32string text(data + 1, data + size);
    // The same rules at both widths.
    Check<Binary32>(text, mode);
    Check<Binary64>(text, mode);
    CheckViews<Binary32>(text);
    CheckViews<Binary64>(text);
    return 0;
}
