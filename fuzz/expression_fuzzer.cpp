// The expression evaluator over any text, in every mode, at 32 and 64 bits, with and without a
// current value: it never crashes and never recurses without bound; it answers with bits or
// with a reason at a position within the text, never both; and what a text computes, the same
// text in parentheses computes alike (unless that one step of nesting is one too many).

#include "fuzz_check.h"
#include "logic/expression/expression_evaluator.h"
#include "logic/value/value_layout.h"

#include <string>

namespace {

using namespace tallyvex;
using tallyvex::fuzz::Require;

template <typename Layout>
void Check(const std::u32string& text, std::optional<typename Layout::Value> x, DisplayMode mode)
{
    const auto result = EvaluateExpression<Layout>(text, x, mode);
    Require(result.ok() || result.value == 0, "a value or a reason, never both");
    Require(result.position <= text.size(), "the error's position lies within the text");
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
