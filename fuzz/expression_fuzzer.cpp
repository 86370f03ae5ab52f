// The expression evaluator over any text, in every mode, at 32 and 64 bits, with and without a
// current value: it never crashes and never recurses without bound; it answers with bits or
// with a reason at a position within the text, never both; and what a text computes, the same
// text in parentheses computes alike (unless that one step of nesting is one too many). As the
// operand that && or ?: takes, a text without parentheses (which could reach out of the ones
// put around it) gives the same outcome, moved along; as the operand they leave, it is read
// alike, but never computed, so that it cannot fail for its values.

#include "fuzz_check.h"
#include "logic/expression/expression_evaluator.h"
#include "logic/value/value_layout.h"

#include <string>

namespace {

using namespace tallyvex;
using tallyvex::fuzz::Require;

constexpr std::string_view kFloatArithmetic = "float arithmetic is not supported";

// Whether a reason is one that only computing finds.
bool IsValueError(const std::string& reason)
{
    return reason == "division by zero" || reason.starts_with("sext takes n");
}

template <typename Layout>
void CheckAsOperand(const std::u32string& text, std::optional<typename Layout::Value> x,
    DisplayMode mode, const ExpressionResult<typename Layout::Value>& alone)
{
    struct Around
    {
        std::u32string_view before;
        std::u32string_view after;
        bool taken;
    };
    constexpr Around kOperands[] = {
        { U"1 ? (", U") : 0", true },
        { U"0 ? 0 : (", U")", true },
        { U"0 && (", U")", false },
        { U"1 ? 0 : (", U")", false },
    };
    if (text.find_first_of(U"()") != std::u32string::npos || text.size() + 16 > LongestExpression)
        return;
    for (const Around& operand : kOperands) {
        const auto result = EvaluateExpression<Layout>(
            std::u32string(operand.before) + text + std::u32string(operand.after), x, mode);
        if (result.error.starts_with("nests deeper"))
            continue;
        if (alone.ok()) {
            const typename Layout::Value expected = operand.taken ? alone.value : 0;
            Require(result.ok() ? result.value == expected : result.error == kFloatArithmetic,
                "an operand computes alike, or is a float alone");
        } else if (operand.taken || !IsValueError(alone.error)) {
            Require(result.error == alone.error
                    && result.position == alone.position + operand.before.size(),
                "an operand fails alike");
        } else {
            Require(result.ok() ? result.value == 0 : !IsValueError(result.error),
                "an operand left unevaluated never fails for its values");
        }
    }
}

template <typename Layout>
void Check(const std::u32string& text, std::optional<typename Layout::Value> x, DisplayMode mode)
{
    const auto result = EvaluateExpression<Layout>(text, x, mode);
    Require(result.ok() || result.value == 0, "a value or a reason, never both");
    Require(result.position <= text.size(), "the error's position lies within the text");
    CheckAsOperand<Layout>(text, x, mode, result);
    if (!result.ok() || text.size() + 2 > LongestExpression)
        return;
    const auto wrapped = EvaluateExpression<Layout>(U"(" + text + U")", x, mode);
    if (!wrapped.ok()) {
        Require(wrapped.error.starts_with("nests deeper"), "parentheses change nothing");
        return;
    }
    Require(wrapped.value == result.value, "parentheses change nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const DisplayMode mode = AllDisplayModes[data[0] % AllDisplayModes.size()];
    const bool withX = (data[0] & 0x80) != 0;
    // Every other byte as one character, so the quoted characters of the single-byte set are
    // reached too.
    const std::u32string text(data + 1, data + size);
    const std::uint64_t x = 0x8000'0000'FFFF'FFFE;
    Check<Layout32>(
        text, withX ? std::optional(static_cast<std::uint32_t>(x)) : std::nullopt, mode);
    Check<Layout64>(text, withX ? std::optional(x) : std::nullopt, mode);
    return 0;
}
