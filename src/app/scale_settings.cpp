/*
 * Checks a scale variable's text the way the toolkit would read it, and builds the reason and the
 * warning line when the text is unreadable or out of range. ScaleProblem trims the text and reads
 * it by its ScaleForm through Whole, which accepts a number only if std::from_chars consumes all
 * of it after an optional "+". IsUsableFactor and DpiOf then bound the number, and Text and
 * ScaleRange word the reason. Shown keeps each quoted value to one short line.
 */
#include "app/scale_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tallyvex {

namespace {

// A quoted value longer than this is cut short.
constexpr std::size_t kLongestShown = 32;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The whole of `text` read as a number by std::from_chars, which reads no sign of "+".
template <typename Number, typename... Base>
std::optional<Number> Whole(std::string_view text, Base... base)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number {};
    const auto [end, error]
        = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The empty check runs after from_chars, so "" and a lone "+" are refused; a trailing
    // character, as in "1.5x", leaves `end` short and is refused too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<long long> DpiOf(std::string_view text)
{
    if (text.starts_with('-'))
        return std::nullopt;
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    // Follows strtol's base 0: "0x30" reads as hex 48, "060" as octal 48, and "0" alone as decimal
    // 0.
    if (digits.starts_with("0x") || digits.starts_with("0X"))
        return Whole<long long>(digits.substr(2), 16);
    if (digits.size() > 1 && digits.starts_with('0'))
        return Whole<long long>(digits.substr(1), 8);
    return Whole<long long>(digits, 10);
}

bool IsUsableFactor(std::string_view text)
{
    const std::optional<double> factor = Whole<double>(text);
    // from_chars for double also reads "inf" and "nan", so finiteness is checked before the
    // bounds.
    return factor && std::isfinite(*factor) && *factor >= kSmallestScale
        && *factor <= kLargestScale;
}

// The shortest text that reads back as `number`: "0.25", "8", "768".
template <typename Number> std::string Text(Number number)
{
    std::array<char, 32> text {};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), number);
    return std::string(text.data(), result.ptr);
}

std::string ScaleRange()
{
    return "not a scale from " + Text(kSmallestScale) + " to " + Text(kLargestScale);
}

// `text` as one short line: control characters are shown as U+FFFD, and a long text is cut
// short, never within a character, and ends in an ellipsis.
std::string Shown(std::string_view text)
{
    bool cut = false;
    if (text.size() > kLongestShown) {
        // Backs off over UTF-8 continuation bytes (10xxxxxx) so the cut falls before a character's
        // lead byte, keeping at most 31 bytes before the ellipsis.
        std::size_t kept = kLongestShown - 1;
        while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80)
            --kept;
        text = text.substr(0, kept);
        cut = true;
    }
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            shown += "\uFFFD";
        else
            shown += c;
    }
    return cut ? shown + "\u2026" : shown;
}

} // namespace

std::optional<std::string> ScaleProblem(ScaleForm form, std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return std::nullopt;
    switch (form) {
    case ScaleForm::Factor:
        if (IsUsableFactor(text))
            return std::nullopt;
        return ScaleRange();
    case ScaleForm::ScreenFactors:
        while (!text.empty()) {
            // For the last entry find gives npos, so `end` is the text's size and remove_prefix
            // empties the text, ending the loop; in "2;;1" the empty middle entry is skipped.
            const std::size_t end = std::min(text.find(';'), text.size());
            const std::string_view entry = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));
            // Only what follows the last "=" is judged: "HDMI-1=0.1" as "0.1", a bare "2" as
            // itself.
            const std::size_t equals = entry.rfind('=');
            const std::string_view factor
                = Trimmed(equals == std::string_view::npos ? entry : entry.substr(equals + 1));
            if (!factor.empty() && !IsUsableFactor(factor))
                return '"' + Shown(factor) + "\" is " + ScaleRange();
        }
        return std::nullopt;
    case ScaleForm::Dpi:
        // 0.25 × 96 and 8 × 96 give the bounds 24 and 768, so "0x300" (768) passes and "1000"
        // gives "not a DPI from 24 to 768".
        constexpr auto smallest = static_cast<long long>(kSmallestScale * kBaseDpi);
        constexpr auto largest = static_cast<long long>(kLargestScale * kBaseDpi);
        if (const std::optional<long long> dpi = DpiOf(text);
            dpi && *dpi >= smallest && *dpi <= largest)
            return std::nullopt;
        return "not a DPI from " + Text(smallest) + " to " + Text(largest);
    }
    return std::nullopt;
}

std::string IgnoredScaleLine(
    std::string_view name, std::string_view value, std::string_view problem)
{
    return "tallyvex: ignoring " + std::string(name) + '=' + Shown(value) + ": "
        + std::string(problem) + '\n';
}

} // namespace tallyvex
