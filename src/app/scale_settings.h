#pragma once

// Whether the toolkit's scale settings are ones the window can be drawn at, judged from the
// variables' text alone, before the toolkit starts and reads them. The toolkit takes a zero, a
// negative or a NaN factor as it stands and then shows no window or a 1x1 one, and a factor of
// 100 makes a window of 24,000 pixels; such a setting is ignored instead, with one line saying
// so.
//
// The usable range is a scale from 0.25 to 8: below a quarter, the design's 8-point texts are
// under three pixels tall, and eight times the design is a window larger than most screens
// already (it opens fitted to its screen and scrolls). The toolkit multiplies QT_SCALE_FACTOR
// with a screen's factor, from QT_SCREEN_SCALE_FACTORS or from the screen's DPI (QT_FONT_DPI
// overrides that DPI, 96 being a scale of 1); each is judged on its own. A rounding policy
// (QT_SCALE_FACTOR_ROUNDING_POLICY) rounds only the screens' factors, never QT_SCALE_FACTOR,
// and rounds a factor in the range to a whole one in it, so it needs no judging.

#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

inline constexpr double kSmallestScale = 0.25;
inline constexpr double kLargestScale = 8;
// The DPI that the toolkit takes as a scale of 1.
inline constexpr int kBaseDpi = 96;

// How the toolkit reads a variable: a factor (a C-locale number), a list of factors apart by
// ";", each alone or after a screen's name and "=", or a DPI (a whole number, as strtol reads
// it with base 0: 0x for hex, a leading 0 for octal). Space around a number is allowed.
enum class ScaleForm { Factor, ScreenFactors, Dpi };

struct ScaleVariable
{
    const char* name;
    ScaleForm form;
};

// Every variable that sets the scale the window is drawn at.
inline constexpr ScaleVariable kScaleVariables[] = {
    { "QT_SCALE_FACTOR", ScaleForm::Factor },
    { "QT_SCREEN_SCALE_FACTORS", ScaleForm::ScreenFactors },
    { "QT_FONT_DPI", ScaleForm::Dpi },
};

// Why `text` in the given form sets no scale in the usable range, or nothing where it does, or
// where it sets none at all (empty, or an empty entry of a list), as the toolkit ignores that.
std::optional<std::string> ScaleProblem(ScaleForm form, std::string_view text);

// The line that says a variable is ignored and why, "tallyvex: ignoring NAME=VALUE: WHY" with a
// newline; a long value is cut short and control characters are shown as U+FFFD, so that it
// stays one short line.
std::string IgnoredScaleLine(
    std::string_view name, std::string_view value, std::string_view problem);

} // namespace tallyvex
